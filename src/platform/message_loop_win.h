// The program's one message loop, and the way to end it from anywhere.
#pragma once

// Ends the message loop after the current handler returns.
void TerminateApplication();
bool ApplicationTerminated();

// Dispatches every waiting message and returns.
void ProcessMessages();

// Runs until the application is told to end.
void RunMessageLoop();
