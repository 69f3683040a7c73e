// A function the system may or may not have, found at run time: newer
// Windows versions add them, and the program runs without them.
#pragma once

#include <windows.h>

// The function `name` of the system library, or nothing. A library not yet
// loaded is loaded here and stays for the run.
template <typename Function>
Function SystemFunction(const wchar_t* library, const char* name) {
    HMODULE module = GetModuleHandleW(library);
    if (!module) module = LoadLibraryW(library);
    return module ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}
