#include "engine/sdl/TextLayout.h"

#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

// Fixed metrics: every character is `size` wide (a wide one) or size/2 (a narrow one), lines size tall.
TextMeasure fixedMeasure() {
    return {[](std::string_view s, int size, bool) {
                double w = 0;
                for (size_t i = 0; i < s.size();) {
                    auto c = static_cast<unsigned char>(s[i]);
                    size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
                    w += len == 1 ? size / 2.0 : size;
                    i += len;
                }
                return w;
            },
            [](int size) { return double(size); }};
}

std::vector<std::string> lineTexts(const TextLayoutResult& r) {
    std::vector<std::string> out;
    for (auto& l : r.lines) {
        std::string s;
        for (auto& run : l.runs) s += run.run.text;
        out.push_back(s);
    }
    return out;
}

TEST(RichText, TagsBecomeRunsAndUnknownTagsStayText) {
    auto runs = parseRichText("攻击<b>5</b>点，<color=#ff0000ff>燃烧</color><i>x</i><color=red>y</color>");
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0], (TextRun{"攻击", false, std::nullopt}));
    EXPECT_EQ(runs[1], (TextRun{"5", true, std::nullopt}));
    EXPECT_EQ(runs[2], (TextRun{"点，", false, std::nullopt}));
    EXPECT_EQ(runs[3].text, "燃烧");
    EXPECT_EQ(runs[3].color, (TagColor{255, 0, 0, 255}));
    // Tags that are not understood are shown as written.
    EXPECT_EQ(runs[4], (TextRun{"<i>x</i><color=red>y</color>", false, std::nullopt}));
    EXPECT_EQ(parseRichText("<color=#00ff0080>半")[0].color, (TagColor{0, 255, 0, 128}));
    EXPECT_EQ(parseRichText("a<b")[0].text, "a<b");
}

TEST(TextLayout, ChineseBreaksAnywhereButPunctuationStaysWithItsCharacter) {
    TextBox box{100, 1000, true, true, 1};
    // Size 20: five wide characters per line.
    auto r = layoutText(parseRichText("一二三四五，六七"), 20, box, fixedMeasure());
    // "，" may not begin a line, so "五，" moves down together.
    EXPECT_EQ(lineTexts(r), (std::vector<std::string>{"一二三四", "五，六七"}));
    auto words = layoutText(parseRichText("ab cd efgh\n新行"), 20, TextBox{60, 1000, true, true, 1}, fixedMeasure());
    EXPECT_EQ(lineTexts(words), (std::vector<std::string>{"ab cd", "efgh", "新行"}));
    // A word wider than the box is cut by characters.
    auto long_ = layoutText(parseRichText("abcdefgh"), 20, TextBox{40, 1000, true, true, 1}, fixedMeasure());
    EXPECT_EQ(lineTexts(long_), (std::vector<std::string>{"abcd", "efgh"}));
}

TEST(TextLayout, RunsKeepTheirStyleAcrossALineAndAreTruncatedByHeight) {
    auto r = layoutText(parseRichText("一<b>二三</b>四五六七"), 10, TextBox{30, 25, true, true, 1}, fixedMeasure());
    ASSERT_EQ(r.lines.size(), 2u);  // the third line does not fit 25 units
    EXPECT_FALSE(r.fits);
    ASSERT_EQ(r.lines[0].runs.size(), 2u);
    EXPECT_TRUE(r.lines[0].runs[1].run.bold);
    EXPECT_DOUBLE_EQ(r.lines[0].runs[1].x, 10);
    EXPECT_DOUBLE_EQ(r.lines[0].width, 30);
}

TEST(TextLayout, BestFitTakesTheLargestSizeThatFits) {
    auto runs = parseRichText("一二三四五六七八");
    // 8 characters in 100 by 40: size 20 gives 5 per line, 2 lines = 40 tall: fits.
    EXPECT_EQ(layoutBestFit(runs, 10, 40, TextBox{100, 40, true, true, 1}, fixedMeasure()).size, 20);
    // Without wrapping the single line must fit the width: 100 / 8 = 12.
    EXPECT_EQ(layoutBestFit(runs, 10, 40, TextBox{100, 40, false, true, 1}, fixedMeasure()).size, 12);
    // Nothing fits: the minimum size, truncated.
    auto tiny = layoutBestFit(runs, 30, 40, TextBox{30, 30, true, true, 1}, fixedMeasure());
    EXPECT_EQ(tiny.size, 30);
    EXPECT_FALSE(tiny.fits);
    EXPECT_EQ(tiny.lines.size(), 1u);
}

}  // namespace
}  // namespace engine::sdl
