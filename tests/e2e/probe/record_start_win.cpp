// A stand-in for a user's alarm program in the end-to-end tests: each start
// adds one line to "starts.log" beside the executable and ends. Started with
// "--linger N" it then stays N seconds without a message loop, so a shell
// that waits for it to become idle waits that long.
#include <windows.h>

#include <cwchar>
#include <string>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring log = path;
    log = log.substr(0, log.find_last_of(L'\\') + 1) + L"starts.log";
    HANDLE file = CreateFileW(log.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 1;
    SYSTEMTIME now;
    GetLocalTime(&now);
    char line[64];
    const int length = wsprintfA(line, "started %02d:%02d:%02d\r\n", now.wHour, now.wMinute, now.wSecond);
    DWORD written = 0;
    WriteFile(file, line, static_cast<DWORD>(length), &written, nullptr);
    CloseHandle(file);
    if (const wchar_t* linger = std::wcsstr(GetCommandLineW(), L"--linger "))
        Sleep(static_cast<DWORD>(std::wcstoul(linger + 9, nullptr, 10)) * 1000);
    return 0;
}
