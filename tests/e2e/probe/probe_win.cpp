// A small console tool for the end-to-end tests: it reports the program's
// windows as Windows itself sees them (class, caption, place, styles,
// whole-window alpha, child texts), and can press a dialog button.
//
//   orlimo_probe windows            one line per top-level window
//   orlimo_probe texts HWND         the texts of its child windows
//   orlimo_probe focus HWND         the child with the keyboard focus in its thread, and its place
//   orlimo_probe press HWND TEXT    clicks the child button with that text
//   orlimo_probe close HWND...      posts a close request (WM_CLOSE) to each, in this order
//   orlimo_probe rightpress CLASS   waits for a shown window of the class, then posts it a right
//                                   press at its middle
//   orlimo_probe endsession HWND    tells it the session ends (log-off)
//   orlimo_probe tooltips           the text of each shown tooltip, CR and LF as \r and \n
//   orlimo_probe cancelmode HWND    posts WM_CANCELMODE (what the system sends to end a mouse capture)
//   orlimo_probe backdrop L T W H   shows a plain white window there until it is ended
//   orlimo_probe fade CLASS         waits for a shown window of the class, then its alpha at each change up to 250
//   orlimo_probe hold FILE SECONDS read|none
//                                   holds the file open for writing, letting others read
//                                   it or nothing, says "held" and waits
//   orlimo_probe resources HWND     the owner process's GDI and USER object counts, its
//                                   kernel handle count, how many windows it owns and
//                                   the used entries of its GDI handle table
//   orlimo_probe timer HWND HANDLE  when the owner process's waitable timer with that handle
//                                   value (hex) is due, as FILETIME, and whether it has signalled
//   orlimo_probe shortcut FILE      a shortcut's target, arguments, working folder and icon
//   orlimo_probe shellicon FILE BMP the small icon the shell shows for the file, as a picture
//   orlimo_probe highcontrastchanged   tells every window that high contrast was turned on or off
//   orlimo_probe syscolours         the system colours a program started now gets
//   orlimo_probe accessible HWND    the window's accessible object and its children, as a
//                                   screen reader reads them, and which has the focus
//   orlimo_probe accessibleaction HWND CHILD   runs a child's default action
//   orlimo_probe accessiblefocus HWND CHILD    gives the child the keyboard focus
//   orlimo_probe accessibleevents HWND SECONDS the focus, state and alert events of its process
// With "--out FILE" first, the report goes to that file and ends with a line
// "end": a probe started in a virtual desktop by Wine's explorer has no
// usable standard output, and the explorer does not wait for it.
#include <windows.h>
#include <winternl.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "accessible_tree_win.h"
#include "shortcut_win.h"

namespace {

std::wstring textOf(HWND window) {
    wchar_t buffer[512] = {};
    GetWindowTextW(window, buffer, 512);
    return buffer;
}

std::wstring classOf(HWND window) {
    wchar_t buffer[256] = {};
    GetClassNameW(window, buffer, 256);
    return buffer;
}

BOOL CALLBACK printWindow(HWND window, LPARAM) {
    RECT r;
    GetWindowRect(window, &r);
    const LONG_PTR exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
    BYTE alpha = 255;
    COLORREF key = 0;
    DWORD flags = 0;
    const bool layered = (exStyle & WS_EX_LAYERED) && GetLayeredWindowAttributes(window, &key, &alpha, &flags);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    wprintf(L"%llu\t%ls\t%ls\t%ld\t%ld\t%ld\t%ld\t%d\t%d\t%d\t%d\t%lu\t%llu\n",
            static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(window)), classOf(window).c_str(),
            textOf(window).c_str(), r.left, r.top, r.right - r.left, r.bottom - r.top,
            IsWindowVisible(window) ? 1 : 0, (exStyle & WS_EX_TOPMOST) ? 1 : 0,
            (exStyle & WS_EX_LAYERED) ? 1 : 0, layered && (flags & LWA_ALPHA) ? alpha : -1,
            static_cast<unsigned long>(pid),
            static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(GetWindow(window, GW_OWNER))));
    return TRUE;
}

// Asked of the control itself: for another process's edit box GetWindowText
// gives only the text it was created with.
std::wstring controlTextOf(HWND window) {
    wchar_t buffer[512] = {};
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(buffer), SMTO_ABORTIFHUNG, 5000, &copied);
    return buffer;
}

BOOL CALLBACK printChild(HWND window, LPARAM) {
    wprintf(L"%ls\t%ls\n", classOf(window).c_str(), controlTextOf(window).c_str());
    return TRUE;
}

// Each child's class and place in its parent's client area.
BOOL CALLBACK printChildPlace(HWND window, LPARAM parent) {
    RECT r;
    GetWindowRect(window, &r);
    MapWindowPoints(nullptr, reinterpret_cast<HWND>(parent), reinterpret_cast<POINT*>(&r), 2);
    wprintf(L"%ls\t%ld\t%ld\t%ld\t%ld\n", classOf(window).c_str(), r.left, r.top, r.right - r.left,
            r.bottom - r.top);
    return TRUE;
}

// What Windows sends a window moved onto a monitor of another DPI, with the
// rectangle it suggests: the window at its place, its size scaled by the
// ratio of the DPIs. The rectangle is written into the window's process,
// since Windows carries no pointer of this message across processes.
int sendDpiChange(HWND window, int dpi) {
    RECT r;
    if (!GetWindowRect(window, &r)) return 1;
    const int oldDpi = GetDpiForWindow(window) ? static_cast<int>(GetDpiForWindow(window)) : 96;
    const RECT suggested{r.left, r.top, r.left + MulDiv(r.right - r.left, dpi, oldDpi),
                         r.top + MulDiv(r.bottom - r.top, dpi, oldDpi)};
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, pid);
    if (!process) return 1;
    void* remote = VirtualAllocEx(process, nullptr, sizeof(suggested), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    int result = 1;
    if (remote && WriteProcessMemory(process, remote, &suggested, sizeof(suggested), nullptr)) {
        DWORD_PTR answer = 0;
        if (SendMessageTimeoutW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(remote),
                                SMTO_BLOCK, 10000, &answer))
            result = 0;
    }
    // Left allocated: the window may still read it after a timed-out send.
    CloseHandle(process);
    return result;
}

int printFocus(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) || !info.hwndFocus) return 1;
    RECT r;
    GetWindowRect(info.hwndFocus, &r);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
    wprintf(L"%llu\t%ls\t%ld\t%ld\t%ld\t%ld\n",
            static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(info.hwndFocus)),
            classOf(info.hwndFocus).c_str(), r.left, r.top, r.right - r.left, r.bottom - r.top);
    return 0;
}

struct Press {
    const wchar_t* text;
    bool done;
};

BOOL CALLBACK pressChild(HWND window, LPARAM param) {
    auto* press = reinterpret_cast<Press*>(param);
    std::wstring text = textOf(window);
    std::erase(text, L'&');
    if (text == press->text) {
        PostMessageW(window, BM_CLICK, 0, 0);
        press->done = true;
        return FALSE;
    }
    return TRUE;
}

// A tooltip's current text: WM_GETTEXT, which the system carries across processes.
BOOL CALLBACK printTooltip(HWND window, LPARAM) {
    if (classOf(window) != L"tooltips_class32" || !IsWindowVisible(window)) return TRUE;
    wchar_t buffer[512] = {};
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(buffer), SMTO_BLOCK, 5000, &length))
        return TRUE;
    std::wstring text;
    for (const wchar_t* c = buffer; *c; ++c) text += *c == L'\r' ? L"\\r" : *c == L'\n' ? L"\\n" : std::wstring(1, *c);
    wprintf(L"%ls\n", text.c_str());
    return TRUE;
}

// Something light behind the clock, so a screenshot shows its frame's shadow.
int showBackdrop(int left, int top, int width, int height) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = L"OrlimoProbeBackdrop";
    RegisterClassW(&windowClass);
    CreateWindowExW(WS_EX_NOACTIVATE, windowClass.lpszClassName, L"backdrop", WS_POPUP | WS_VISIBLE, left, top,
                    width, height, nullptr, nullptr, windowClass.hInstance, nullptr);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    return 0;
}

// A fade of one second is over before a probe started after it has begun
// would look, so this one is started first and watches every 10 ms: up to a
// minute for the window to show, then ten seconds for it to reach 250.
int printFade(const wchar_t* className) {
    HWND window = nullptr;
    for (int wait = 0; wait < 6000; ++wait, Sleep(10)) {
        window = FindWindowW(className, nullptr);
        if (window && IsWindowVisible(window)) break;
        window = nullptr;
    }
    if (!window) return 1;
    int shown = -1;
    for (int wait = 0; wait < 1000; ++wait, Sleep(10)) {
        BYTE alpha = 255;
        COLORREF key = 0;
        DWORD flags = 0;
        if (!GetLayeredWindowAttributes(window, &key, &alpha, &flags) || !(flags & LWA_ALPHA)) continue;
        if (alpha == shown) continue;
        shown = alpha;
        wprintf(L"%d\n", shown);
        if (shown >= 250) return 0;
    }
    return 1;
}

// A press in the middle of a start-up, which lasts well under a second:
// started first, it looks every millisecond for up to a minute. It says
// "watching" once it looks.
int pressWhenShown(const wchar_t* className) {
    wprintf(L"watching\n");
    fflush(stdout);
    for (int wait = 0; wait < 60000; ++wait, Sleep(1)) {
        HWND window = FindWindowW(className, nullptr);
        if (!window || !IsWindowVisible(window)) continue;
        RECT client;
        GetClientRect(window, &client);
        return PostMessageW(window, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(client.right / 2, client.bottom / 2)) ? 0 : 1;
    }
    return 1;
}

struct OwnedWindows {
    DWORD pid;
    int count;
};

BOOL CALLBACK countChild(HWND, LPARAM param) {
    ++reinterpret_cast<OwnedWindows*>(param)->count;
    return TRUE;
}

BOOL CALLBACK countOwned(HWND window, LPARAM param) {
    auto* owned = reinterpret_cast<OwnedWindows*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    if (pid != owned->pid) return TRUE;
    ++owned->count;
    EnumChildWindows(window, countChild, param);
    return TRUE;
}

// The process's GDI handle table, whose address its PEB holds (as on
// Windows): 24-byte entries, a type byte at offset 14 that is 0 when the
// entry is free. -1 when it cannot be read.
long countGdiTableEntries(HANDLE process) {
    using QueryProcess = LONG(WINAPI*)(HANDLE, PROCESSINFOCLASS, PVOID, ULONG, PULONG);
    auto query = reinterpret_cast<QueryProcess>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationProcess")));
    PROCESS_BASIC_INFORMATION basic{};
    if (!query || query(process, ProcessBasicInformation, &basic, sizeof(basic), nullptr) != 0) return -1;
    constexpr SIZE_T GdiTableInPeb = 0xF8;
    constexpr SIZE_T EntryBytes = 24, TypeOffset = 14, Entries = 0x10000;
    UINT64 table = 0;
    SIZE_T read = 0;
    if (!ReadProcessMemory(process, reinterpret_cast<BYTE*>(basic.PebBaseAddress) + GdiTableInPeb, &table,
                           sizeof(table), &read) || !table)
        return -1;
    std::string entries(EntryBytes * Entries, '\0');
    if (!ReadProcessMemory(process, reinterpret_cast<void*>(table), entries.data(), entries.size(), &read))
        return -1;
    long used = 0;
    for (SIZE_T i = 0; i < Entries; ++i)
        if (entries[i * EntryBytes + TypeOffset] != 0) ++used;
    return used;
}

// GetGuiResources and GetProcessHandleCount may be stubs that give 0 (as
// under Wine), so the GDI handle table's used entries and the windows the
// process owns are printed beside them as stand-ins.
int printResources(HWND window) {
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid);
    if (!process) return 1;
    SetLastError(0);
    const DWORD gdi = GetGuiResources(process, GR_GDIOBJECTS);
    const DWORD gdiError = GetLastError();
    const DWORD user = GetGuiResources(process, GR_USEROBJECTS);
    DWORD handles = 0;
    const BOOL haveHandles = GetProcessHandleCount(process, &handles);
    const long gdiTable = countGdiTableEntries(process);
    CloseHandle(process);
    OwnedWindows owned{pid, 0};
    EnumWindows(countOwned, reinterpret_cast<LPARAM>(&owned));
    wprintf(L"%lu\t%lu\t%lu\t%lu\t%ld\t%d\t%ld\n", static_cast<unsigned long>(pid), gdi, user, gdiError,
            haveHandles ? static_cast<long>(handles) : -1L, owned.count, gdiTable);
    return 0;
}

// A waitable timer of the process that owns the window, by its handle
// value there: when it is due, as FILETIME (UTC, 100 ns since 1601), and
// whether it has signalled. A due time already past reads as now.
int printTimer(HWND window, const wchar_t* handleText) {
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    HANDLE process = OpenProcess(PROCESS_DUP_HANDLE, FALSE, pid);
    if (!process) return 1;
    HANDLE timer = nullptr;
    const auto remote = reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(wcstoull(handleText, nullptr, 16)));
    const BOOL duplicated = DuplicateHandle(process, remote, GetCurrentProcess(), &timer, TIMER_QUERY_STATE, FALSE, 0);
    CloseHandle(process);
    if (!duplicated) return 1;
    struct {
        LARGE_INTEGER RemainingTime;
        BOOLEAN TimerState;
    } basic{};
    using QueryTimer = LONG(WINAPI*)(HANDLE, int, PVOID, ULONG, PULONG);
    auto query = reinterpret_cast<QueryTimer>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryTimer")));
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    const LONG status = query ? query(timer, 0 /* TimerBasicInformation */, &basic, sizeof(basic), nullptr) : -1;
    CloseHandle(timer);
    if (status != 0) return 1;
    const ULONGLONG due = ((static_cast<ULONGLONG>(now.dwHighDateTime) << 32) | now.dwLowDateTime) +
                          static_cast<ULONGLONG>(basic.RemainingTime.QuadPart);
    wprintf(L"%llu\t%d\n", due, basic.TimerState ? 1 : 0);
    return 0;
}

HWND handleOf(const wchar_t* text) {
    return reinterpret_cast<HWND>(static_cast<UINT_PTR>(wcstoull(text, nullptr, 10)));
}

}  // namespace

namespace {

int probe(int argc, wchar_t** argv);

// Another program that has the file open for writing, as a backup or sync
// client may: the clock must neither lose nor overwrite what is in it.
int holdFile(const wchar_t* path, int seconds, bool othersMayRead) {
    HANDLE file = CreateFileW(path, GENERIC_READ | GENERIC_WRITE, othersMayRead ? FILE_SHARE_READ : 0, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 1;
    wprintf(L"held\n");
    fflush(stdout);
    Sleep(static_cast<DWORD>(seconds) * 1000);
    CloseHandle(file);
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc >= 3 && std::wstring(argv[1]) == L"--out") {
        if (!_wfreopen(argv[2], L"w", stdout)) return 3;
        const int result = probe(argc - 2, argv + 2);
        wprintf(L"end\n");
        fclose(stdout);
        return result;
    }
    return probe(argc, argv);
}

namespace {

int probe(int argc, wchar_t** argv) {
    if (argc >= 2 && std::wstring(argv[1]) == L"windows") {
        EnumWindows(printWindow, 0);
        return 0;
    }
    if (argc >= 3 && std::wstring(argv[1]) == L"texts") {
        EnumChildWindows(handleOf(argv[2]), printChild, 0);
        return 0;
    }
    if (argc >= 3 && std::wstring(argv[1]) == L"places") {
        HWND parent = handleOf(argv[2]);
        EnumChildWindows(parent, printChildPlace, reinterpret_cast<LPARAM>(parent));
        return 0;
    }
    if (argc >= 4 && std::wstring(argv[1]) == L"dpichange") {
        return sendDpiChange(handleOf(argv[2]), _wtoi(argv[3]));
    }
    if (argc >= 3 && std::wstring(argv[1]) == L"focus") {
        return printFocus(handleOf(argv[2]));
    }
    if (argc >= 4 && std::wstring(argv[1]) == L"press") {
        Press press{argv[3], false};
        EnumChildWindows(handleOf(argv[2]), pressChild, reinterpret_cast<LPARAM>(&press));
        return press.done ? 0 : 1;
    }
    if (argc >= 3 && std::wstring(argv[1]) == L"close") {
        bool posted = true;
        for (int i = 2; i < argc; ++i) posted = PostMessageW(handleOf(argv[i]), WM_CLOSE, 0, 0) && posted;
        return posted ? 0 : 1;
    }
    if (argc >= 3 && std::wstring(argv[1]) == L"rightpress") {
        return pressWhenShown(argv[2]);
    }
    if (argc >= 3 && std::wstring(argv[1]) == L"endsession") {
        HWND window = handleOf(argv[2]);
        DWORD_PTR answer = 0;
        SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_BLOCK, 5000, &answer);
        SendMessageTimeoutW(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_BLOCK, 5000, &answer);
        return 0;
    }
    if (argc >= 2 && std::wstring(argv[1]) == L"tooltips") {
        EnumWindows(printTooltip, 0);
        return 0;
    }
    if (argc >= 3 && std::wstring(argv[1]) == L"cancelmode") {
        return PostMessageW(handleOf(argv[2]), WM_CANCELMODE, 0, 0) ? 0 : 1;
    }
    if (argc >= 3 && std::wstring(argv[1]) == L"resources") {
        return printResources(handleOf(argv[2]));
    }
    if (argc >= 6 && std::wstring(argv[1]) == L"backdrop") {
        return showBackdrop(_wtoi(argv[2]), _wtoi(argv[3]), _wtoi(argv[4]), _wtoi(argv[5]));
    }
    if (argc >= 3 && std::wstring(argv[1]) == L"fade") {
        return printFade(argv[2]);
    }
    if (argc >= 5 && std::wstring(argv[1]) == L"hold") {
        return holdFile(argv[2], _wtoi(argv[3]), std::wstring(argv[4]) == L"read");
    }
    if (argc >= 4 && std::wstring(argv[1]) == L"timer") {
        return printTimer(handleOf(argv[2]), argv[3]);
    }
    if (argc >= 3 && std::wstring(argv[1]) == L"shortcut") {
        return PrintShortcut(argv[2]);
    }
    if (argc >= 4 && std::wstring(argv[1]) == L"shellicon") {
        return WriteSmallShellIcon(argv[2], argv[3]);
    }
    if (argc >= 2 && std::wstring(argv[1]) == L"highcontrastchanged") {
        // What Windows tells every window when the user turns high contrast on or off.
        DWORD_PTR result = 0;
        return SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST,
                                   reinterpret_cast<LPARAM>(L""), SMTO_ABORTIFHUNG, 5000, &result)
                   ? 0
                   : 1;
    }
    if (argc >= 2 && std::wstring(argv[1]) == L"syscolours") {
        // The system colours a program started now gets, as "index<TAB>r g b".
        for (int index : {COLOR_WINDOW, COLOR_WINDOWTEXT, COLOR_HIGHLIGHT, COLOR_HIGHLIGHTTEXT, COLOR_MENU,
                          COLOR_MENUTEXT}) {
            const COLORREF colour = GetSysColor(index);
            wprintf(L"%d\t%d %d %d\n", index, GetRValue(colour), GetGValue(colour), GetBValue(colour));
        }
        return 0;
    }
    if (argc >= 3 && std::wstring(argv[1]) == L"accessible") {
        return PrintAccessibleTree(handleOf(argv[2]));
    }
    if (argc >= 4 && std::wstring(argv[1]) == L"accessibleaction") {
        return DoAccessibleAction(handleOf(argv[2]), _wtoi(argv[3]));
    }
    if (argc >= 4 && std::wstring(argv[1]) == L"accessiblefocus") {
        return TakeAccessibleFocus(handleOf(argv[2]), _wtoi(argv[3]));
    }
    if (argc >= 4 && std::wstring(argv[1]) == L"accessibleevents") {
        return PrintAccessibleEvents(handleOf(argv[2]), _wtoi(argv[3]));
    }
    fwprintf(stderr, L"usage: orlimo_probe windows | texts HWND | places HWND | dpichange HWND DPI | focus HWND | "
                     L"press HWND TEXT | close HWND... | rightpress CLASS | "
                     L"endsession HWND | tooltips | cancelmode HWND | backdrop L T W H | fade CLASS | "
                     L"hold FILE SECONDS read|none | resources HWND | timer HWND HANDLE | shortcut FILE | "
                     L"shellicon FILE BMP | highcontrastchanged | syscolours | accessible HWND | accessibleaction HWND CHILD | accessiblefocus HWND CHILD | "
                     L"accessibleevents HWND SECONDS\n");
    return 2;
}

}  // namespace
