// The window classes the program registers, by role. Other programs and the
// end-to-end tests find the clock's windows by these names.
#pragma once

inline constexpr const wchar_t* ClockWindowClass = L"OrlimoClock";
inline constexpr const wchar_t* FrameWindowClass = L"OrlimoFrame";
inline constexpr const wchar_t* SettingsPageWindowClass = L"OrlimoSettings";
inline constexpr const wchar_t* AlarmMessageWindowClass = L"OrlimoAlarm";
inline constexpr const wchar_t* ApplicationWindowClass = L"OrlimoApplication";
inline constexpr const wchar_t* MessageOnlyWindowClass = L"OrlimoMessageWindow";
