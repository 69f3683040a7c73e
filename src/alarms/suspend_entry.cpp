/*
 * Looks up an exported function's address and remembers it once found.
 */
#include "alarms/suspend_entry.h"

ProcAddress SuspendEntry::Get() {
    if (!address_) address_ = finder_.FindLibraryProc(PowerLibraryName, SuspendProcName);
    return address_;
}
