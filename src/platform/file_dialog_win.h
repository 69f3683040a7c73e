// The system's open-file dialog, reduced to what the program asks of it:
// a title, a list of filters and a starting name in, a chosen path out.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

// Shows the dialog over owner and waits for it. filter lists name and
// pattern pairs as "name|pattern|name|pattern"; the dialog opens on the
// first. The chosen full path, or nothing when the user cancels.
std::optional<std::wstring> ChooseFileToOpen(HWND owner, std::wstring_view title, std::wstring_view filter,
                                             std::wstring_view initialPath);
