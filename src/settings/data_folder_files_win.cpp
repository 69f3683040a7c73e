#include "settings/data_folder_files_win.h"

#include <windows.h>

#include "platform/whole_file_win.h"
#include "platform/wide_text_win.h"

namespace {

constexpr wchar_t TemporaryName[] = L"orm.tmp";
constexpr DWORD LargestSettingsFile = 1 << 20;  // both files are tiny; refuse anything huge

}  // namespace

std::optional<std::vector<uint8_t>> DataFolderFilesWin::Read(std::string_view name, bool forWriting) {
    return ReadWholeFile(folder_ + Widen(name), forWriting ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ,
                         LargestSettingsFile);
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
