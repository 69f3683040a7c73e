// Any bytes as orm.txt, ANSI or UTF-8 with the mark, under two code pages:
// Latin-1, which maps every byte, and 7-bit ASCII, which reads any other
// byte as U+FFFD and so loses it, as a code page does with bytes it lacks.
// Decode, encode and decode again gives the same four texts, the file
// written is four CR LF lines, and writing it again gives the same bytes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fakes/memory_files.h"
#include "fuzz_check.h"
#include "settings/path_file.h"

namespace {

class AsciiCodePage : public AnsiCodePage {
public:
    std::optional<std::string> FromUtf8(std::string_view utf8) const override {
        for (char c : utf8)
            if (static_cast<unsigned char>(c) >= 0x80) return std::nullopt;
        return std::string(utf8);
    }
    std::string ToUtf8(std::string_view ansi) const override {
        std::string out;
        for (char c : ansi) out += static_cast<unsigned char>(c) < 0x80 ? std::string(1, c) : "\xEF\xBF\xBD";
        return out;
    }
};

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

std::array<std::string, 4> textsOf(const ClockSettings& s) {
    return {s.recurrent.soundFile, s.recurrent.alarmAction, s.oneTime.soundFile, s.oneTime.alarmAction};
}

std::span<const uint8_t> bytesOf(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

void checkRoundTrip(std::span<const uint8_t> file, const AnsiCodePage& codePage) {
    // The reader sets all four texts, whatever the record held.
    ClockSettings decoded;
    decoded.recurrent.soundFile = decoded.oneTime.alarmAction = "left over";
    DecodePathFile(file, decoded, codePage);
    for (const std::string& text : textsOf(decoded)) FUZZ_CHECK(text.find('\n') == std::string::npos);
    if (file.empty()) {
        for (const std::string& text : textsOf(decoded)) FUZZ_CHECK(text.empty());
    }

    const std::string written = EncodePathFile(decoded, codePage);
    std::string_view lines = written;
    if (lines.starts_with(Utf8Mark)) lines.remove_prefix(Utf8Mark.size());
    std::size_t lineCount = 0;
    for (std::size_t at = lines.find('\n'); at != std::string_view::npos; at = lines.find('\n', at + 1)) {
        FUZZ_CHECK(at > 0 && lines[at - 1] == '\r');
        ++lineCount;
    }
    FUZZ_CHECK(lineCount == 4 && lines.ends_with("\r\n"));

    ClockSettings reread;
    DecodePathFile(bytesOf(written), reread, codePage);
    FUZZ_CHECK(textsOf(reread) == textsOf(decoded));
    FUZZ_CHECK(EncodePathFile(reread, codePage) == written);

    // Texts that all fit the code page are written in it, unless the ANSI
    // form would begin with the mark's own bytes.
    std::string ansi;
    bool fits = true;
    for (const std::string& text : textsOf(decoded)) {
        const auto converted = codePage.FromUtf8(text);
        fits = fits && converted.has_value();
        if (converted) ansi += *converted + "\r\n";
    }
    FUZZ_CHECK(written.starts_with(Utf8Mark) == (!fits || ansi.starts_with(Utf8Mark)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> file(data, size);
    checkRoundTrip(file, Latin1CodePage());
    checkRoundTrip(file, AsciiCodePage());
    return 0;
}
