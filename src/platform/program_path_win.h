// The running program's own executable file.
#pragma once

#include <string>

std::wstring ExecutablePath();
