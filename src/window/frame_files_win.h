// The frame image file beside the executable: its length for the start-up
// check, and the file access and message box that loading it needs.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

#include "window/frame_image.h"

// The file's length in bytes; nothing when there is no such file.
std::optional<uint64_t> FrameFileLength(const std::wstring& path);

class FrameFilesWin : public FrameFileAccess {
public:
    explicit FrameFilesWin(HWND owner) : owner_(owner) {}
    bool Exists(const std::string& path) override;
    std::optional<std::vector<uint8_t>> Read(const std::string& path, size_t maxBytes) override;
    void Tell(const std::string& message) override;

private:
    HWND owner_;
};
