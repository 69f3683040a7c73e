// A wave output that plays nothing: it keeps every device opened on it with
// what was written, and a test says when a buffer has been played, as the
// output's message would on the real one.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "alarms/wave_output.h"

class FakeWaveOutput : public WaveOutput {
public:
    struct Device {
        WaveFormat format;
        std::vector<std::span<const uint8_t>> writes;
        std::size_t buffersDone = 0;
        bool open = true;
        std::function<void()> bufferDone;
    };

    WaveOpenResult Open(const WaveFormat& format, std::function<void()> bufferDone) override {
        ++openCalls;
        if (openError) return {nullptr, *openError};
        devices.push_back(std::make_shared<Device>(Device{format, {}, 0, true, std::move(bufferDone)}));
        return {std::make_unique<Stream>(*this, devices.back()), {}};
    }

    // The device's oldest buffer not yet reported has been played.
    void FinishBuffer(std::size_t device) {
        auto record = devices.at(device);
        if (!record->open || record->buffersDone == record->writes.size()) return;
        ++record->buffersDone;
        auto done = record->bufferDone;  // the call may close the device
        done();
    }

    std::vector<std::shared_ptr<Device>> OpenDevices() const {
        std::vector<std::shared_ptr<Device>> open;
        for (const auto& device : devices)
            if (device->open) open.push_back(device);
        return open;
    }

    std::optional<std::string> openError;   // every open fails with this text
    std::optional<std::string> writeError;  // every write fails with this text
    std::vector<std::shared_ptr<Device>> devices;
    int openCalls = 0;

private:
    class Stream : public WaveStream {
    public:
        Stream(FakeWaveOutput& output, std::shared_ptr<Device> device)
            : output_(output), device_(std::move(device)) {}
        ~Stream() override { device_->open = false; }
        std::optional<std::string> Write(std::span<const uint8_t> samples) override {
            if (output_.writeError) return output_.writeError;
            device_->writes.push_back(samples);
            return std::nullopt;
        }

    private:
        FakeWaveOutput& output_;
        std::shared_ptr<Device> device_;
    };
};
