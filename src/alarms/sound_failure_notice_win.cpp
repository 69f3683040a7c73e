#include "alarms/sound_failure_notice_win.h"

#include "alarms/sound_messages_win.h"
#include "platform/wide_text_win.h"

SoundFailureNoticeWin::SoundFailureNoticeWin()
    : window_([this](UINT message, WPARAM, LPARAM) {
          if (message == SoundFailureNoticeMessage) ShowNotice();
      }) {}

void SoundFailureNoticeWin::SoundFailed(const std::string& deviceText) {
    text_ = L"Orlimo cannot play sounds: " + Widen(deviceText);
    PostMessageW(window_.Handle(), SoundFailureNoticeMessage, 0, 0);
}

// No owner: an owned box would disable the clock window while it is open.
void SoundFailureNoticeWin::ShowNotice() {
    MessageBoxW(nullptr, text_.c_str(), L"Orlimo", MB_OK | MB_ICONWARNING | MB_SETFOREGROUND);
}
