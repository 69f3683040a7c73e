// The system's ANSI code page through MultiByteToWideChar and back.
#pragma once

#include "settings/data_folder_files.h"

class SystemAnsiCodePage : public AnsiCodePage {
public:
    std::optional<std::string> FromUtf8(std::string_view utf8) const override;
    std::string ToUtf8(std::string_view ansi) const override;
};
