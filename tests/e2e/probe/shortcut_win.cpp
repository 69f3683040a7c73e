#include "shortcut_win.h"

#include <windows.h>
#include <shlobj.h>

#include <cstdio>

int PrintShortcut(const wchar_t* file) {
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 1;
    int result = 1;
    IShellLinkW* link = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                   reinterpret_cast<void**>(&link)))) {
        IPersistFile* stored = nullptr;
        if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&stored)))) {
            wchar_t target[MAX_PATH] = {}, arguments[MAX_PATH] = {}, folder[MAX_PATH] = {}, icon[MAX_PATH] = {};
            int iconIndex = 0;
            if (SUCCEEDED(stored->Load(file, STGM_READ)) &&
                SUCCEEDED(link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH))) {
                link->GetArguments(arguments, MAX_PATH);
                link->GetWorkingDirectory(folder, MAX_PATH);
                link->GetIconLocation(icon, MAX_PATH, &iconIndex);
                wprintf(L"%ls\t%ls\t%ls\t%ls\t%d\n", target, arguments, folder, icon, iconIndex);
                result = 0;
            }
            stored->Release();
        }
        link->Release();
    }
    CoUninitialize();
    return result;
}
