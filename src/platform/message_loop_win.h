// The program's one message loop, and the way to end it from anywhere.
#pragma once

// Ends the message loop after the current handler returns.
void TerminateApplication();
bool ApplicationTerminated();

// Dispatches every waiting message and returns.
void ProcessMessages();

// Puts what the thread's windows have painted on the screen now, rather
// than when the loop next waits: Wine shows new window pixels when the
// thread looks for a message and finds none. Removes no message.
void ShowPaintedPixels();

// Runs until the application is told to end.
void RunMessageLoop();
