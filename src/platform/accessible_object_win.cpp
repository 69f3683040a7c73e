// The COM side of a window's accessible object: IAccessible over an
// AccessibleContent, with simple children (no objects of their own).
#include "platform/accessible_object_win.h"

#include <oleacc.h>

#include <atomic>

#include "platform/ui_apartment_win.h"

namespace {

// Written out here: the IID_IAccessible of MinGW-w64's import libraries
// was not this GUID in a program linked -static, and every call then failed
// with E_NOINTERFACE. IUnknown's and IDispatch's beside it, so nothing
// depends on the uuid library.
constexpr GUID accessibleInterface = {0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};
constexpr GUID unknownInterface = {0x00000000, 0x0000, 0x0000, {0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
constexpr GUID dispatchInterface = {0x00020400, 0x0000, 0x0000, {0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

// The result is cleared before anything can fail. An empty text gives S_FALSE with a null BSTR,
// MSAA's way of saying there is no such property; otherwise the caller owns the new string and
// frees it.
HRESULT textInto(const std::wstring& text, BSTR* out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (text.empty()) return S_FALSE;
    *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

void setNumber(VARIANT* out, long value) {
    out->vt = VT_I4;
    out->lVal = value;
}

}  // namespace

// By default only the window itself can be hit, so a content with drawn controls has to override
// this for them to be found. PtInRect leaves out the right and bottom edges: with x from 0 to 100,
// x = 100 gives -1.
int AccessibleContent::AccessibleChildAt(POINT screen) const {
    const RECT r = AccessibleItemOf(0).screen;
    return PtInRect(&r, screen) ? 0 : -1;
}

// The reference-counted COM object that forwards a reader's questions to a content it does not
// own. Its lifetime follows the references, not the window: after Disconnect it may live on, and
// the calls that need the content answer RPC_E_DISCONNECTED.
class AccessibleObject final : public IAccessible {
public:
    AccessibleObject(HWND window, AccessibleContent& content) : window_(window), content_(&content) {}

    void Disconnect() { content_ = nullptr; }

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID id, void** out) override {
        if (!out) return E_POINTER;
        // IAccessible derives from IDispatch and that from IUnknown, so one pointer serves all
        // three and every query yields the same identity.
        if (IsEqualGUID(id, unknownInterface) || IsEqualGUID(id, dispatchInterface) || IsEqualGUID(id, accessibleInterface)) {
            *out = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }
    STDMETHODIMP_(ULONG) Release() override {
        // The new count is kept in a local because the member is gone after the delete, and so
        // that of two threads releasing at once just one sees 0.
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }

    // IDispatch: screen readers call the methods directly.
    STDMETHODIMP GetTypeInfoCount(UINT* count) override {
        if (count) *count = 0;
        return S_OK;
    }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }

    // IAccessible
    STDMETHODIMP get_accParent(IDispatch** parent) override {
        if (!parent) return E_POINTER;
        *parent = nullptr;
        if (!content_) return RPC_E_DISCONNECTED;
        // The parent is the standard object of the same window: Answer returns 0 for OBJID_WINDOW,
        // which leaves that id to DefWindowProc.
        return AccessibleObjectFromWindow(window_, static_cast<DWORD>(OBJID_WINDOW), dispatchInterface,
                                          reinterpret_cast<void**>(parent));
    }
    STDMETHODIMP get_accChildCount(long* count) override {
        if (!count) return E_POINTER;
        if (!content_) return RPC_E_DISCONNECTED;
        *count = content_->AccessibleChildCount();
        return S_OK;
    }
    STDMETHODIMP get_accChild(VARIANT child, IDispatch** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        const HRESULT checked = check(child);
        if (checked != S_OK) return checked;
        return child.lVal == CHILDID_SELF ? E_INVALIDARG : S_FALSE;  // a simple child: ask this object
    }
    STDMETHODIMP get_accName(VARIANT child, BSTR* out) override {
        return text(child, out, &AccessibleItem::name);
    }
    STDMETHODIMP get_accValue(VARIANT child, BSTR* out) override {
        return text(child, out, &AccessibleItem::value);
    }
    // An empty text makes textInto clear the result and return S_FALSE, whatever the child and
    // without asking the content.
    STDMETHODIMP get_accDescription(VARIANT, BSTR* out) override { return textInto({}, out); }
    STDMETHODIMP get_accRole(VARIANT child, VARIANT* out) override {
        return number(child, out, &AccessibleItem::role);
    }
    STDMETHODIMP get_accState(VARIANT child, VARIANT* out) override {
        return number(child, out, &AccessibleItem::state);
    }
    STDMETHODIMP get_accHelp(VARIANT, BSTR* out) override { return textInto({}, out); }
    STDMETHODIMP get_accHelpTopic(BSTR* file, VARIANT, long* topic) override {
        if (topic) *topic = 0;
        return textInto({}, file);
    }
    STDMETHODIMP get_accKeyboardShortcut(VARIANT, BSTR* out) override { return textInto({}, out); }
    STDMETHODIMP get_accFocus(VARIANT* out) override {
        if (!out) return E_POINTER;
        out->vt = VT_EMPTY;
        if (!content_) return RPC_E_DISCONNECTED;
        // 0 goes out as CHILDID_SELF and 3 as the third control; -1 leaves the result VT_EMPTY
        // with S_FALSE, meaning that nothing here has the focus.
        const int focused = content_->AccessibleFocus();
        if (focused < 0) return S_FALSE;
        setNumber(out, focused);
        return S_OK;
    }
    STDMETHODIMP get_accSelection(VARIANT* out) override {
        if (!out) return E_POINTER;
        out->vt = VT_EMPTY;
        return S_FALSE;
    }
    STDMETHODIMP get_accDefaultAction(VARIANT child, BSTR* out) override {
        return text(child, out, &AccessibleItem::defaultAction);
    }
    STDMETHODIMP accSelect(long flags, VARIANT child) override {
        const HRESULT checked = check(child);
        if (checked != S_OK) return checked;
        // The flags must be exactly SELFLAG_TAKEFOCUS; combined with a selection flag the request
        // is refused as a whole.
        if (flags != SELFLAG_TAKEFOCUS) return DISP_E_MEMBERNOTFOUND;  // nothing here is selected
        return content_->TakeAccessibleFocus(child.lVal) ? S_OK : S_FALSE;
    }
    STDMETHODIMP accLocation(long* left, long* top, long* width, long* height, VARIANT child) override {
        if (!left || !top || !width || !height) return E_POINTER;
        const HRESULT checked = check(child);
        if (checked != S_OK) return checked;
        // MSAA wants a size, not the far edges: left 100 and right 180 go out as 100 and width 80.
        // The four results stay untouched when an earlier test fails.
        const RECT r = content_->AccessibleItemOf(child.lVal).screen;
        *left = r.left;
        *top = r.top;
        *width = r.right - r.left;
        *height = r.bottom - r.top;
        return S_OK;
    }
    // Steps between the window and its controls in the order of their numbers. With 3 controls,
    // the window's first child is 1 and its last 3, next from 2 is 3, and next from 3 ends with
    // S_FALSE. Directions such as up or left find nothing.
    STDMETHODIMP accNavigate(long direction, VARIANT start, VARIANT* out) override {
        if (!out) return E_POINTER;
        out->vt = VT_EMPTY;
        const HRESULT checked = check(start);
        if (checked != S_OK) return checked;
        const int count = content_->AccessibleChildCount();
        // Real targets start at 1, so -1 can stand for "no such neighbour".
        int to = -1;
        if (start.lVal == CHILDID_SELF) {
            if (direction == NAVDIR_FIRSTCHILD && count > 0) to = 1;
            if (direction == NAVDIR_LASTCHILD && count > 0) to = count;
        } else if (direction == NAVDIR_NEXT && start.lVal < count) {
            to = start.lVal + 1;
        } else if (direction == NAVDIR_PREVIOUS && start.lVal > 1) {
            to = start.lVal - 1;
        }
        if (to < 0) return S_FALSE;
        setNumber(out, to);
        return S_OK;
    }
    STDMETHODIMP accHitTest(long x, long y, VARIANT* out) override {
        if (!out) return E_POINTER;
        out->vt = VT_EMPTY;
        if (!content_) return RPC_E_DISCONNECTED;
        const int child = content_->AccessibleChildAt({x, y});
        if (child < 0) return S_FALSE;
        setNumber(out, child);
        return S_OK;
    }
    STDMETHODIMP accDoDefaultAction(VARIANT child) override {
        const HRESULT checked = check(child);
        if (checked != S_OK) return checked;
        // A content that returns false has no default action for this child, which MSAA reports as
        // DISP_E_MEMBERNOTFOUND.
        return content_->DoAccessibleAction(child.lVal) ? S_OK : DISP_E_MEMBERNOTFOUND;
    }
    STDMETHODIMP put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    STDMETHODIMP put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

private:
    // Private, so that the object can be destroyed only through Release and not while someone
    // still holds a reference.
    ~AccessibleObject() = default;

    // The gate before every use of a child number; after S_OK the callers may use content_ and
    // lVal without further tests. The content is tested first because the upper limit is asked
    // from it, and vt before lVal because the value means nothing under another type. With 3
    // controls, 0 to 3 pass and 4 is E_INVALIDARG.
    HRESULT check(const VARIANT& child) const {
        if (!content_) return RPC_E_DISCONNECTED;
        if (child.vt != VT_I4 || child.lVal < 0 || child.lVal > content_->AccessibleChildCount()) return E_INVALIDARG;
        return S_OK;
    }
    // The pointer to member picks the field, so role and state share the same checks. The content
    // builds a whole item for each question and nothing is cached, so the answer is current.
    HRESULT number(const VARIANT& child, VARIANT* out, long AccessibleItem::*field) const {
        if (!out) return E_POINTER;
        const HRESULT checked = check(child);
        if (checked != S_OK) return checked;
        setNumber(out, content_->AccessibleItemOf(child.lVal).*field);
        return S_OK;
    }
    // Clears the result before the check, so a refused child still leaves a null string. The item
    // is a temporary that lives until textInto has copied its text.
    HRESULT text(const VARIANT& child, BSTR* out, std::wstring AccessibleItem::*field) const {
        if (!out) return E_POINTER;
        *out = nullptr;
        const HRESULT checked = check(child);
        if (checked != S_OK) return checked;
        return textInto(content_->AccessibleItemOf(child.lVal).*field, out);
    }

    HWND window_;
    // Borrowed, and null once disconnected.
    AccessibleContent* content_;
    // Starts at 1 for the AccessibleObjectOwner that creates the object; its destructor gives that
    // reference back.
    std::atomic<ULONG> references_{1};
};

AccessibleObjectOwner::~AccessibleObjectOwner() {
    if (!object_) return;
    // Must come before Release, which may delete the object. If a reader still holds it, the
    // content pointer is already cut and cannot be followed after the window's content is gone.
    object_->Disconnect();
    object_->Release();
}

// The window and content of the first accepted call are kept for the object's whole life; later
// calls reuse the object and ignore theirs. The content therefore has to stay valid until this
// owner is destroyed.
LRESULT AccessibleObjectOwner::Answer(HWND window, AccessibleContent& content, WPARAM wParam, LPARAM lParam) {
    // The object id arrives as a DWORD in a 64-bit lParam: compare as a LONG.
    if (static_cast<LONG>(static_cast<DWORD>(lParam)) != OBJID_CLIENT) return 0;
    EnterUiApartment();  // the object is marshalled to the asking process
    if (!object_) object_ = new AccessibleObject(window, content);
    // The system takes its own reference for the reader, so the owner's stays in place for the
    // next request.
    return LresultFromObject(accessibleInterface, wParam, object_);
}

// Child numbers are those of AccessibleContent. Naming OBJID_CLIENT sends a reader that follows up
// on the event back to the object Answer gives.
void NotifyAccessibleEvent(DWORD event, HWND window, int child) {
    NotifyWinEvent(event, window, OBJID_CLIENT, child);
}
