// The two alarms of the settings, checked on every run of the tick's
// per-second block and rung through whatever the platform offers for
// sound, power, the shell and the message window.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock_reading.h"
#include "settings/clock_settings.h"

// What an alarm has the shell open; a failed open is answered by what it
// was for.
enum class ShellOpenPurpose : uint8_t { SoundFile, Program };

// Which of the two alarms.
enum class AlarmKind : uint8_t { Recurrent, OneTime };

struct ShellOpenRequest {
    std::string utf8Path;  // the whole text as one file name
    ShellOpenPurpose purpose;
};

// What a ring does outside the scheduler. Every call returns before the
// next stage runs; SuspendMachine returns once the system is running again.
class AlarmEffects {
public:
    virtual ~AlarmEffects() = default;
    // Starts the built-in alarm sound; false when it could not be started.
    // Telling the user about that is the sound bank's business.
    virtual bool StartAlarmSound() = 0;
    // One alarm's opens, each with its file's default action, made in this
    // order. Returns at once, before they are made: an open may take as long
    // as a network's time-out. Each failed open comes back later through
    // ShellOpenFailed.
    virtual void ShellOpen(std::vector<ShellOpenRequest> opens) = 0;
    // Returns once the opens handed over so far have been made (the program
    // started, the sound file's player opened), or after a few seconds at
    // most, keeping the window messages flowing meanwhile.
    virtual void WaitForShellOpens() = 0;
    // Saves the window's place and the settings. Comes before every
    // stand-by, hibernation and power-off: a forced power-off sends no query
    // and may bring no WM_ENDSESSION, and a battery may run dry in sleep.
    virtual void SaveBeforePowerChange() = 0;
    // Stand-by, or hibernation with hibernate set.
    virtual void SuspendMachine(bool hibernate) = 0;
    // Forced power-off.
    virtual void ShutDownMachine() = 0;
    // The message window with this time on it, for this alarm.
    virtual void ShowAlarmMessage(AlarmKind alarm, uint8_t hour, uint8_t minute) = 0;
};

// Characters, not bytes, of a UTF-8 text: a path or action shorter than four
// characters means the built-in sound or no action.
std::size_t CharacterCount(std::string_view utf8);

// A snoozed alarm ringing again: its sound and its message, with the time
// given (the snooze's own), but never its program or power action again.
void RingSnoozedAlarm(const RecurrentAlarm& alarm, uint8_t hour, uint8_t minute, AlarmEffects& effects);
void RingSnoozedAlarm(const OneTimeAlarm& alarm, uint8_t hour, uint8_t minute, AlarmEffects& effects);

// An open of a ring has failed, some time after the ring. A sound file the
// shell cannot open (moved, renamed, on a drive that is gone) gives way to
// the built-in alarm sound, so the alarm still rings; a program that cannot
// be opened is left at that.
void ShellOpenFailed(ShellOpenPurpose purpose, AlarmEffects& effects);

class AlarmScheduler {
public:
    // Both are kept by reference: the settings are read afresh on every run.
    AlarmScheduler(const ClockSettings& settings, AlarmEffects& effects)
        : settings_(settings), effects_(effects) {}

    // One run of the tick's per-second block; the milliseconds are not looked
    // at. Any number of runs within one second give the same outcome as one.
    // Each ring runs its stages in order: sound, action, message. The sound
    // file and the program go to the shell together, and a power action
    // comes after every open of the run has been made. The recurrent alarm
    // rings first, unless it alone changes the power state and the one-time
    // alarm has something to open.
    void CheckAlarms(const ClockReading& reading);

    // Once-marks: the alarm has rung in its current minute. Process-lifetime,
    // never saved.
    bool recurrentFired = false;
    bool oneTimeFired = false;

private:
    const ClockSettings& settings_;
    AlarmEffects& effects_;
};
