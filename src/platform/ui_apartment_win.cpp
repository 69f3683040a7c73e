#include "platform/ui_apartment_win.h"

#include <objbase.h>

void EnterUiApartment() {
    // Left only when the process ends: the windows that use it live as long.
    static const HRESULT entered = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    static_cast<void>(entered);
}
