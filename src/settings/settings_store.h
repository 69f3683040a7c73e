// Reads and writes the two settings files in the data folder.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "settings/clock_settings.h"
#include "settings/data_folder_files.h"

// A save that could not be made: which file, and why.
struct SaveFailure {
    std::string fileName;
    ReplaceOutcome reason = ReplaceOutcome::Failed;
};

// What the user reads about it (in the tray icon's balloon).
std::string SaveFailureNotice(const SaveFailure& failure);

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

    // A content that could not be written (another program holding the
    // file, a full disk) is kept and written at the next save of either
    // file, the one at exit included, unless a newer one replaces it first.
    bool SavePending() const { return !pending_.empty(); }
    // The first failed save of this run, once: the user is told once per run.
    std::optional<SaveFailure> TakeFailureToTell();

private:
    // A file that exists but could not be read holds the user's settings
    // that this run never saw: no save of this run replaces it.
    FileContent ReadFile(std::string_view name);
    void ReplaceFile(std::string_view name, std::span<const uint8_t> bytes);
    void WritePending();

    DataFolderFiles& files_;
    const AnsiCodePage& codePage_;
    std::set<std::string, std::less<>> kept_;
    std::map<std::string, std::vector<uint8_t>, std::less<>> pending_;
    std::optional<SaveFailure> failureToTell_;
    bool told_ = false;
};
