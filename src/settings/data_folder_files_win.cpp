#include "settings/data_folder_files_win.h"

#include <windows.h>

#include "platform/owned_handle_win.h"
#include "platform/whole_file_win.h"
#include "platform/wide_text_win.h"

namespace {

constexpr wchar_t TemporaryName[] = L"orm.tmp";
constexpr DWORD LargestSettingsFile = 1 << 20;  // both files are tiny; refuse anything huge
constexpr int SharingRetries = 10;
constexpr DWORD SharingRetryMilliseconds = 100;
// The clock stands still while a save waits, so it waits less than a read.
constexpr int ReplaceRetries = 5;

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

namespace {

// Why a write or a move failed, in the words the settings use.
ReplaceOutcome outcomeOf(DWORD error, const std::wstring& target) {
    switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ReplaceOutcome::DiskFull;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return ReplaceOutcome::InUse;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT: {
        // A move over a file that another program holds without delete
        // sharing is refused as access denied; the file itself tells which.
        const FileHandle file(CreateFileW(target.c_str(), DELETE,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file) return ReplaceOutcome::AccessDenied;
        return GetLastError() == ERROR_SHARING_VIOLATION ? ReplaceOutcome::InUse : ReplaceOutcome::AccessDenied;
    }
    default: return ReplaceOutcome::Failed;
    }
}

}  // namespace

ReplaceOutcome DataFolderFilesWin::Replace(std::string_view name, std::span<const uint8_t> bytes) {
    const std::wstring temporary = folder_ + TemporaryName;
    const std::wstring target = folder_ + Widen(name);

    bool complete = false;
    DWORD writeError = ERROR_SUCCESS;
    {  // closed before the move
        const FileHandle file(CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                          FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file) return outcomeOf(GetLastError(), temporary);
        DWORD written = 0;
        complete = WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                   written == bytes.size() && FlushFileBuffers(file.Get());
        if (!complete) writeError = GetLastError();
    }

    ReplaceOutcome outcome = complete ? ReplaceOutcome::Replaced : outcomeOf(writeError, temporary);
    for (int attempt = 1; complete; ++attempt) {
        if (MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return ReplaceOutcome::Replaced;
        outcome = outcomeOf(GetLastError(), target);
        // A backup or sync client lets go of the file after a moment.
        if (outcome != ReplaceOutcome::InUse || attempt == ReplaceRetries) break;
        Sleep(SharingRetryMilliseconds);
    }
    DeleteFileW(temporary.c_str());
    return outcome;
}
