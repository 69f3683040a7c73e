// The address of the system's suspend function, looked up on the first
// request and kept for the life of the process. A lookup that finds nothing
// is tried again at the next request, so a library that appears later counts.
#pragma once

#include <string_view>

// Any exported function, before it is cast to its real type.
using ProcAddress = void (*)();

class LibraryProcFinder {
public:
    virtual ~LibraryProcFinder() = default;
    // The exported function, or nullptr when the library or the name is missing.
    virtual ProcAddress FindLibraryProc(std::string_view libraryName,
                                        std::string_view procName) = 0;
};

inline constexpr std::string_view PowerLibraryName = "POWRPROF.dll";
inline constexpr std::string_view SuspendProcName = "SetSuspendState";

class SuspendEntry {
public:
    explicit SuspendEntry(LibraryProcFinder& finder) : finder_(finder) {}

    // The stored address, looked up first when still empty; nullptr when the
    // system has no suspend function.
    ProcAddress Get();

private:
    LibraryProcFinder& finder_;
    ProcAddress address_ = nullptr;
};
