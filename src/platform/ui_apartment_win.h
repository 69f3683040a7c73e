// The user-interface thread's COM apartment, entered when something first
// needs it rather than at start-up: loading COM takes Wine tens of
// milliseconds that the clock's first frame should not wait for.
#pragma once

// Makes the calling thread, the user-interface thread, a single-threaded
// apartment, as the shell's opens, the taskbar list and the file dialogs
// expect; once, for the life of the process. Call before any of them.
void EnterUiApartment();
