#include "alarms/sound_bank.h"

#include "assets/embedded_assets.h"

namespace {

// Every image is a 44-byte RIFF/WAVE header followed by its samples.
constexpr std::size_t WaveHeaderBytes = 44;

constexpr WaveFormat Stereo44k{44100, 2, 16};
constexpr WaveFormat Mono8k{8000, 1, 16};

constexpr std::array<SoundInfo, PlayerCount> Table{{
    {Player::HourBeep, "HourBeep", "sounds/beep.wav", Stereo44k, 34116},
    {Player::AlarmRing, "AlarmRing", "sounds/alarm.wav", Stereo44k, 812904},
    {Player::Click, "Click", "sounds/click.wav", Stereo44k, 20244},
    {Player::one, "one", "sounds/one.wav", Mono8k, 16056},
    {Player::two, "two", "sounds/two.wav", Mono8k, 12794},
    {Player::three, "three", "sounds/three.wav", Mono8k, 16726},
    {Player::four, "four", "sounds/four.wav", Mono8k, 16396},
    {Player::five, "five", "sounds/five.wav", Mono8k, 16392},
    {Player::six, "six", "sounds/six.wav", Mono8k, 15030},
    {Player::seven, "seven", "sounds/seven.wav", Mono8k, 20180},
    {Player::eight, "eight", "sounds/eight.wav", Mono8k, 13934},
    {Player::nine, "nine", "sounds/nine.wav", Mono8k, 14160},
    {Player::ten, "ten", "sounds/ten.wav", Mono8k, 16960},
    {Player::eleven, "eleven", "sounds/eleven.wav", Mono8k, 16884},
    {Player::twelve, "twelve", "sounds/twelve.wav", Mono8k, 18080},
    {Player::a13, "a13", "sounds/a13.wav", Mono8k, 18858},
    {Player::a14, "a14", "sounds/a14.wav", Mono8k, 18316},
    {Player::a15, "a15", "sounds/a15.wav", Mono8k, 18710},
    {Player::a16, "a16", "sounds/a16.wav", Mono8k, 17778},
    {Player::a17, "a17", "sounds/a17.wav", Mono8k, 21912},
    {Player::a18, "a18", "sounds/a18.wav", Mono8k, 16948},
    {Player::a19, "a19", "sounds/a19.wav", Mono8k, 16504},
    {Player::a20, "a20", "sounds/a20.wav", Mono8k, 18206},
    {Player::a21, "a21", "sounds/a21.wav", Mono8k, 21280},
    {Player::a22, "a22", "sounds/a22.wav", Mono8k, 20032},
    {Player::a23, "a23", "sounds/a23.wav", Mono8k, 20886},
    {Player::a24, "a24", "sounds/a24.wav", Mono8k, 21490},
}};

std::span<const uint8_t> samplesOf(const SoundInfo& sound) {
    const auto image = FindAsset(sound.asset);
    if (image.size() < WaveHeaderBytes) return {};
    return image.subspan(WaveHeaderBytes);
}

}  // namespace

std::span<const SoundInfo, PlayerCount> SoundTable() { return Table; }

const SoundInfo& SoundOf(Player player) { return Table[static_cast<std::size_t>(player)]; }

SoundBank::SoundBank(WaveOutput& output, SoundFailureReporter& reporter) : reporter_(reporter) {
    for (const SoundInfo& sound : Table)
        players_[static_cast<std::size_t>(sound.player)] =
            std::make_unique<AudioPlayer>(output, sound.format, samplesOf(sound));
}

SoundBank::~SoundBank() = default;

bool SoundBank::StartPlayer(Player player) {
    auto failure = players_[static_cast<std::size_t>(player)]->Start();
    if (!failure) return true;
    lastError_ = std::move(*failure);
    if (!reported_) {
        reported_ = true;
        reporter_.SoundFailed(lastError_);
    }
    return false;
}

bool SoundBank::Playing(Player player) const {
    return players_[static_cast<std::size_t>(player)]->Active();
}
