#include "alarms/wave_output_win.h"

#include <mmsystem.h>

#include <atomic>
#include <deque>
#include <string>

#include "alarms/sound_messages_win.h"
#include "platform/wide_text_win.h"

namespace {

// Where the driver's thread posts its reports. The driver may call back on
// a thread of its own, where nothing but posting is allowed.
std::atomic<HWND> reportWindow{nullptr};

void CALLBACK waveOutReport(HWAVEOUT, UINT message, DWORD_PTR streamId, DWORD_PTR, DWORD_PTR) {
    if (message != WOM_DONE) return;
    if (HWND window = reportWindow.load()) PostMessageW(window, WaveBufferDoneMessage, streamId, 0);
}

std::string errorText(MMRESULT code) {
    wchar_t text[MAXERRORLENGTH] = {};
    if (waveOutGetErrorTextW(code, text, MAXERRORLENGTH) == MMSYSERR_NOERROR && text[0])
        return Narrow(text);
    return "wave output error " + std::to_string(code);
}

}  // namespace

class WaveOutputWin::Stream : public WaveStream {
public:
    Stream(WaveOutputWin& output, DWORD_PTR id, HWAVEOUT device, std::function<void()> bufferDone)
        : output_(output), id_(id), device_(device), bufferDone_(std::move(bufferDone)) {
        output_.streams_[id_] = this;
    }

    ~Stream() override {
        output_.streams_.erase(id_);
        waveOutReset(device_);  // marks every queued buffer done so it can be let go
        for (WAVEHDR& header : headers_) waveOutUnprepareHeader(device_, &header, sizeof(header));
        waveOutClose(device_);
    }

    std::optional<std::string> Write(std::span<const uint8_t> samples) override {
        WAVEHDR& header = headers_.emplace_back();
        // The device only reads the samples; they stay in the program's read-only data.
        header.lpData = reinterpret_cast<LPSTR>(const_cast<uint8_t*>(samples.data()));
        header.dwBufferLength = static_cast<DWORD>(samples.size());
        MMRESULT result = waveOutPrepareHeader(device_, &header, sizeof(header));
        if (result == MMSYSERR_NOERROR) {
            result = waveOutWrite(device_, &header, sizeof(header));
            if (result == MMSYSERR_NOERROR) return std::nullopt;
            waveOutUnprepareHeader(device_, &header, sizeof(header));
        }
        headers_.pop_back();
        return errorText(result);
    }

    void BufferDone() {
        auto done = bufferDone_;  // the call may destroy this stream
        done();
    }

private:
    WaveOutputWin& output_;
    DWORD_PTR id_;
    HWAVEOUT device_;
    std::function<void()> bufferDone_;
    std::deque<WAVEHDR> headers_;  // stable addresses while the device holds them
};

WaveOutputWin::WaveOutputWin()
    : window_([this](UINT message, WPARAM wParam, LPARAM) {
          if (message == WaveBufferDoneMessage) BufferDone(wParam);
      }) {
    reportWindow.store(window_.Handle());
}

WaveOutputWin::~WaveOutputWin() { reportWindow.store(nullptr); }

WaveOpenResult WaveOutputWin::Open(const WaveFormat& format, std::function<void()> bufferDone) {
    WAVEFORMATEX wave{};
    wave.wFormatTag = WAVE_FORMAT_PCM;
    wave.nChannels = format.channels;
    wave.nSamplesPerSec = format.samplesPerSecond;
    wave.wBitsPerSample = format.bitsPerSample;
    wave.nBlockAlign = static_cast<WORD>(format.channels * format.bitsPerSample / 8);
    wave.nAvgBytesPerSec = format.samplesPerSecond * wave.nBlockAlign;

    const DWORD_PTR id = nextId_++;
    HWAVEOUT device = nullptr;
    const MMRESULT result = waveOutOpen(&device, WAVE_MAPPER, &wave,
                                        reinterpret_cast<DWORD_PTR>(&waveOutReport), id, CALLBACK_FUNCTION);
    if (result != MMSYSERR_NOERROR) return {nullptr, errorText(result)};
    return {std::make_unique<Stream>(*this, id, device, std::move(bufferDone)), {}};
}

// A report for a stream already closed (a sound stopped at exit) finds nothing.
void WaveOutputWin::BufferDone(DWORD_PTR streamId) {
    auto found = streams_.find(streamId);
    if (found != streams_.end()) found->second->BufferDone();
}
