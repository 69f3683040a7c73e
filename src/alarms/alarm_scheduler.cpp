#include "alarms/alarm_scheduler.h"

#include "settings/alarm_action_words.h"

namespace {

bool inFiringSeconds(const ClockReading& reading) { return reading.second <= 5; }

bool dayMatches(const RecurrentAlarm& alarm, const ClockReading& reading) {
    if (reading.dayOfWeek < 1 || reading.dayOfWeek > 7) return false;
    return alarm.dayFlags[reading.dayOfWeek - 1u] != 0;
}

// The year is never looked at; a month or day of 0, or a date the calendar
// never produces, simply never matches.
bool dayMatches(const OneTimeAlarm& alarm, const ClockReading& reading) {
    return alarm.month == reading.month && alarm.day == reading.day;
}

// Day, hour, minute and a second of 0 to 5: the only runs in which the alarm
// may ring. Enabled is left out on purpose, see dueToRing.
template <typename Alarm>
bool inFiringWindow(const Alarm& alarm, const ClockReading& reading) {
    return dayMatches(alarm, reading) && alarm.hour == reading.hour &&
           alarm.minute == reading.minute && inFiringSeconds(reading);
}

// The mark is re-armed on every run outside the firing window, not only late
// in the alarm's own minute: a machine that sleeps through those seconds, or
// an alarm moved or switched off right after ringing, must still ring on its
// next matching day. Inside the window the mark holds, so the clock set back
// a few seconds does not ring twice. True when the alarm rings in this run.
template <typename Alarm>
bool dueToRing(const Alarm& alarm, const ClockReading& reading, bool& fired) {
    if (!inFiringWindow(alarm, reading)) {
        fired = false;
        return false;
    }
    if (alarm.enabled == 0 || fired) return false;
    fired = true;  // before the ring, so nothing in it can ring this alarm again
    return true;
}

enum class ActionKind { None, Program, StandBy, Hibernate, ShutDown };

// Only the exact words change the power state; any other text of four
// characters or more is a program for the shell.
ActionKind actionKindOf(std::string_view action) {
    if (CharacterCount(action) < 4) return ActionKind::None;
    if (action == StandByWord) return ActionKind::StandBy;
    if (action == HibernateWord) return ActionKind::Hibernate;
    if (action == ShutDownWord) return ActionKind::ShutDown;
    return ActionKind::Program;
}

bool changesPower(ActionKind action) {
    return action == ActionKind::StandBy || action == ActionKind::Hibernate || action == ActionKind::ShutDown;
}

template <typename Alarm>
bool changesPower(const Alarm& alarm) { return changesPower(actionKindOf(alarm.alarmAction)); }

constexpr AlarmKind kindOf(const RecurrentAlarm&) { return AlarmKind::Recurrent; }
constexpr AlarmKind kindOf(const OneTimeAlarm&) { return AlarmKind::OneTime; }

template <typename Alarm>
void startBuiltInSound(const Alarm& alarm, AlarmEffects& effects) {
    // A sound that cannot start must not cost the user the action and the
    // message: the result is deliberately not acted on.
    if (alarm.soundOn != 0 && CharacterCount(alarm.soundFile) < 4) (void)effects.StartAlarmSound();
}

// The sound file the shell opens, when the alarm has one.
template <typename Alarm>
std::vector<ShellOpenRequest> soundFileOpens(const Alarm& alarm) {
    std::vector<ShellOpenRequest> opens;
    if (alarm.soundOn != 0 && CharacterCount(alarm.soundFile) >= 4)
        opens.push_back({alarm.soundFile, ShellOpenPurpose::SoundFile});
    return opens;
}

// What an alarm has the shell open, in this order: its sound file, its program.
template <typename Alarm>
std::vector<ShellOpenRequest> opensOf(const Alarm& alarm) {
    std::vector<ShellOpenRequest> opens = soundFileOpens(alarm);
    if (actionKindOf(alarm.alarmAction) == ActionKind::Program)
        opens.push_back({alarm.alarmAction, ShellOpenPurpose::Program});
    return opens;
}

// openedInRun: whether a ring before this one in the same run handed opens
// to the shell; set when this one does.
template <typename Alarm>
void ring(const Alarm& alarm, AlarmEffects& effects, bool& openedInRun) {
    startBuiltInSound(alarm, effects);

    // Handed over together so they are opened in their order, and before
    // the machine goes down.
    std::vector<ShellOpenRequest> opens = opensOf(alarm);
    if (!opens.empty()) {
        effects.ShellOpen(std::move(opens));
        openedInRun = true;
    }

    const ActionKind action = actionKindOf(alarm.alarmAction);
    if (changesPower(action)) {
        // The opens run on a thread of their own: a machine that went down
        // first would never start the program or the sound.
        if (openedInRun) effects.WaitForShellOpens();
        // Whatever changed since the last save must survive the machine going down.
        effects.SaveBeforePowerChange();
        if (action == ActionKind::ShutDown)
            effects.ShutDownMachine();
        else
            effects.SuspendMachine(action == ActionKind::Hibernate);
    }

    if (alarm.messageOn != 0) effects.ShowAlarmMessage(kindOf(alarm), alarm.hour, alarm.minute);
}

// The user is there (they snoozed it): the action ran at the first ring and
// must not run twice, and a power action would put them out mid-sentence.
template <typename Alarm>
void ringSnoozed(const Alarm& alarm, uint8_t hour, uint8_t minute, AlarmEffects& effects) {
    startBuiltInSound(alarm, effects);
    std::vector<ShellOpenRequest> opens = soundFileOpens(alarm);
    if (!opens.empty()) effects.ShellOpen(std::move(opens));
    if (alarm.messageOn != 0) effects.ShowAlarmMessage(kindOf(alarm), hour, minute);
}

}  // namespace

std::size_t CharacterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

void RingSnoozedAlarm(const RecurrentAlarm& alarm, uint8_t hour, uint8_t minute, AlarmEffects& effects) {
    ringSnoozed(alarm, hour, minute, effects);
}

void RingSnoozedAlarm(const OneTimeAlarm& alarm, uint8_t hour, uint8_t minute, AlarmEffects& effects) {
    ringSnoozed(alarm, hour, minute, effects);
}

void ShellOpenFailed(ShellOpenPurpose purpose, AlarmEffects& effects) {
    // As for a built-in sound, nothing more is done when this one cannot start.
    if (purpose == ShellOpenPurpose::SoundFile) (void)effects.StartAlarmSound();
}

void AlarmScheduler::CheckAlarms(const ClockReading& reading) {
    const bool recurrentRings = dueToRing(settings_.recurrent, reading, recurrentFired);
    const bool oneTimeRings = dueToRing(settings_.oneTime, reading, oneTimeFired);
    if (!recurrentRings && !oneTimeRings) return;
    // Copies: a ring waits while messages flow, and may sleep, and what the
    // user changes meanwhile belongs to the next run.
    const RecurrentAlarm recurrent = settings_.recurrent;
    const OneTimeAlarm oneTime = settings_.oneTime;
    bool openedInRun = false;
    // The recurrent alarm rings first, unless only it changes the power
    // state and the one-time alarm has something to open: that must be
    // made before the machine goes down.
    if (recurrentRings && oneTimeRings && changesPower(recurrent) && !changesPower(oneTime) &&
        !opensOf(oneTime).empty()) {
        ring(oneTime, effects_, openedInRun);
        ring(recurrent, effects_, openedInRun);
        return;
    }
    if (recurrentRings) ring(recurrent, effects_, openedInRun);
    if (oneTimeRings) ring(oneTime, effects_, openedInRun);
}
