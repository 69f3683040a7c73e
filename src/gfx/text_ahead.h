// A text renderer that can be told what will soon be asked of it: those
// texts are measured and drawn on a thread of their own, and each answer is
// then given once from there. Everything else goes to the renderer
// underneath, which must allow calls from another thread (never two at once).
#pragma once

#include <future>
#include <string>
#include <vector>

#include "gfx/text_rasterizer.h"

class TextAhead : public TextRasterizer {
public:
    explicit TextAhead(TextRasterizer& renderer) : renderer_(renderer) {}
    ~TextAhead() override;
    TextAhead(const TextAhead&) = delete;
    TextAhead& operator=(const TextAhead&) = delete;

    // Starts measuring each text in `font` and drawing it at the font's
    // oversampled size, as anti-aliased text asks for them. Answers of an
    // earlier call that were never asked for are dropped.
    void Prepare(std::vector<std::string> texts, const FontSpec& font);

    int MeasureWidth(std::string_view utf8, const FontSpec& font) override;
    GreyMask Render(std::string_view utf8, const FontSpec& font) override;

private:
    struct Answer {
        std::string text;
        FontSpec font;
        int width = 0;
        bool rendered = false;  // the mask, not the width
        GreyMask mask;
    };

    // Waits for the thread's answers, if any are on their way, then takes
    // the one asked for. Any question the answers do not hold drops them
    // all: the texts they were made for are not coming.
    bool TakeAnswer(std::string_view text, const FontSpec& font, bool rendered, Answer& answer);

    TextRasterizer& renderer_;
    std::future<std::vector<Answer>> coming_;
    std::vector<Answer> answers_;
};
