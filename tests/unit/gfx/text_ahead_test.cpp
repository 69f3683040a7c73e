// Texts drawn ahead: answered from the thread that drew them, once each,
// the same as the renderer's own answers; anything else goes straight on.
#include "gfx/text_ahead.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "gfx/text_coverage.h"

namespace {

// Answers that depend on the text and the font, and a note of which thread
// asked for what.
class NotingRenderer : public TextRasterizer {
public:
    int MeasureWidth(std::string_view text, const FontSpec& font) override {
        note("width " + std::string(text));
        return static_cast<int>(text.size()) * font.emPixels;
    }
    GreyMask Render(std::string_view text, const FontSpec& font) override {
        note("render " + std::string(text) + " " + std::to_string(font.emPixels));
        GreyMask mask;
        mask.width = static_cast<int>(text.size());
        mask.height = 1;
        mask.left = -font.emPixels;
        for (char c : text) mask.values.push_back(static_cast<uint8_t>(c));
        return mask;
    }

    // What the asking thread had drawn itself since the last look.
    std::vector<std::string> TakeAskersOwn() {
        std::lock_guard lock(mutex_);
        return std::exchange(askersOwn_, {});
    }

    std::thread::id asker = std::this_thread::get_id();

private:
    void note(std::string call) {
        std::lock_guard lock(mutex_);
        if (std::this_thread::get_id() == asker) askersOwn_.push_back(std::move(call));
    }
    std::mutex mutex_;
    std::vector<std::string> askersOwn_;
};

const FontSpec Panel{.family = "Arial", .bold = true, .emPixels = 19};

void expectSameMask(const GreyMask& a, const GreyMask& b) {
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.left, b.left);
    EXPECT_EQ(a.values, b.values);
}

TEST(TextAhead, PreparedTextsAreAnsweredOnceFromTheThread) {
    NotingRenderer renderer;
    TextAhead text(renderer);
    text.Prepare({"December 17", "Thursday", ""}, Panel);

    EXPECT_EQ(text.MeasureWidth("Thursday", Panel), 8 * 19);
    expectSameMask(text.Render("Thursday", OversampledFont(Panel)),
                   renderer.Render("Thursday", OversampledFont(Panel)));
    EXPECT_EQ(text.MeasureWidth("December 17", Panel), 11 * 19);
    EXPECT_EQ(text.MeasureWidth("", Panel), 0);
    expectSameMask(text.Render("December 17", OversampledFont(Panel)),
                   renderer.Render("December 17", OversampledFont(Panel)));
    EXPECT_EQ(renderer.TakeAskersOwn(),
              (std::vector<std::string>{"render Thursday 304", "render December 17 304"}));  // the comparisons'

    // Given once: asked again, the renderer draws it here.
    EXPECT_EQ(text.MeasureWidth("Thursday", Panel), 8 * 19);
    EXPECT_EQ(renderer.TakeAskersOwn(), std::vector<std::string>{"width Thursday"});
}

TEST(TextAhead, AQuestionTheAnswersDoNotHoldDropsThem) {
    NotingRenderer renderer;
    TextAhead text(renderer);
    text.Prepare({"AM", "Friday"}, Panel);
    FontSpec larger = Panel;
    larger.emPixels = 38;  // the display's scale changed before the panel was drawn

    EXPECT_EQ(text.MeasureWidth("AM", larger), 2 * 38);
    EXPECT_EQ(text.MeasureWidth("Friday", Panel), 6 * 19);
    EXPECT_EQ(renderer.TakeAskersOwn(), (std::vector<std::string>{"width AM", "width Friday"}));

    // A new preparation replaces answers never asked for.
    text.Prepare({"PM"}, Panel);
    text.Prepare({"Saturday"}, Panel);
    EXPECT_EQ(text.MeasureWidth("Saturday", Panel), 8 * 19);
    EXPECT_EQ(text.MeasureWidth("PM", Panel), 2 * 19);
    EXPECT_EQ(renderer.TakeAskersOwn(), std::vector<std::string>{"width PM"});
}

}  // namespace
