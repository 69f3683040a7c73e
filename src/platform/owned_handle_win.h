// Owners of GDI objects, memory device contexts and kernel handles: each
// gives back what it holds when it goes or is handed another, so a create
// cannot lose its delete.
#pragma once

#include <windows.h>

#include <utility>

template <typename Handle, typename Release>
class OwnedHandle {
public:
    OwnedHandle() = default;
    explicit OwnedHandle(Handle handle) : handle_(handle) {}
    OwnedHandle(OwnedHandle&& other) noexcept : handle_(std::exchange(other.handle_, Handle{})) {}
    OwnedHandle& operator=(OwnedHandle&& other) noexcept {
        Reset(std::exchange(other.handle_, Handle{}));
        return *this;
    }
    OwnedHandle(const OwnedHandle&) = delete;
    OwnedHandle& operator=(const OwnedHandle&) = delete;
    ~OwnedHandle() { Reset(); }

    void Reset(Handle handle = Handle{}) {
        if (handle_) Release{}(handle_);
        handle_ = handle;
    }
    Handle Get() const { return handle_; }
    explicit operator bool() const { return handle_ != Handle{}; }

private:
    Handle handle_{};
};

// The releases are called through these rather than taken by address: the
// system functions load at their first call (cmake/DelayLoad.cmake), so
// their addresses are no constants.
struct DeleteGdiObject {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
struct DeleteMemoryDc {
    void operator()(HDC dc) const { DeleteDC(dc); }
};
struct CloseKernelHandle {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};

template <typename Object>
using GdiObject = OwnedHandle<Object, DeleteGdiObject>;
using MemoryDc = OwnedHandle<HDC, DeleteMemoryDc>;
// For handles whose failure value is null (not INVALID_HANDLE_VALUE).
using KernelHandle = OwnedHandle<HANDLE, CloseKernelHandle>;
