#include "alarms/audio_player.h"

AudioPlayer::AudioPlayer(WaveOutput& output, WaveFormat format, std::span<const uint8_t> samples)
    : output_(output), format_(format), samples_(samples) {}

std::optional<std::string> AudioPlayer::Start() {
    if (stream_) return std::nullopt;
    WaveOpenResult opened = output_.Open(format_, [this] { bufferDone(); });
    if (!opened.stream) return opened.error;
    if (auto refused = opened.stream->Write(samples_)) return refused;  // the stream closes here
    stream_ = std::move(opened.stream);
    return std::nullopt;
}

// The whole sound is one buffer, so its report means the sound is over.
void AudioPlayer::bufferDone() { stream_.reset(); }
