/*
 * Ties the one settings record to its file store and its start-up entry; until OpenDataFolder has
 * succeeded there is no store, and loading and saving do nothing.
 */
#include "settings/settings_keeper_win.h"

#include "platform/program_path_win.h"
#include "platform/wide_text_win.h"
#include "settings/data_folder_win.h"

// runKey_ is declared before startupEntry_, so it is already constructed when passed in here.
SettingsKeeper::SettingsKeeper() : startupEntry_(runKey_, Narrow(ExecutablePath())) {}

bool SettingsKeeper::OpenDataFolder() {
    const auto folder = PrepareDataFolder();
    if (!folder) return false;
    // The store is built from *files_, so this comes first.
    files_ = std::make_unique<DataFolderFilesWin>(*folder);
    store_ = std::make_unique<SettingsStore>(*files_, codePage_);
    return true;
}

void SettingsKeeper::Load(int32_t screenWidth, int32_t screenHeight, SettingsLoadEffects& effects) {
    if (!store_) return;
    LoadSettings(record_, screenWidth, screenHeight, *store_, effects);
    store_->ReadAlarmPaths(record_);
}

void SettingsKeeper::SaveSettings() {
    if (store_) store_->SaveSettings(record_);
}

void SettingsKeeper::SaveAlarmPaths() {
    if (store_) store_->SaveAlarmPaths(record_);
}

void SettingsKeeper::ApplyStartWithWindows() { startupEntry_.Set(record_.startWithWindows != 0); }
