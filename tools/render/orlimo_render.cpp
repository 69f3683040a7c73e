// orlimo_render: draws the clock image for a skin, time, date and options
// into a PNG through the program's own scene code, or all ten skins as one
// contact sheet, at a display scale. Native only; text comes from FreeType.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "face/scene_pictures.h"
#include "face/skins.h"
#include "tools/render/freetype_text.h"
#include "tools/render/png_write.h"
#include "tools/render/render_scene.h"

namespace {

// Turns the command line into one RenderRequest, renders it once and writes the PNG. The loop in
// main starts from the request's defaults and lets each option overwrite its own fields, so the
// last of a repeated option wins. The pictures depend on the display scale, so they are loaded
// only after all options are read. Bad usage leaves through fail with status 2, failures while
// loading, drawing or writing return 1, and success and help return 0.
constexpr const char* Usage =
    "usage: orlimo_render -o OUT.png [--skin 0-9] [--time HH:MM:SS[.mmm]] [--date YYYY-MM-DD]\n"
    "                     [--scale S] [--ampm] [--no-date] [--alarm HH:MM] [--no-second-hand]\n"
    "                     [--before-first-tick] [--font FILE.ttf] [--sheet]\n";

// Ends the process after printing, so the code after a failed check can read the checked value
// without an else.
[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "orlimo_render: %s\n%s", message.c_str(), Usage);
    std::exit(2);
}

// The whole numbers of `text` between the given separators, in order;
// nothing when anything else appears.
std::optional<std::vector<int>> numbersOf(std::string_view text, std::string_view separators) {
    std::vector<int> numbers;
    // -1 means no digit since the start or the last separator, which keeps an empty field apart
    // from a real 0: "10::30" fails at the second colon, while "0:5" gives 0 and 5.
    int current = -1;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            current = (current < 0 ? 0 : current) * 10 + (c - '0');
            // Checked after each digit, so the value cannot grow past 999999 before it is refused
            // and the multiplication cannot overflow.
            if (current > 99999) return std::nullopt;
        } else if (separators.find(c) != std::string_view::npos && current >= 0) {
            numbers.push_back(current);
            current = -1;
        } else {
            return std::nullopt;
        }
    }
    // Empty text or a separator at the end leaves no number open, so "10:08:" is refused.
    if (current < 0) return std::nullopt;
    numbers.push_back(current);
    return numbers;
}

void parseTime(std::string_view text, ClockMoment& moment) {
    const auto n = numbersOf(text, ":.");
    if (!n || n->size() < 3 || n->size() > 4) fail("bad time " + std::string(text));
    const int h = (*n)[0], m = (*n)[1], s = (*n)[2], ms = n->size() == 4 ? (*n)[3] : 0;
    // Upper bounds are enough: a minus sign is no separator here, so numbersOf has already refused
    // it. They also let the casts below keep the value.
    if (h > 23 || m > 59 || s > 59 || ms > 999) fail("time out of range " + std::string(text));
    moment.hour = static_cast<uint16_t>(h);
    moment.minute = static_cast<uint16_t>(m);
    moment.second = static_cast<uint16_t>(s);
    moment.millisecond = static_cast<uint16_t>(ms);
}

void parseDate(std::string_view text, ClockMoment& moment) {
    const auto n = numbersOf(text, "-");
    if (!n || n->size() != 3) fail("bad date " + std::string(text));
    const int y = (*n)[0], m = (*n)[1], d = (*n)[2];
    // The lower bounds matter too: RenderClock uses the month less one as an index into the month
    // names.
    if (y < 1601 || y > 9999 || m < 1 || m > 12 || d < 1 || d > 31) fail("date out of range " + std::string(text));
    moment.year = y;
    moment.month = m;
    moment.day = d;
}

}  // namespace

int main(int argc, char** argv) {
    RenderRequest request;
    std::string output;
    std::string font = LiberationSansBold;
    bool sheet = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the argument after the option and moves i onto it, so the loop's own step then
        // passes over it. Each call consumes one argument, so a branch must call it just once.
        const auto value = [&]() -> std::string_view {
            if (i + 1 >= argc) fail("missing value after " + std::string(arg));
            return argv[++i];
        };
        if (arg == "-o" || arg == "--output") {
            output = value();
        } else if (arg == "--skin") {
            const int skin = std::atoi(std::string(value()).c_str());
            if (skin < 0 || skin >= SkinCount) fail("skin must be 0 to 9");
            request.settings.skinIndex = static_cast<uint8_t>(skin);
        } else if (arg == "--time") {
            parseTime(value(), request.moment);
        } else if (arg == "--date") {
            parseDate(value(), request.moment);
        } else if (arg == "--scale") {
            // As the display settings put it: 1, 1.25, 1.5, 2; 96 DPI times that.
            const double scale = std::atof(std::string(value()).c_str());
            // Written as a negated range so that NaN, for which both comparisons are false, is
            // refused too; text that is not a number reads as 0 and fails as well.
            if (!(scale >= 0.5 && scale <= 4)) fail("scale must be 0.5 to 4");
            // Rounded to whole DPI: 1.25 gives 120.
            request.scale = DisplayScale(static_cast<int>(std::lround(scale * DisplayScale::BaseDpi)));
        } else if (arg == "--ampm") {
            request.settings.showAmPm = 1;
        } else if (arg == "--no-date") {
            request.settings.showDate = 0;
        } else if (arg == "--alarm") {
            const auto n = numbersOf(value(), ":");
            if (!n || n->size() != 2 || (*n)[0] > 23 || (*n)[1] > 59) fail("bad alarm time");
            const int h = (*n)[0], m = (*n)[1];
            request.settings.showAlarm = 1;
            request.settings.recurrent.enabled = 1;
            request.settings.recurrent.hour = static_cast<uint8_t>(h);
            request.settings.recurrent.minute = static_cast<uint8_t>(m);
        } else if (arg == "--no-second-hand") {
            request.settings.showSecondHand = 0;
        } else if (arg == "--before-first-tick") {
            request.beforeFirstTick = true;
        } else if (arg == "--font") {
            font = value();
        } else if (arg == "--sheet") {
            sheet = true;
        } else if (arg == "-h" || arg == "--help") {
            std::fputs(Usage, stdout);
            return 0;
        } else {
            fail("unknown option " + std::string(arg));
        }
    }
    if (output.empty()) fail("no output file");

    try {
        const auto pictures = LoadScenePictures(request.scale);
        if (!pictures) {
            std::fprintf(stderr, "orlimo_render: the built-in pictures do not decode\n");
            return 1;
        }
        FreeTypeRasterizer text(font);
        const Bitmap32 image =
            sheet ? RenderContactSheet(*pictures, text, request) : RenderClock(*pictures, text, request);
        if (!WritePng(image, output)) {
            std::fprintf(stderr, "orlimo_render: cannot write %s\n", output.c_str());
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orlimo_render: %s\n", e.what());
        return 1;
    }
    return 0;
}
