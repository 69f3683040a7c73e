/*
 * Work done ahead on a std::async thread comes back through the ordinary measuring and drawing
 * calls. The thread fills a list of its own, which coming_ carries over and TakeAnswer moves into
 * answers_, so the two threads share no list. As TakeAnswer collects before any fallback, the
 * thread has finished with renderer_ by the time it is called directly.
 */
#include "gfx/text_ahead.h"

#include <algorithm>
#include <utility>

#include "gfx/text_coverage.h"

TextAhead::~TextAhead() {
    // The thread reaches renderer_ through this, so it must end before the members go.
    if (coming_.valid()) coming_.wait();
}

void TextAhead::Prepare(std::vector<std::string> texts, const FontSpec& font) {
    if (coming_.valid()) coming_.wait();
    answers_.clear();
    coming_ = std::async(std::launch::async, [this, texts = std::move(texts), font] {
        std::vector<Answer> answers;
        const FontSpec large = OversampledFont(font);
        for (const std::string& text : texts) {
            answers.push_back({text, font, renderer_.MeasureWidth(text, font), false, {}});
            if (!text.empty()) answers.push_back({text, large, 0, true, renderer_.Render(text, large)});
        }
        return answers;
    });
}

bool TextAhead::TakeAnswer(std::string_view text, const FontSpec& font, bool rendered, Answer& answer) {
    if (coming_.valid()) answers_ = coming_.get();
    const auto found = std::find_if(answers_.begin(), answers_.end(), [&](const Answer& each) {
        return each.rendered == rendered && each.text == text && each.font == font;
    });
    if (found == answers_.end()) {
        answers_.clear();
        return false;
    }
    answer = std::move(*found);
    // Erased once given, so a text prepared twice can be answered twice.
    answers_.erase(found);
    return true;
}

int TextAhead::MeasureWidth(std::string_view utf8, const FontSpec& font) {
    Answer answer;
    return TakeAnswer(utf8, font, false, answer) ? answer.width : renderer_.MeasureWidth(utf8, font);
}

GreyMask TextAhead::Render(std::string_view utf8, const FontSpec& font) {
    Answer answer;
    return TakeAnswer(utf8, font, true, answer) ? std::move(answer.mask) : renderer_.Render(utf8, font);
}
