#include "settings/data_folder_files_win.h"

#include <windows.h>

#include "platform/whole_file_win.h"
#include "platform/wide_text_win.h"

namespace {

constexpr wchar_t TemporaryName[] = L"orm.tmp";
constexpr DWORD LargestSettingsFile = 1 << 20;  // both files are tiny; refuse anything huge
constexpr int SharingRetries = 10;
constexpr DWORD SharingRetryMilliseconds = 100;

}  // namespace

FileContent DataFolderFilesWin::Read(std::string_view name) {
    const std::wstring path = folder_ + Widen(name);
    for (int attempt = 1;; ++attempt) {
        DWORD error = ERROR_SUCCESS;
        auto bytes = ReadWholeFile(path, LargestSettingsFile, &error);
        if (bytes) return {FileContent::State::Read, std::move(*bytes)};
        switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND: return {FileContent::State::Missing, {}};
        case ERROR_FILE_TOO_LARGE: return {FileContent::State::TooLarge, {}};
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            // Another program has it open for a moment (a backup, a sync).
            if (attempt < SharingRetries) {
                Sleep(SharingRetryMilliseconds);
                continue;
            }
            return {FileContent::State::Unreadable, {}};
        default: return {FileContent::State::Unreadable, {}};
        }
    }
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
