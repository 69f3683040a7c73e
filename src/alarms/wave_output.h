// The little the sound players need of a wave output device: open one for a
// format, queue buffers on it, hear when each buffer has been played. The
// Windows side is wave_output_win; tests use a fake.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

// Uncompressed PCM.
struct WaveFormat {
    uint32_t samplesPerSecond = 0;
    uint16_t channels = 0;
    uint16_t bitsPerSample = 0;

    bool operator==(const WaveFormat&) const = default;
};

// One open device. Destroying it closes the device; a buffer still playing
// stops and is not reported done.
class WaveStream {
public:
    virtual ~WaveStream() = default;

    // Queues samples behind those already written. They are played from
    // where they lie, so they must stay valid until the stream is gone.
    // Returns the device's own error text when it refuses them.
    virtual std::optional<std::string> Write(std::span<const uint8_t> samples) = 0;
};

struct WaveOpenResult {
    std::unique_ptr<WaveStream> stream;  // null when the device could not be opened
    std::string error;                   // the device's own text then
};

class WaveOutput {
public:
    virtual ~WaveOutput() = default;

    // Opens the default output for the format. bufferDone is called once for
    // each buffer written, when the device has played it: later, from the
    // program's own message loop, never inside Open or Write. It may destroy
    // the stream.
    virtual WaveOpenResult Open(const WaveFormat& format, std::function<void()> bufferDone) = 0;
};
