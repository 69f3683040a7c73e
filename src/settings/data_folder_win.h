// Finds the data folder under the user's documents and creates it.
#pragma once

#include <optional>
#include <string>

// The data folder with a closing backslash, or nothing when the shell gives
// no documents folder. The folders are created when missing; a failure to
// create them is not reported.
std::optional<std::wstring> PrepareDataFolder();
