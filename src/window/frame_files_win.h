// The frame image file beside the executable: its length for the start-up
// check, the file access and message box that loading it needs, and the
// frame picture for a display scale.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

#include "window/frame_image.h"

// The file's length in bytes; nothing when there is no such file.
std::optional<uint64_t> FrameFileLength(const std::wstring& path);

// The frame picture at the scale from the file FrameFileFor names in the
// program's folder (ending in a backslash). A file of another length than
// the one that ships is left unread, without a message; a missing or
// undecodable one is reported in a message box owned by `owner`. Nothing
// in either case.
std::optional<StoredFramePicture> LoadFramePicture(const std::wstring& programFolder, DisplayScale scale,
                                                   HWND owner);

class FrameFilesWin : public FrameFileAccess {
public:
    explicit FrameFilesWin(HWND owner) : owner_(owner) {}
    bool Exists(const std::string& path) override;
    std::optional<std::vector<uint8_t>> Read(const std::string& path, size_t maxBytes) override;
    void Tell(const std::string& message) override;

private:
    HWND owner_;
};
