/*
 * Asks the Windows shell about a file through two independent functions that share no state. One
 * loads a shortcut through COM and prints its fields; the other draws the shell's icon into memory
 * and saves the pixels. Both start from a result of 1 and set 0 only at the end of the successful
 * path, and both bracket their work with COM set-up and tear-down on the calling thread.
 */
#include "shortcut_win.h"

#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>

#include <cstdio>
#include <cstring>

int PrintShortcut(const wchar_t* file) {
    // S_FALSE, meaning COM was already initialised on this thread, passes this test and still
    // needs the matching CoUninitialize; a real failure must not be balanced, hence the direct
    // return.
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 1;
    int result = 1;
    IShellLinkW* link = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                   reinterpret_cast<void**>(&link)))) {
        IPersistFile* stored = nullptr;
        if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&stored)))) {
            wchar_t target[MAX_PATH] = {}, arguments[MAX_PATH] = {}, folder[MAX_PATH] = {}, icon[MAX_PATH] = {};
            int iconIndex = 0;
            // The link object is empty until Load fills it, so the getters must come after.
            // SLGP_RAWPATH leaves environment variables in the target unexpanded.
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
        // Interfaces must be released before CoUninitialize.
        link->Release();
    }
    CoUninitialize();
    return result;
}

int WriteSmallShellIcon(const wchar_t* file, const wchar_t* picture) {
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 1;
    SHFILEINFOW info = {};
    int result = 1;
    if (SHGetFileInfoW(file, 0, &info, sizeof info, SHGFI_ICON | SHGFI_SMALLICON) && info.hIcon) {
        const int size = GetSystemMetrics(SM_CXSMICON);
        BITMAPINFOHEADER header = {};
        header.biSize = sizeof header;
        header.biWidth = size;
        header.biHeight = -size;  // top row first
        header.biPlanes = 1;
        header.biBitCount = 32;
        header.biCompression = BI_RGB;
        void* bits = nullptr;
        HDC screen = GetDC(nullptr);
        HDC dc = CreateCompatibleDC(screen);
        HBITMAP bitmap = CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits,
                                          nullptr, 0);
        ReleaseDC(nullptr, screen);
        if (bitmap) {
            HGDIOBJ old = SelectObject(dc, bitmap);
            // The icon is blended over what the bitmap holds, so transparent parts stay white.
            std::memset(bits, 0xFF, static_cast<size_t>(size) * size * 4);
            DrawIconEx(dc, 0, 0, info.hIcon, size, size, 0, nullptr, DI_NORMAL);
            // GDI may batch drawing; flush before reading the bits directly.
            GdiFlush();
            BITMAPFILEHEADER fileHeader = {};
            fileHeader.bfType = 0x4D42;  // "BM"
            fileHeader.bfOffBits = sizeof fileHeader + sizeof header;
            // For size 16: 54 header bytes + 16 * 16 * 4 = 1078. Rows of 32-bit pixels need no
            // padding.
            fileHeader.bfSize = fileHeader.bfOffBits + size * size * 4;
            if (FILE* out = _wfopen(picture, L"wb")) {
                fwrite(&fileHeader, sizeof fileHeader, 1, out);
                fwrite(&header, sizeof header, 1, out);
                fwrite(bits, 4, static_cast<size_t>(size) * size, out);
                result = fclose(out) == 0 ? 0 : 1;
            }
            // A bitmap still selected into a DC cannot be deleted.
            SelectObject(dc, old);
            DeleteObject(bitmap);
        }
        DeleteDC(dc);
        DestroyIcon(info.hIcon);
    }
    CoUninitialize();
    return result;
}
