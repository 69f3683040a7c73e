// The probe's accessible-object reading, as a screen reader reads a window.
#include "accessible_tree_win.h"

#include <oleacc.h>

#include <cstdio>
#include <string>

namespace {

// Written out: the IID_IAccessible of MinGW-w64's import libraries was not
// the real GUID in a -static program.
constexpr GUID accessibleInterface = {0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

// Keeps COM open on this thread for one call; callers declare it first and release their objects
// before it goes out of scope.
struct Com {
    Com() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    ~Com() { CoUninitialize(); }
};

// Takes over the BSTR and frees it; null gives an empty text. Tabs and line breaks become spaces,
// because they separate the fields and lines of the report.
std::wstring taken(BSTR text) {
    std::wstring result = text ? std::wstring(text, SysStringLen(text)) : std::wstring();
    SysFreeString(text);
    for (wchar_t& c : result)
        if (c == L'\t' || c == L'\n' || c == L'\r') c = L' ';
    return result;
}

// Child 0 is CHILDID_SELF, the object itself.
VARIANT childId(long child) {
    VARIANT id;
    VariantInit(&id);
    id.vt = VT_I4;
    id.lVal = child;
    return id;
}

std::wstring roleOf(IAccessible* object, long child) {
    VARIANT role;
    VariantInit(&role);
    if (FAILED(object->get_accRole(childId(child), &role)) || role.vt != VT_I4) return L"?";
    wchar_t text[128] = {};
    GetRoleTextW(static_cast<DWORD>(role.lVal), text, 128);
    return text;
}

// A state that is checked and focusable gives "checked,focusable"; "-" means none of the listed
// flags is set, "?" that the state could not be read as a number.
std::wstring statesOf(IAccessible* object, long child) {
    VARIANT state;
    VariantInit(&state);
    if (FAILED(object->get_accState(childId(child), &state)) || state.vt != VT_I4) return L"?";
    const struct {
        long flag;
        const wchar_t* word;
    } words[] = {{STATE_SYSTEM_CHECKED, L"checked"},       {STATE_SYSTEM_FOCUSED, L"focused"},
                 {STATE_SYSTEM_FOCUSABLE, L"focusable"},   {STATE_SYSTEM_READONLY, L"readonly"},
                 {STATE_SYSTEM_INVISIBLE, L"invisible"},   {STATE_SYSTEM_ALERT_HIGH, L"alert"}};
    std::wstring text;
    for (const auto& w : words)
        if (state.lVal & w.flag) text += (text.empty() ? L"" : L",") + std::wstring(w.word);
    return text.empty() ? L"-" : text;
}

// The caller owns the returned reference and must release it; null when the window gives no
// object.
IAccessible* objectOf(HWND window) {
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), accessibleInterface,
                                          reinterpret_cast<void**>(&object))))
        return nullptr;
    return object;
}

void printItem(IAccessible* object, long child) {
    // These start as null so that a property the object does not supply prints as an empty field.
    BSTR name = nullptr, value = nullptr, action = nullptr;
    object->get_accName(childId(child), &name);
    object->get_accValue(childId(child), &value);
    object->get_accDefaultAction(childId(child), &action);
    long left = 0, top = 0, width = 0, height = 0;
    object->accLocation(&left, &top, &width, &height, childId(child));
    wprintf(L"%ld\t%ls\t%ls\t%ls\t%ls\t%ls\t%ld %ld %ld %ld\n", child, roleOf(object, child).c_str(),
            taken(name).c_str(), statesOf(object, child).c_str(), taken(value).c_str(), taken(action).c_str(), left,
            top, width, height);
}

// The hook's callback takes no argument of ours, so the window is passed here; it must be set
// before the hook is.
HWND watched = nullptr;

void CALLBACK onEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
    if (object != OBJID_CLIENT) return;
    // Child windows count too, through their root window.
    if (window != watched && GetAncestor(window, GA_ROOT) != watched) return;
    // The hook covers the whole range from alert to state change, so other kinds in between arrive
    // too and are dropped.
    const wchar_t* kind = event == EVENT_OBJECT_FOCUS         ? L"focus"
                          : event == EVENT_OBJECT_STATECHANGE ? L"state"
                          : event == EVENT_SYSTEM_ALERT       ? L"alert"
                                                              : nullptr;
    if (!kind) return;
    wprintf(L"%ls\t%llu\t%ld\n", kind, static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(window)), child);
    // Flushed per event, since output to a pipe or file is otherwise held in a buffer.
    fflush(stdout);
}

}  // namespace

int PrintAccessibleTree(HWND window) {
    Com com;
    IAccessible* object = objectOf(window);
    if (!object) return 1;
    long count = 0;
    object->get_accChildCount(&count);
    // Child 0 is the object itself, hence <=: a count of 2 prints 0, 1 and 2.
    for (long child = 0; child <= count; ++child) printItem(object, child);
    VARIANT focus;
    VariantInit(&focus);
    object->get_accFocus(&focus);
    if (focus.vt == VT_I4)
        wprintf(L"focus\t%ld\n", focus.lVal);
    else
        wprintf(L"focus\tnone\n");
    object->Release();
    return 0;
}

int DoAccessibleAction(HWND window, long child) {
    Com com;
    IAccessible* object = objectOf(window);
    if (!object) return 1;
    const HRESULT done = object->accDoDefaultAction(childId(child));
    object->Release();
    return SUCCEEDED(done) ? 0 : 1;
}

int TakeAccessibleFocus(HWND window, long child) {
    Com com;
    IAccessible* object = objectOf(window);
    if (!object) return 1;
    const HRESULT done = object->accSelect(SELFLAG_TAKEFOCUS, childId(child));
    object->Release();
    // accSelect can return S_FALSE, which SUCCEEDED would accept.
    return done == S_OK ? 0 : 1;
}

int PrintAccessibleEvents(HWND window, int seconds) {
    watched = window;
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    // Out-of-context events are delivered through this thread's message queue, so the loop below
    // has to keep dispatching messages.
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_SYSTEM_ALERT, EVENT_OBJECT_STATECHANGE, nullptr, onEvent, process, 0,
                                         WINEVENT_OUTOFCONTEXT);
    if (!hook) return 1;
    wprintf(L"watching\n");
    fflush(stdout);
    const DWORD end = GetTickCount() + static_cast<DWORD>(seconds) * 1000;
    while (GetTickCount() < end) {
        // Wakes when a message arrives, or after 50 ms at the latest to check the time.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    }
    UnhookWinEvent(hook);
    return 0;
}
