// In-memory stand-ins for the data folder and the ANSI code page.
#pragma once

#include <map>
#include <set>
#include <string>

#include "settings/data_folder_files.h"

class MemoryFiles : public DataFolderFiles {
public:
    FileContent Read(std::string_view name) override {
        auto found = files.find(std::string(name));
        if (found == files.end()) return {FileContent::State::Missing, {}};
        if (unreadable.contains(found->first)) return {FileContent::State::Unreadable, {}};
        return {FileContent::State::Read, found->second};
    }
    ReplaceOutcome Replace(std::string_view name, std::span<const uint8_t> bytes) override {
        if (const auto held = blocked.find(std::string(name)); held != blocked.end()) return held->second;
        files[std::string(name)].assign(bytes.begin(), bytes.end());
        ++writes;
        return ReplaceOutcome::Replaced;
    }
    void Put(const std::string& name, const std::string& text) {
        files[name].assign(text.begin(), text.end());
    }
    std::string Text(const std::string& name) const {
        const auto& bytes = files.at(name);
        return {bytes.begin(), bytes.end()};
    }

    std::map<std::string, std::vector<uint8_t>> files;
    std::set<std::string> unreadable;  // present, but held by another program
    std::map<std::string, ReplaceOutcome> blocked;  // a replace fails, for this reason
    int writes = 0;
};

// Latin-1 as the "ANSI" code page: code points below 256 are one byte each.
class Latin1CodePage : public AnsiCodePage {
public:
    std::optional<std::string> FromUtf8(std::string_view utf8) const override {
        std::string out;
        for (std::size_t i = 0; i < utf8.size(); ++i) {
            const auto c = static_cast<unsigned char>(utf8[i]);
            // Lead bytes C0 and C1 would spell ASCII overlong; like Windows,
            // the code page refuses them.
            if (c < 0x80) {
                out += static_cast<char>(c);
            } else if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size() &&
                       (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80) {
                out += static_cast<char>(((c & 0x1F) << 6) | (utf8[++i] & 0x3F));
            } else {
                return std::nullopt;
            }
        }
        return out;
    }
    std::string ToUtf8(std::string_view ansi) const override {
        std::string out;
        for (char ch : ansi) {
            const auto c = static_cast<unsigned char>(ch);
            if (c < 0x80) {
                out += static_cast<char>(c);
            } else {
                out += static_cast<char>(0xC0 | (c >> 6));
                out += static_cast<char>(0x80 | (c & 0x3F));
            }
        }
        return out;
    }
};
