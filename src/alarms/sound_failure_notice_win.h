// Tells the user that sounds cannot be played: a message box with the wave
// output's own text, shown from a posted message, so the tick that found
// the failure finishes first and the clock keeps ticking while it is open.
#pragma once

#include <string>

#include "alarms/message_window_win.h"
#include "alarms/sound_bank.h"

class SoundFailureNoticeWin : public SoundFailureReporter {
public:
    SoundFailureNoticeWin();

    void SoundFailed(const std::string& deviceText) override;

private:
    void show();

    std::wstring text_;
    MessageWindow window_;
};
