// The user's settings for the life of the program: the one record, its two
// files in the data folder under the user's documents, and the
// start-with-Windows entry in the registry that follows the record.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "settings/ansi_code_page_win.h"
#include "settings/clock_settings.h"
#include "settings/data_folder_files_win.h"
#include "settings/load_settings.h"
#include "settings/run_key_win.h"
#include "settings/settings_store.h"
#include "settings/startup_entry.h"

class SettingsKeeper {
public:
    // Reads where the start-with-Windows entry stands now.
    SettingsKeeper();

    ClockSettings& Record() { return record_; }
    const ClockSettings& Record() const { return record_; }

    // Finds or creates the data folder. False when the shell has no
    // documents folder for this user; nothing can be read or saved then.
    bool OpenDataFolder();

    // The start-up load: the record from the settings file with defaults
    // and limits, applied as it goes, then the alarms' paths.
    void Load(int32_t screenWidth, int32_t screenHeight, SettingsLoadEffects& effects);

    void SaveSettings();
    void SaveAlarmPaths();
    // The first save of this run that failed, once.
    std::optional<SaveFailure> TakeFailureToTell() { return store_ ? store_->TakeFailureToTell() : std::nullopt; }
    // The registry entry follows the record's StartWithWindows.
    void ApplyStartWithWindows();
    bool StartsWithWindows() const { return startupEntry_.On(); }

private:
    ClockSettings record_;
    RunKeyWin runKey_;
    StartupEntry startupEntry_;
    SystemAnsiCodePage codePage_;
    std::unique_ptr<DataFolderFilesWin> files_;
    std::unique_ptr<SettingsStore> store_;
};
