// One built-in sound and the device it plays on while it plays. Playing
// opens the default output, hands it the whole sound at once, and closes
// the output when the sound is done, so each start plays it from the top.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "alarms/wave_output.h"

// Milliseconds from any fixed start, never going back.
using MonotonicClock = std::function<uint64_t()>;

class AudioPlayer {
public:
    // samples must outlive the player.
    AudioPlayer(WaveOutput& output, WaveFormat format, std::span<const uint8_t> samples,
                MonotonicClock clock);
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    // Returns at once with the sound playing on. A player already playing
    // ignores the start and reports no failure, unless its device has gone
    // well past the sound's length without reporting it done: a stuck
    // device would keep the sound silent for the rest of the run, so it is
    // closed and the sound starts afresh. On failure the player stays
    // inactive and the device's own error text is returned.
    std::optional<std::string> Start();

    // Stops the sound where it is and closes its device; nothing when idle.
    void Stop() { stream_.reset(); }

    bool Active() const { return stream_ != nullptr; }

private:
    void BufferDone();
    bool Stuck() const;

    WaveOutput& output_;
    WaveFormat format_;
    std::span<const uint8_t> samples_;
    MonotonicClock clock_;
    std::unique_ptr<WaveStream> stream_;
    uint64_t startedAt_ = 0;
};
