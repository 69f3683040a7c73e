// Whole-file reads and crash-safe replacement of files in the data folder.
#pragma once

#include <string>

#include "settings/data_folder_files.h"

class DataFolderFilesWin : public DataFolderFiles {
public:
    explicit DataFolderFilesWin(std::wstring folder) : folder_(std::move(folder)) {}

    // Reads while other programs may hold the file open; a sharing
    // violation is tried again for about a second before the file counts
    // as unreadable.
    FileContent Read(std::string_view name) override;

    // Writes a temporary file, flushes it and moves it over the old one, so
    // a crash or a full disk never leaves a cut-short settings file. A file
    // held open by another program is tried again for about half a second.
    ReplaceOutcome Replace(std::string_view name, std::span<const uint8_t> bytes) override;

private:
    std::wstring folder_;
};
