/*
 * Builds the path one level at a time, creating each missing level before the next one, because
 * CreateDirectoryW makes only the last folder of a path.
 */
#include "settings/data_folder_win.h"

#include <windows.h>
#include <shlobj.h>

std::optional<std::wstring> PrepareDataFolder() {
    wchar_t documents[MAX_PATH] = {};
    if (!SHGetSpecialFolderPathW(nullptr, documents, CSIDL_PERSONAL, FALSE)) return std::nullopt;

    std::wstring folder = documents;
    if (folder.empty() || folder.back() != L'\\') folder += L'\\';
    for (const wchar_t* sub : {L"Quillfen", L"Orlimo"}) {
        folder += sub;
        if (GetFileAttributesW(folder.c_str()) == INVALID_FILE_ATTRIBUTES)
            CreateDirectoryW(folder.c_str(), nullptr);
        folder += L'\\';
    }
    return folder;
}
