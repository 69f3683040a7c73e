// Reading a file whole in one go: the settings files and the frame image
// are small, and a file longer than its reader allows is refused unread.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The file's bytes, or nothing when it cannot be opened with this access,
// is longer than maxBytes, or cannot be read to its end.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::wstring& path, DWORD access, uint64_t maxBytes);
