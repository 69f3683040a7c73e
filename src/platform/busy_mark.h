// The one guard of the single thread: held by the tick for its run, and by a
// drag or the tray icon's press while they work. Knowing the holder lets a
// press ignore a mark the tick holds instead of waiting on it forever.
#pragma once

#include "platform/pump_wait.h"

enum class BusyHolder { None, Tick, Drag, TrayPress };

struct BusyMark {
    BusyHolder holder = BusyHolder::None;

    bool Held() const { return holder != BusyHolder::None; }
    void Clear() { holder = BusyHolder::None; }
};

// Waits in PumpWait(10) steps (at least one) while the mark is held by a
// drag or a tray press. False, do nothing, when waiting would never end: a
// mark the tick holds means the caller runs inside the tick's own call, and
// once the program is ending no release will ever be dispatched.
inline bool WaitForBusyMark(BusyMark& busy, MessagePump& pump) {
    do {
        PumpWait(10, pump);
        if (busy.holder == BusyHolder::Tick || pump.Ending()) return false;
    } while (busy.Held());
    return true;
}
