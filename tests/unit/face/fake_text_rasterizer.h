// A text renderer with block glyphs: every character is a solid box half an
// em wide and one em tall, so placement and coverage can be checked by hand.
// Widths can be forced per text (at em 19, scaled with the em).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "gfx/text_rasterizer.h"

class FakeTextRasterizer : public TextRasterizer {
public:
    struct Call {
        std::string text;
        int emPixels;
    };

    std::map<std::string, int> forcedWidths;
    std::vector<Call> measured;
    std::vector<Call> rendered;

    int MeasureWidth(std::string_view text, const FontSpec& font) override {
        measured.push_back({std::string(text), font.emPixels});
        return widthOf(text, font.emPixels);
    }

    GreyMask Render(std::string_view text, const FontSpec& font) override {
        rendered.push_back({std::string(text), font.emPixels});
        GreyMask m;
        m.width = widthOf(text, font.emPixels);
        m.height = font.emPixels;
        m.values.assign(static_cast<size_t>(m.width) * m.height, 255);
        return m;
    }

private:
    int widthOf(std::string_view text, int em) const {
        const auto forced = forcedWidths.find(std::string(text));
        if (forced != forcedWidths.end()) return forced->second * em / 19;
        return static_cast<int>(text.size()) * em / 2;
    }
};
