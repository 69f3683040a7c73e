// What an alarm's ring does, noted as lines instead of done.
#pragma once

#include <string>
#include <vector>

#include "alarms/alarm_scheduler.h"

// Records every effect as one line, one alarm's opens together as
// "shell sound <file>; program <file>"; the player follows the sound bank's
// rule that a start while the sound still plays is ignored.
class RecordingEffects : public AlarmEffects {
public:
    bool StartAlarmSound() override {
        log.push_back("player");
        if (!playerWorks) return false;
        if (!playing) ++soundsHeard;
        playing = true;
        return true;
    }
    void ShellOpen(std::vector<ShellOpenRequest> opens) override {
        std::string line = "shell";
        for (const ShellOpenRequest& open : opens) {
            if (line != "shell") line += ";";
            line += open.purpose == ShellOpenPurpose::SoundFile ? " sound " : " program ";
            line += open.utf8Path;
        }
        log.push_back(line);
    }
    void WaitForShellOpens() override { log.push_back("wait for opens"); }
    void SaveBeforePowerChange() override { log.push_back("save"); }
    void SuspendMachine(bool hibernate) override {
        log.push_back(hibernate ? "hibernate" : "stand-by");
    }
    void ShutDownMachine() override { log.push_back("shut-down"); }
    void ShowAlarmMessage(AlarmKind alarm, uint8_t hour, uint8_t minute) override {
        log.push_back("message " + std::to_string(hour) + ":" + std::to_string(minute));
        messageAlarms.push_back(alarm);
    }

    std::vector<std::string> log;
    std::vector<AlarmKind> messageAlarms;  // the alarm of each message
    bool playerWorks = true;
    bool playing = false;
    int soundsHeard = 0;
};
