// Reading a file whole in one go: the settings files and the frame image
// are small, and a file longer than its reader allows is refused unread.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The file's bytes, opened for reading while other programs may read,
// write or delete it. On failure, *error (when given) says why: the open's
// or the read's own error code, or ERROR_FILE_TOO_LARGE past maxBytes.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::wstring& path, uint64_t maxBytes,
                                                  DWORD* error = nullptr);
