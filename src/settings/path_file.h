// The path file: the alarms' four texts as four CR LF lines. It is written
// in the ANSI code page, or as UTF-8 with a byte-order mark when a text has
// no place in that code page, so a path never comes back mangled.
#pragma once

#include <span>
#include <string>

#include "settings/clock_settings.h"
#include "settings/data_folder_files.h"

inline constexpr char PathFileName[] = "orm.txt";

std::string EncodePathFile(const ClockSettings& settings, const AnsiCodePage& codePage);

// Sets the four texts from the file; missing lines give empty texts and
// lines after the fourth are ignored.
void DecodePathFile(std::span<const uint8_t> bytes, ClockSettings& settings,
                    const AnsiCodePage& codePage);
