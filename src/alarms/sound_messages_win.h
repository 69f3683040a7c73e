// The sound side's own window messages, each posted to a message-only window
// of its own: a wave buffer has been played, and the user must be told that
// sounds cannot be played.
#pragma once

#include <windows.h>

inline constexpr UINT WaveBufferDoneMessage = WM_APP + 0x510;
inline constexpr UINT SoundFailureNoticeMessage = WM_APP + 0x511;
