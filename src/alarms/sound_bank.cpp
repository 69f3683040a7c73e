/*
 * Keeps one constant row and one AudioPlayer for each built-in sound. The number behind a SoundId
 * is the index into both the table and the players, so the constructor ties format, samples and
 * player together once and the other methods only index. A failed start comes back from the player
 * as text, which StartSound may pass on to the reporter.
 */
#include "alarms/sound_bank.h"

#include "assets/embedded_assets.h"

namespace {

// Every image is a 44-byte RIFF/WAVE header followed by its samples.
constexpr std::size_t WaveHeaderBytes = 44;

constexpr WaveFormat Stereo44k{44100, 2, 16};
constexpr WaveFormat Mono8k{8000, 1, 16};

// The rows must keep the order of SoundId, because SoundOf indexes by the enum's number without
// comparing ids: Hour1 is 3 and so the fourth row, Hour0 is 26 and the last.
constexpr std::array<SoundInfo, SoundCount> Table{{
    {SoundId::HourBeep, "HourBeep", "sounds/hour_beep.wav", Stereo44k, 34116},
    {SoundId::AlarmRing, "AlarmRing", "sounds/alarm_ring.wav", Stereo44k, 812904},
    {SoundId::Click, "Click", "sounds/click.wav", Stereo44k, 20244},
    {SoundId::Hour1, "Hour1", "sounds/hour1.wav", Mono8k, 16056},
    {SoundId::Hour2, "Hour2", "sounds/hour2.wav", Mono8k, 12794},
    {SoundId::Hour3, "Hour3", "sounds/hour3.wav", Mono8k, 16726},
    {SoundId::Hour4, "Hour4", "sounds/hour4.wav", Mono8k, 16396},
    {SoundId::Hour5, "Hour5", "sounds/hour5.wav", Mono8k, 16392},
    {SoundId::Hour6, "Hour6", "sounds/hour6.wav", Mono8k, 15030},
    {SoundId::Hour7, "Hour7", "sounds/hour7.wav", Mono8k, 20180},
    {SoundId::Hour8, "Hour8", "sounds/hour8.wav", Mono8k, 13934},
    {SoundId::Hour9, "Hour9", "sounds/hour9.wav", Mono8k, 14160},
    {SoundId::Hour10, "Hour10", "sounds/hour10.wav", Mono8k, 16960},
    {SoundId::Hour11, "Hour11", "sounds/hour11.wav", Mono8k, 16884},
    {SoundId::Hour12, "Hour12", "sounds/hour12.wav", Mono8k, 18080},
    {SoundId::Hour13, "Hour13", "sounds/hour13.wav", Mono8k, 18858},
    {SoundId::Hour14, "Hour14", "sounds/hour14.wav", Mono8k, 18316},
    {SoundId::Hour15, "Hour15", "sounds/hour15.wav", Mono8k, 18710},
    {SoundId::Hour16, "Hour16", "sounds/hour16.wav", Mono8k, 17778},
    {SoundId::Hour17, "Hour17", "sounds/hour17.wav", Mono8k, 21912},
    {SoundId::Hour18, "Hour18", "sounds/hour18.wav", Mono8k, 16948},
    {SoundId::Hour19, "Hour19", "sounds/hour19.wav", Mono8k, 16504},
    {SoundId::Hour20, "Hour20", "sounds/hour20.wav", Mono8k, 18206},
    {SoundId::Hour21, "Hour21", "sounds/hour21.wav", Mono8k, 21280},
    {SoundId::Hour22, "Hour22", "sounds/hour22.wav", Mono8k, 20032},
    {SoundId::Hour23, "Hour23", "sounds/hour23.wav", Mono8k, 20886},
    {SoundId::Hour0, "Hour0", "sounds/hour0.wav", Mono8k, 21490},
}};

// The result is a view into the image, with its length taken from the image's size and not from
// dataBytes. An image shorter than the header gives an empty view, since subspan must not start
// past the end.
std::span<const uint8_t> samplesOf(const SoundInfo& sound) {
    const auto image = FindAsset(sound.asset);
    if (image.size() < WaveHeaderBytes) return {};
    return image.subspan(WaveHeaderBytes);
}

}  // namespace

std::span<const SoundInfo, SoundCount> SoundTable() { return Table; }

const SoundInfo& SoundOf(SoundId player) { return Table[static_cast<std::size_t>(player)]; }

SoundBank::SoundBank(WaveOutput& output, SoundFailureReporter& reporter, MonotonicClock clock)
    : reporter_(reporter) {
    // The slot comes from the row's own id. Each id has a row, so no slot stays null, and the
    // methods below rely on that when they use a player without a test.
    for (const SoundInfo& sound : Table)
        players_[static_cast<std::size_t>(sound.player)] =
            std::make_unique<AudioPlayer>(output, sound.format, samplesOf(sound), clock);
}

SoundBank::~SoundBank() = default;

bool SoundBank::StartSound(SoundId player) {
    // An empty result means the sound was started; otherwise it holds the failure's text.
    auto failure = players_[static_cast<std::size_t>(player)]->Start();
    if (!failure) return true;
    // The click is decoration: a machine without a sound device must not get
    // a notice in front of the dial at every start, only when a beep, a
    // spoken hour or an alarm stays silent.
    if (!reported_ && player != SoundId::Click) {
        // Set before the reporter is called, so a start made from within that call could not
        // report a second time.
        reported_ = true;
        reporter_.SoundFailed(*failure);
    }
    // CheckChimes stores this result as its mark, so false makes it try again in the next run of
    // the same second.
    return false;
}

void SoundBank::StopSound(SoundId player) { players_[static_cast<std::size_t>(player)]->Stop(); }

bool SoundBank::Playing(SoundId player) const {
    return players_[static_cast<std::size_t>(player)]->Active();
}
