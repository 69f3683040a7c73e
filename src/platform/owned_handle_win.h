// Owners of GDI objects, device contexts, icons, menus, registry keys,
// kernel and file handles: each gives back what it holds when it goes or is
// handed another, so a create cannot lose its delete.
#pragma once

#include <windows.h>

#include <utility>

// The value that holds nothing: null for most handles.
template <typename Handle>
struct NullHandle {
    static Handle Value() { return Handle{}; }
};

template <typename Handle, typename GiveBack, typename Empty = NullHandle<Handle>>
class OwnedHandle {
public:
    OwnedHandle() = default;
    explicit OwnedHandle(Handle handle) : handle_(handle) {}
    OwnedHandle(OwnedHandle&& other) noexcept : handle_(other.Release()) {}
    OwnedHandle& operator=(OwnedHandle&& other) noexcept {
        Reset(other.Release());
        return *this;
    }
    OwnedHandle(const OwnedHandle&) = delete;
    OwnedHandle& operator=(const OwnedHandle&) = delete;
    ~OwnedHandle() { Reset(); }

    void Reset(Handle handle = Empty::Value()) {
        if (*this) GiveBack{}(handle_);
        handle_ = handle;
    }
    // Hands the handle to a new owner (a menu its submenu, say).
    Handle Release() { return std::exchange(handle_, Empty::Value()); }
    Handle Get() const { return handle_; }
    explicit operator bool() const { return handle_ != Empty::Value(); }

private:
    Handle handle_ = Empty::Value();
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
struct ReleaseScreenDc {
    void operator()(HDC dc) const { ReleaseDC(nullptr, dc); }
};
struct DestroyIconHandle {
    void operator()(HICON icon) const { DestroyIcon(icon); }
};
struct DestroyMenuAndSubmenus {
    void operator()(HMENU menu) const { DestroyMenu(menu); }
};
struct CloseRegistryKey {
    void operator()(HKEY key) const { RegCloseKey(key); }
};
struct CloseKernelHandle {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
// CreateFileW fails with INVALID_HANDLE_VALUE, not null.
struct InvalidHandleValue {
    static HANDLE Value() { return INVALID_HANDLE_VALUE; }
};

template <typename Object>
using GdiObject = OwnedHandle<Object, DeleteGdiObject>;
using MemoryDc = OwnedHandle<HDC, DeleteMemoryDc>;
// The whole screen's device context, from GetDC(nullptr).
using ScreenDc = OwnedHandle<HDC, ReleaseScreenDc>;
using IconHandle = OwnedHandle<HICON, DestroyIconHandle>;
using MenuHandle = OwnedHandle<HMENU, DestroyMenuAndSubmenus>;
using RegistryKey = OwnedHandle<HKEY, CloseRegistryKey>;
// For handles whose failure value is null (not INVALID_HANDLE_VALUE).
using KernelHandle = OwnedHandle<HANDLE, CloseKernelHandle>;
using FileHandle = OwnedHandle<HANDLE, CloseKernelHandle, InvalidHandleValue>;
