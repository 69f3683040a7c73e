// The program's 27 built-in sounds, one player each, and the one thing done
// with them: start one. A sound that cannot be started is reported to the
// caller every time, and to the user once per run when it was one the user
// asked for.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "alarms/audio_player.h"
#include "alarms/wave_output.h"

// One player per built-in sound. The sound table is written in this order,
// and the spoken hours run 1 to 23 with midnight last.
enum class SoundId : uint8_t {
    HourBeep,   // the beep on the full hour
    AlarmRing,  // the built-in alarm sound
    Click,      // the first tick, a skin changed by the wheel
    Hour1, Hour2, Hour3, Hour4, Hour5, Hour6, Hour7, Hour8, Hour9, Hour10, Hour11, Hour12,
    Hour13, Hour14, Hour15, Hour16, Hour17, Hour18, Hour19, Hour20, Hour21, Hour22, Hour23,
    Hour0,  // midnight
};

inline constexpr std::size_t SoundCount = 27;

struct SoundInfo {
    SoundId player;
    std::string_view name;   // the player's name
    std::string_view asset;  // its image among the built-in assets
    WaveFormat format;
    uint32_t dataBytes;      // length of the image's "data" chunk
};

// Every player of the bank, in the order of SoundId.
std::span<const SoundInfo, SoundCount> SoundTable();
const SoundInfo& SoundOf(SoundId player);

// Whatever starts sounds: the chimes and the alarms ask this of the bank.
class SoundStarter {
public:
    virtual ~SoundStarter() = default;
    // False when the sound could not be started; a start of a sound still
    // playing is ignored and counts as started.
    virtual bool StartSound(SoundId player) = 0;
};

// How the user learns that sounds cannot be played.
class SoundFailureReporter {
public:
    virtual ~SoundFailureReporter() = default;
    // Must return at once: it is called from inside the tick.
    virtual void SoundFailed(const std::string& deviceText) = 0;
};

class SoundBank : public SoundStarter {
public:
    // Binds every player to its built-in image. output and reporter must
    // outlive the bank; sounds still playing stop when it goes.
    SoundBank(WaveOutput& output, SoundFailureReporter& reporter, MonotonicClock clock);
    ~SoundBank() override;

    // Returns at once; the sound plays once to its end. The first failure of
    // the bank's life of a sound the user asked for goes to the reporter,
    // later ones only to the caller, so a chime retried in every run of its
    // second is reported once. The click's failures go only to the caller.
    bool StartSound(SoundId player) override;

    // Silences a sound still playing (the alarm's, when it is snoozed).
    void StopSound(SoundId player);

    bool Playing(SoundId player) const;

private:
    std::array<std::unique_ptr<AudioPlayer>, SoundCount> players_;
    SoundFailureReporter& reporter_;
    bool reported_ = false;
};
