// Tells the user that sounds cannot be played: a message box with the wave
// output's own text, shown from a posted message, so the tick that found
// the failure finishes first and the clock keeps ticking while it is open.
#pragma once

#include <string>

#include "alarms/sound_bank.h"
#include "platform/message_only_window_win.h"

class SoundFailureNoticeWin : public SoundFailureReporter {
public:
    SoundFailureNoticeWin();

    void SoundFailed(const std::string& deviceText) override;

private:
    void ShowNotice();

    std::wstring text_;
    MessageOnlyWindow window_;
};
