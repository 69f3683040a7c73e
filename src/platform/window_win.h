// A top-level window with the few things each of the program's windows needs: its own
// class, painting through a buffer (unless it draws each pixel once), and
// hiding itself on a close request.
#pragma once

#include <windows.h>

class Window {
public:
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window();

    HWND Handle() const { return handle_; }
    bool Visible() const { return handle_ && IsWindowVisible(handle_); }
    void Show();
    void Hide();

protected:
    struct CreateParams {
        const wchar_t* className;
        const wchar_t* caption;
        DWORD style = WS_POPUP;
        DWORD exStyle = 0;
        RECT bounds{0, 0, 0, 0};  // left, top, right, bottom on the screen
        HWND owner = nullptr;
        // Painted through an off-screen bitmap, so a pixel drawn twice never
        // flickers. A window whose Paint draws each pixel once can go
        // straight to the screen and save the copy.
        bool buffered = true;
    };
    // Creates the window; WM_CREATE already reaches HandleMessage.
    bool CreateTopLevel(const CreateParams& params);

    // Messages not handled here go to DefWindowProc.
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    // Draws the client area, into an off-screen bitmap that holds only the
    // area to paint or (unbuffered) onto the screen; what falls outside the
    // area to paint is clipped away.
    virtual void Paint(HDC dc, const RECT& client);

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void OnPaint();

    HWND handle_ = nullptr;
    bool buffered_ = true;
};

// Registers a window class of the program once per process, with the arrow
// cursor and the program's icon.
void RegisterWindowClass(const wchar_t* className, WNDPROC procedure);

// The error box of a failed start: one OK button.
void ShowErrorBox(HWND owner, const wchar_t* text);
