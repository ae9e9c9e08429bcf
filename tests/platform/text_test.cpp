/*
 * Lays out sentences in several scripts and checks where lines break, how high they are and
 * whether each character can be drawn. The wrapping test runs through many widths and takes the
 * start of each line from lineStarts; the others look at regional glyph forms and at text that
 * cannot be shown whole.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// The characters that begin the second and later lines.
std::vector<std::string> lineStarts(const std::string& text, const TextLayout& layout) {
    std::vector<std::string> starts;
    const float lineHeight = layout.size().y / static_cast<float>(layout.lineCount());
    for (int line = 1; line < layout.lineCount(); ++line) {
        starts.push_back(text.substr(layout.offsetAt({-1, (static_cast<float>(line) + 0.5F) * lineHeight})));
    }
    return starts;
}

TEST(Text, EveryScriptWrapsWhereItsReadersExpect) {
    const struct {
        std::string language;
        std::string text;
        bool breaksAtSpaces;
    } cases[] = {
        {"ja", "扉には、鍵がかかっている。棚の上を、よく見てみよう。", false},
        {"zh_cn", "门上了锁，打不开。仔细看看，架子上有什么。", false},
        {"zh_tw", "門上了鎖，打不開。仔細看看，架子上有什麼。", false},
        {"ko", "문이 잠겨 있습니다. 선반 위를 자세히 살펴보세요.", true},
        {"ru", "Дверь заперта. Посмотрите на полку ещё раз.", true},
    };
    for (const auto& [language, text, breaksAtSpaces] : cases) {
        // Fourteen widths, from 200 to 395, move the breaks through the sentence.
        for (int width = 200; width < 400; width += 15) {
            SCOPED_TRACE(language + " at " + std::to_string(width));
            const TextLayout layout(text, {.size = 30, .language = language}, static_cast<float>(width));
            EXPECT_GT(layout.lineCount(), 1);
            EXPECT_LE(layout.size().x, width);
            // Each line takes 30 * 1.36 = 40.8, so three lines make 122.4.
            EXPECT_NEAR(layout.size().y, layout.lineCount() * 30 * 1.36, 1);
            EXPECT_EQ(layout.missingGlyphs(), 0);
            EXPECT_FALSE(layout.splitsWord());
            for (const std::string& rest : lineStarts(text, layout)) {
                for (const char* mark : {"、", "。", "，", "."}) EXPECT_FALSE(rest.starts_with(mark)) << rest;
                // Looks at the byte just before the line's start, which must be a space in the
                // languages that break there.
                EXPECT_TRUE(!breaksAtSpaces || text[text.size() - rest.size() - 1] == ' ') << rest;
            }
        }
    }
}

TEST(Text, OneCharacterTakesEachRegionsForm) {
    const auto bone = [](const char* language) {
        // Dereferenced so that the drawn pictures are compared: one code point has a different
        // shape in each region's font.
        return *TextLayout("骨", {.language = language}, 0).render(1).texture;
    };
    EXPECT_NE(bone("ja"), bone("zh_cn"));
    EXPECT_NE(bone("zh_cn"), bone("zh_tw"));
    setTextLanguage("zh_cn");
    EXPECT_EQ(bone(""), bone("zh_cn"));
}

TEST(Text, ReportsWhatCannotBeShown) {
    EXPECT_TRUE(TextLayout("Datenschutzerklärung", {}, 100).splitsWord());
    // A private-use code point, for which no glyph is expected; its neighbours must not be
    // counted.
    EXPECT_EQ(TextLayout("a\U0010FFF0b", {}, 0).missingGlyphs(), 1);
    // This byte never occurs in valid UTF-8, yet it gets a box of its own beside the letter's.
    EXPECT_EQ(TextLayout("a\xFF", {}, 0).characterBoxes().size(), 2);
    EXPECT_FALSE(TextLayout(" ", {}, 0).render(1).texture);
}

}  // namespace
}  // namespace platform
