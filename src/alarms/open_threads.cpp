#include "alarms/open_threads.h"

#include <system_error>
#include <thread>

void OpenThreads::Start(std::function<void()> work) {
    ++*running_;
    auto run = [running = running_, work = std::move(work)] {
        // Counted down however the work ends.
        struct Done {
            std::atomic<int>& count;
            ~Done() { --count; }
        } done{*running};
        work();
    };
    try {
        std::thread(run).detach();
    } catch (const std::system_error&) {
        // No thread to be had: the work is done here, and the caller waits for it.
        run();
    }
}

bool OpenThreads::WaitForAll(unsigned boundMilliseconds, MessagePump& pump) {
    const uint64_t start = pump.MonotonicMilliseconds();
    while (*running_ > 0) {
        if (pump.Ending() || pump.MonotonicMilliseconds() - start >= boundMilliseconds) return false;
        PumpWait(10, pump);
    }
    return true;
}
