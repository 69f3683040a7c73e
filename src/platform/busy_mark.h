// The one guard of the single thread: held by the tick for its run, and by a
// drag or the tray icon's press while they work. Knowing the holder lets a
// press ignore a mark the tick holds instead of waiting on it forever.
#pragma once

enum class BusyHolder { None, Tick, Drag, TrayPress };

struct BusyMark {
    BusyHolder holder = BusyHolder::None;

    bool Held() const { return holder != BusyHolder::None; }
    void Clear() { holder = BusyHolder::None; }
};
