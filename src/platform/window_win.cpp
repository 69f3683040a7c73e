/*
 * Connects Win32 windows to C++ objects and gives them shared closing and painting behaviour.
 * CreateTopLevel passes the object through window creation, WindowProc stores it with the window
 * and forwards messages to the virtual HandleMessage, and WM_PAINT goes through OnPaint to the
 * virtual Paint. Derived classes override those two and leave the buffering to OnPaint.
 */
#include "platform/window_win.h"

#include "platform/owned_handle_win.h"

Window::~Window() {
    if (handle_) {
        // By now the derived part of the object is gone. With the pointer cleared, WM_DESTROY and
        // the messages around it go to DefWindowProcW and not into a half-destroyed object.
        SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
        DestroyWindow(handle_);
    }
}

void Window::Show() { ShowWindow(handle_, SW_SHOW); }

void Window::Hide() { ShowWindow(handle_, SW_HIDE); }

bool Window::CreateTopLevel(const CreateParams& params) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    RegisterWindowClass(params.className, &Window::WindowProc);
    // Set before creation, since messages already arrive while CreateWindowExW runs.
    buffered_ = params.buffered;
    const RECT& b = params.bounds;
    CreateWindowExW(params.exStyle, params.className, params.caption, params.style, b.left, b.top,
                    b.right - b.left, b.bottom - b.top, params.owner, nullptr, instance, this);
    // WindowProc filled handle_ during the call above.
    return handle_ != nullptr;
}

LRESULT Window::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CLOSE:
        Hide();  // the program's other windows hide on a close request and can be shown again
        return 0;
    case WM_ERASEBKGND:
        // Nonzero tells Windows the background is done, so it is not filled first and then painted
        // over, which would flicker.
        return 1;  // Paint covers everything
    case WM_PAINT:
        OnPaint();
        return 0;
    default:
        return DefWindowProcW(handle_, message, wParam, lParam);
    }
}

void Window::Paint(HDC dc, const RECT& client) {
    // Windows takes a system colour number plus 1 in place of a brush; there is nothing to delete.
    FillRect(dc, &client, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
}

void Window::OnPaint() {
    PAINTSTRUCT ps;
    // BeginPaint also marks the area as painted; without it Windows would keep sending WM_PAINT.
    // Every path must reach EndPaint.
    HDC dc = BeginPaint(handle_, &ps);
    RECT client;
    GetClientRect(handle_, &client);
    if (!buffered_) {
        Paint(dc, client);
        EndPaint(handle_, &ps);
        return;
    }
    // Only the area to paint is buffered and copied; the rest of the window
    // is already on the screen. Paint still draws in client coordinates; the
    // small bitmap clips it.
    const RECT& area = ps.rcPaint;
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    if (width > 0 && height > 0) {
        const MemoryDc memory(CreateCompatibleDC(dc));
        const GdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(dc, width, height));
        // The bitmap's owner is destroyed before the device context's, and a bitmap still selected
        // cannot be deleted, so the old one is kept to be put back after the copy.
        HGDIOBJ old = SelectObject(memory.Get(), bitmap.Get());
        // Shifts drawing so the area's corner falls on the bitmap's first pixel: with an area
        // starting at (40, 10), client point (45, 12) lands on (5, 2). BitBlt's source uses the
        // same shifted coordinates, hence area.left and area.top on both sides.
        SetViewportOrgEx(memory.Get(), -area.left, -area.top, nullptr);
        Paint(memory.Get(), client);
        BitBlt(dc, area.left, area.top, width, height, memory.Get(), area.left, area.top, SRCCOPY);
        SelectObject(memory.Get(), old);
    }
    EndPaint(handle_, &ps);
}

LRESULT CALLBACK Window::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        auto* self = static_cast<Window*>(create->lpCreateParams);
        // CreateWindowExW has not returned yet, but handlers such as WM_CREATE's already need the
        // handle.
        self->handle_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Some messages, such as WM_GETMINMAXINFO, come before WM_NCCREATE, when no object is known.
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    return self->HandleMessage(message, wParam, lParam);
}

void RegisterWindowClass(const wchar_t* className, WNDPROC procedure) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    // A class already registered is left as it is, so several windows can share one name; the
    // procedure of the first call stays.
    if (GetClassInfoExW(instance, className, &windowClass)) return;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    windowClass.lpszClassName = className;
    RegisterClassExW(&windowClass);
}

void ShowErrorBox(HWND owner, const wchar_t* text) {
    MessageBoxW(owner, text, L"Orlimo", MB_OK | MB_ICONERROR);
}
