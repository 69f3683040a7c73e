// A function the system may or may not have, found at run time: newer
// Windows versions add them, and the program runs without them.
#pragma once

#include <windows.h>

// The function `name` of the system library, or nothing. A library not yet
// loaded is loaded here, from the system folder only (never a file of that
// name beside the program), and stays for the run.
template <typename Function>
Function SystemFunction(const wchar_t* library, const char* name) {
    HMODULE module = GetModuleHandleW(library);
    if (!module) module = LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return module ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}
