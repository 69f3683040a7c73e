// Reads and writes the two settings files in the data folder.
#pragma once

#include <functional>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "settings/clock_settings.h"
#include "settings/data_folder_files.h"

class SettingsStore {
public:
    SettingsStore(DataFolderFiles& files, const AnsiCodePage& codePage)
        : files_(files), codePage_(codePage) {}

    // Fills every stored field from the settings file, or none: returns
    // false when the file is missing, cannot be read or has the wrong size.
    bool ReadSettings(ClockSettings& settings);

    // Writes the settings file.
    void SaveSettings(const ClockSettings& settings);

    // Writes the path file.
    void SaveAlarmPaths(const ClockSettings& settings);

    // Sets the four texts from the path file; empty when it is missing.
    void ReadAlarmPaths(ClockSettings& settings);

private:
    // A file that exists but could not be read holds the user's settings
    // that this run never saw: no save of this run replaces it.
    FileContent read(std::string_view name);
    void replace(std::string_view name, std::span<const uint8_t> bytes);

    DataFolderFiles& files_;
    const AnsiCodePage& codePage_;
    std::set<std::string, std::less<>> kept_;
};
