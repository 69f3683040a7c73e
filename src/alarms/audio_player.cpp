#include "alarms/audio_player.h"

namespace {

// Time a device may lag behind the sound's own length before it counts as
// stuck: more than any scheduling delay of a loaded machine.
constexpr uint64_t StuckGraceMs = 5000;

}  // namespace

AudioPlayer::AudioPlayer(WaveOutput& output, WaveFormat format, std::span<const uint8_t> samples,
                         MonotonicClock clock)
    : output_(output), format_(format), samples_(samples), clock_(std::move(clock)) {}

std::optional<std::string> AudioPlayer::Start() {
    if (stream_ && !Stuck()) return std::nullopt;
    stream_.reset();
    WaveOpenResult opened = output_.Open(format_, [this] { BufferDone(); });
    if (!opened.stream) return opened.error;
    if (auto refused = opened.stream->Write(samples_)) return refused;  // the stream closes here
    stream_ = std::move(opened.stream);
    startedAt_ = clock_();
    return std::nullopt;
}

bool AudioPlayer::Stuck() const {
    const uint64_t bytesPerSecond =
        uint64_t{format_.samplesPerSecond} * format_.channels * format_.bitsPerSample / 8;
    const uint64_t lengthMs = bytesPerSecond ? samples_.size() * 1000 / bytesPerSecond : 0;
    return clock_() - startedAt_ > lengthMs + StuckGraceMs;
}

// The whole sound is one buffer, so its report means the sound is over.
void AudioPlayer::BufferDone() { stream_.reset(); }
