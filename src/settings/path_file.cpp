/*
 * Turns four texts of the settings into a file of four lines and back. The lines carry no names,
 * so the order in textsOf is the file format, and both directions walk it. The file is in the ANSI
 * code page when all four texts fit, otherwise in UTF-8 behind a mark that tells the reader which
 * it is.
 */
#include "settings/path_file.h"

#include <array>
#include <functional>
#include <string_view>

namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

std::array<std::reference_wrapper<const std::string>, 4> textsOf(const ClockSettings& s) {
    return {s.recurrent.soundFile, s.recurrent.alarmAction, s.oneTime.soundFile,
            s.oneTime.alarmAction};
}

// Gives references, so the decoder writes straight into the settings. The order must match the
// overload above.
std::array<std::reference_wrapper<std::string>, 4> textsOf(ClockSettings& s) {
    return {s.recurrent.soundFile, s.recurrent.alarmAction, s.oneTime.soundFile,
            s.oneTime.alarmAction};
}

}  // namespace

std::string EncodePathFile(const ClockSettings& settings, const AnsiCodePage& codePage) {
    std::string ansi;
    bool fitsCodePage = true;
    for (const std::string& text : textsOf(settings)) {
        auto converted = codePage.FromUtf8(text);
        if (!converted) {
            // One text that does not fit drops the lines converted so far, as a file has a single
            // encoding.
            fitsCodePage = false;
            break;
        }
        ansi += *converted + "\r\n";
    }
    // An ANSI file that happened to begin with the mark's three bytes would
    // read back as UTF-8 and lose them.
    if (fitsCodePage && !ansi.starts_with(Utf8Mark)) return ansi;

    std::string utf8(Utf8Mark);
    for (const std::string& text : textsOf(settings)) utf8 += text + "\r\n";
    return utf8;
}

void DecodePathFile(std::span<const uint8_t> bytes, ClockSettings& settings,
                    const AnsiCodePage& codePage) {
    std::string_view rest(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const bool isUtf8 = rest.starts_with(Utf8Mark);
    if (isUtf8) rest.remove_prefix(Utf8Mark.size());

    for (std::string& text : textsOf(settings)) {
        // Cleared before the test for the end, so a file of two lines empties the last two texts
        // instead of keeping old values.
        text.clear();
        if (rest.empty()) continue;
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        // Lines ending in a bare line feed are read as well.
        if (line.ends_with('\r')) line.remove_suffix(1);
        text = isUtf8 ? std::string(line) : codePage.ToUtf8(line);
    }
}
