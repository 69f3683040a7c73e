// The default wave output of Windows (the wave mapper) behind WaveOutput.
// Every stream is a device handle of its own, so sounds play together; the
// samples are played from where they lie in memory.
#pragma once

#include <windows.h>

#include <map>

#include "alarms/wave_output.h"
#include "platform/message_only_window_win.h"

// One per program. Reports of played buffers arrive as messages to its own
// window, so bufferDone runs on the thread that created it.
class WaveOutputWin : public WaveOutput {
public:
    WaveOutputWin();
    ~WaveOutputWin() override;

    WaveOpenResult Open(const WaveFormat& format, std::function<void()> bufferDone) override;

private:
    class Stream;

    void BufferDone(DWORD_PTR streamId);

    std::map<DWORD_PTR, Stream*> streams_;  // the open ones, by an id never reused
    DWORD_PTR nextId_ = 1;
    MessageOnlyWindow window_;
};
