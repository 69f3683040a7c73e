// The tick: the program's only clock. One reading of the local time per
// tick; a gate that opens on a new second (or on every tick with smooth
// motion); then tray hint, alarms, chimes, hands and panel, in that order.
#pragma once

#include <cstdint>

#include "face/hand_angles.h"
#include "face/info_panel.h"
#include "platform/busy_mark.h"
#include "platform/clock_reading.h"
#include "settings/clock_settings.h"

struct TickSample {
    uint16_t Hour = 0;
    uint16_t Minute = 0;
    uint16_t Second = 0;
    uint16_t Millisecond = 0;
};

// What the tick drives; the main window carries it out.
class TickDuties {
public:
    virtual ~TickDuties() = default;
    virtual void UpdateTrayTooltip(uint16_t hour, uint16_t minute) = 0;
    virtual void CheckAlarms(const ClockReading& reading) = 0;
    virtual void CheckChimes(uint16_t hour, uint16_t minute, uint16_t second) = 0;
    // Turns the hands inside one update of the clock image and one change signal.
    virtual void TurnHands(const HandAngles& angles, bool showSecondHand) = 0;
    // Redraws the info panel from the tick's date texts.
    virtual void RedrawInfoPanel() = 0;
    // Makes the hands visible (the red pair only when shown), one change signal.
    virtual void ShowHands(bool showSecondHand) = 0;
    virtual void HideTaskbarButton() = 0;
    virtual void SetTimerInterval(unsigned milliseconds) = 0;
    virtual void PlayClick() = 0;
    virtual void UpdateSkinMarks() = 0;
};

inline constexpr unsigned FirstTickInterval = 100;
inline constexpr unsigned TickInterval = 60;

class Tick {
public:
    explicit Tick(BusyMark& busy) : busy_(busy) {}

    // One tick. The busy mark is cleared on every way out, also when a duty throws.
    void Timer1Timer(const ClockReading& reading, const ClockSettings& settings, TickDuties& duties);

    TickSample Sample;    // the reading of the last per-second run
    PanelDate Panel;      // LastDay, DayName, MonthName for the panel
    uint8_t LastMonth = 0;
    bool FirstTick = false;

private:
    void perSecond(const ClockReading& reading, const ClockSettings& settings, TickDuties& duties);
    void firstTick(const ClockSettings& settings, TickDuties& duties);

    BusyMark& busy_;
};
