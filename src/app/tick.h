// The tick: the program's only clock, run by a window timer every 60 ms
// with smooth motion, else just after each second turns (tick_pace.h).
// One reading of the local time per run. A gate opens on a new second (on
// every run with smooth motion); behind it, in this order: the tray
// tooltip, the alarms, the chimes, the hands and, when the date texts are
// due, the info panel. The first run after Start also shows the hands,
// drops the taskbar button, sets the 60 ms interval and clicks. The clock
// window carries each duty out (TickDuties); the scene then repaints only
// the pixels that changed. While there is nothing to paint (display off,
// session locked) the hands and the panel wait; the first run after it
// paints them at the current time.
#pragma once

#include <cstdint>

#include "app/tick_pace.h"
#include "face/hand_angles.h"
#include "face/info_panel.h"
#include "platform/busy_mark.h"
#include "platform/clock_reading.h"
#include "settings/clock_settings.h"

// What the tick drives; the clock window carries it out.
class TickDuties {
public:
    virtual ~TickDuties() = default;
    virtual void UpdateTrayTooltip(uint16_t hour, uint16_t minute) = 0;
    virtual void CheckAlarms(const ClockReading& reading) = 0;
    virtual void CheckChimes(uint16_t hour, uint16_t minute, uint16_t second) = 0;
    // Turns the hands inside one update of the clock image and one change signal.
    virtual void TurnHands(const HandAngles& angles, bool showSecondHand) = 0;
    // Redraws the info panel from the tick's date texts (Tick::Panel).
    virtual void RedrawInfoPanel() = 0;
    // Makes the hands visible (the second hand only when shown), one change signal.
    virtual void ShowHands(bool showSecondHand) = 0;
    virtual void HideTaskbarButton() = 0;
    virtual void SetTimerInterval(unsigned milliseconds) = 0;
    virtual void PlayClick() = 0;
};

// The day and the weekday and month names the panel shows at the reading.
PanelDate PanelDateOf(const ClockReading& reading);

class Tick {
public:
    explicit Tick(BusyMark& busy) : busy_(busy) {}

    // The clock stands: the next run is the first tick.
    void Start() { firstTickPending_ = true; }

    // One run. Skipped while a drag or a tray press holds the busy mark; the
    // mark is cleared on every way out, also when a duty throws.
    void Run(const ClockReading& reading, const ClockSettings& settings, TickDuties& duties);

    // The weekday and month names and the day the panel shows.
    const PanelDate& Panel() const { return panel_; }
    bool FirstTickPending() const { return firstTickPending_; }

    // The display went off or the session was locked (true), or the clock
    // can be seen again (false): the next run then opens the gate even in
    // a second already seen, and paints the hands and the panel.
    void SetNothingToPaint(bool nothingToPaint);
    bool NothingToPaint() const { return nothingToPaint_; }

private:
    void PerSecond(const ClockReading& reading, const ClockSettings& settings, TickDuties& duties);
    void FirstTick(const ClockSettings& settings, TickDuties& duties);

    BusyMark& busy_;
    ClockReading sample_{};
    bool sampled_ = false;
    PanelDate panel_;
    uint8_t lastMonth_ = 0;
    bool firstTickPending_ = false;
    bool nothingToPaint_ = false;
    bool repaintDue_ = false;      // the clock can be seen again
    bool panelUnpainted_ = false;  // the panel's texts changed while nothing was painted
};
