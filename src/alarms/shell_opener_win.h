// Opens an alarm's files with the shell on a thread of their own, so a slow
// open (a path on a network share that does not answer) stops neither the
// tick nor the other alarm; a power action waits a few seconds at most for
// them. Failed opens come back to the user-interface thread.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

#include "alarms/alarm_scheduler.h"
#include "alarms/open_threads.h"
#include "platform/message_only_window_win.h"

class ShellOpener {
public:
    // failed runs on the thread that creates the opener, once for each
    // failed open, from the message loop.
    explicit ShellOpener(std::function<void(ShellOpenPurpose)> failed);

    // The window that owns what the shell opens.
    void SetOwner(HWND owner) { owner_ = owner; }

    // Returns at once. A new thread makes the opens in their order. It owns
    // its copy of everything it needs and is never waited for, so an open
    // still running at exit neither holds the exit up nor outlives anything
    // it uses; its failures then go nowhere.
    void Open(std::vector<ShellOpenRequest> opens);

    // Returns once every open handed over has been made, or after a few
    // seconds, dispatching messages meanwhile.
    void WaitUntilMade(MessagePump& pump);

private:
    std::function<void(ShellOpenPurpose)> failed_;
    HWND owner_ = nullptr;
    MessageOnlyWindow window_;
    OpenThreads threads_;
};
