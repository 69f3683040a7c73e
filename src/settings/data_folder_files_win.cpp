#include "settings/data_folder_files_win.h"

#include <windows.h>

#include "platform/wide_text_win.h"

namespace {

constexpr wchar_t TemporaryName[] = L"orm.tmp";
constexpr DWORD LargestSettingsFile = 1 << 20;  // both files are tiny; refuse anything huge

}  // namespace

std::optional<std::vector<uint8_t>> DataFolderFilesWin::Read(std::string_view name, bool forWriting) {
    const std::wstring path = folder_ + Widen(name);
    const DWORD access = forWriting ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ;
    HANDLE file = CreateFileW(path.c_str(), access, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;

    std::optional<std::vector<uint8_t>> content;
    LARGE_INTEGER size{};
    if (GetFileSizeEx(file, &size) && size.QuadPart <= LargestSettingsFile) {
        std::vector<uint8_t> bytes(static_cast<std::size_t>(size.QuadPart));
        DWORD read = 0;
        if (bytes.empty() ||
            (ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) &&
             read == bytes.size())) {
            content = std::move(bytes);
        }
    }
    CloseHandle(file);
    return content;
}

void DataFolderFilesWin::Replace(std::string_view name, std::span<const uint8_t> bytes) {
    const std::wstring temporary = folder_ + TemporaryName;
    const std::wstring target = folder_ + Widen(name);

    HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    const bool complete =
        WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
        written == bytes.size() && FlushFileBuffers(file);
    CloseHandle(file);

    if (!complete ||
        !MoveFileExW(temporary.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileW(temporary.c_str());
    }
}
