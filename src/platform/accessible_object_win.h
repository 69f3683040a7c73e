// What a window tells screen readers: its own IAccessible (MSAA, which UI
// Automation bridges for Narrator, NVDA and JAWS), answering WM_GETOBJECT.
// The window describes itself and its drawn controls through
// AccessibleContent; the object here is only the COM side of it.
#pragma once

#include <windows.h>

#include <string>

struct AccessibleItem {
    std::wstring name;
    std::wstring value;
    std::wstring defaultAction;  // empty: none
    long role = 0;               // a ROLE_SYSTEM_ value
    long state = 0;              // STATE_SYSTEM_ flags
    RECT screen{};               // where it is on the screen
};

// A window and its drawn controls: child 0 is the window itself, children
// 1 to AccessibleChildCount() the controls, which have no window of their own.
class AccessibleContent {
public:
    virtual ~AccessibleContent() = default;
    virtual int AccessibleChildCount() const { return 0; }
    virtual AccessibleItem AccessibleItemOf(int child) const = 0;
    // The child with the keyboard focus, 0 for the window itself, -1 when
    // the focus is not here.
    virtual int AccessibleFocus() const = 0;
    // The child at a point on the screen, 0 for the window, -1 outside it.
    virtual int AccessibleChildAt(POINT screen) const;
    // The default action (toggle, press, hide); false when there is none.
    virtual bool DoAccessibleAction(int child) = 0;
    // A screen reader moving the keyboard focus there; false when it cannot.
    virtual bool TakeAccessibleFocus(int) { return false; }
};

// One child of a content as the object of a window of its own (an edit
// box the content lists among its controls): same name, role, state and
// value, focused when its window has the keyboard.
class AccessibleChildView : public AccessibleContent {
public:
    void Attach(const AccessibleContent& content, int child, HWND window) {
        content_ = &content;
        child_ = child;
        window_ = window;
    }
    AccessibleItem AccessibleItemOf(int) const override { return content_->AccessibleItemOf(child_); }
    int AccessibleFocus() const override { return GetFocus() == window_ ? 0 : -1; }
    bool DoAccessibleAction(int) override { return false; }

private:
    const AccessibleContent* content_ = nullptr;
    int child_ = 0;
    HWND window_ = nullptr;
};

class AccessibleObject;

// The window's one object, made at the first WM_GETOBJECT. A screen reader
// may keep the object after the window is gone: the owner cuts it loose
// then, and every later call answers that the object is gone.
class AccessibleObjectOwner {
public:
    AccessibleObjectOwner() = default;
    AccessibleObjectOwner(const AccessibleObjectOwner&) = delete;
    AccessibleObjectOwner& operator=(const AccessibleObjectOwner&) = delete;
    ~AccessibleObjectOwner();

    // WM_GETOBJECT's answer: the object for OBJID_CLIENT, otherwise 0 so
    // that DefWindowProc's standard object serves.
    LRESULT Answer(HWND window, AccessibleContent& content, WPARAM wParam, LPARAM lParam);

private:
    AccessibleObject* object_ = nullptr;
};

// Tells screen readers about a change of the window's client object
// (EVENT_OBJECT_FOCUS, EVENT_OBJECT_STATECHANGE, EVENT_SYSTEM_ALERT, ...).
void NotifyAccessibleEvent(DWORD event, HWND window, int child);
