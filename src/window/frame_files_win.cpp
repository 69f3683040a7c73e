// The frame file through Win32: its length, whether it is there, its bytes
// up to a bound, and the message box that reports a problem.
#include "window/frame_files_win.h"

#include "platform/owned_handle_win.h"
#include "platform/whole_file_win.h"
#include "platform/wide_text_win.h"
#include "window/display_geometry.h"

namespace {

// A folder of that name does not count as the file.
bool isFile(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace

std::optional<uint64_t> FrameFileLength(const std::wstring& path) {
    if (!isFile(path)) return std::nullopt;
    const FileHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
    // A failed open looks the same as a missing file: FrameFileLengthAccepted lets an absent
    // length through, so LoadFramePicture still reaches the loader and its message.
    if (!file) return std::nullopt;  // the loader reports it
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.Get(), &size)) return std::nullopt;
    return static_cast<uint64_t>(size.QuadPart);
}

std::optional<StoredFramePicture> LoadFramePicture(const std::wstring& programFolder, DisplayScale scale,
                                                   HWND owner) {
    const FrameChoice choice = FrameFileFor(scale);
    const std::wstring path = programFolder + Widen(std::string(choice.fileName));
    // Only a length that was read and differs from expectedSize stops here, before any message can
    // be shown.
    if (!FrameFileLengthAccepted(FrameFileLength(path), choice.expectedSize)) return std::nullopt;
    FrameFilesWin files(owner);
    // The loader works on narrow paths, so the path is narrowed here and widened again in Exists
    // and Read.
    std::optional<FrameImage> image = LoadFrameImage(Narrow(path), files);
    if (!image) return std::nullopt;
    // StoredFramePicture keeps the file's bytes and the scaled size; the decoded pixels are used
    // up in its constructor.
    return StoredFramePicture(std::move(*image), scale);
}

bool FrameFilesWin::Exists(const std::string& path) { return isFile(Widen(path)); }

std::optional<std::vector<uint8_t>> FrameFilesWin::Read(const std::string& path, size_t maxBytes) {
    return ReadWholeFile(Widen(path), maxBytes);
}

void FrameFilesWin::Tell(const std::string& message) {
    // MessageBoxW returns only after the user closes the box, and messages go on being dispatched
    // meanwhile, so owner_ can be called into during a load.
    MessageBoxW(owner_, Widen(message).c_str(), L"Orlimo", MB_OK);
}
