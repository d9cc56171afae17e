#include "engine/sdl/TextLayout.h"

#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

TEST(StyledLines, TheEnginesLinesKeepTheirStylesAcrossBreaks) {
    FixedTextMetrics m;
    const Color base = Color::white(), red{1, 0, 0, 1};
    const char* rich = "word <b>bold</b> 中<color=#ff0000ff>红色</color>字";
    // At size 20 ASCII is 10 wide: the line breaks after "bold", the breaking space is dropped.
    auto lines = wrapText(stripRichText(rich), 20, 100);
    ASSERT_EQ(lines, (std::vector<std::string>{"word bold", "中红色字"}));
    auto r = styleLines(parseRichText(rich, base), lines, 20, m, base);
    ASSERT_EQ(r.lines.size(), 2u);
    ASSERT_EQ(r.lines[0].runs.size(), 2u);
    EXPECT_EQ(r.lines[0].runs[0].run.text, "word ");
    EXPECT_EQ(r.lines[0].runs[1].run.text, "bold");
    EXPECT_TRUE(r.lines[0].runs[1].run.bold);
    EXPECT_DOUBLE_EQ(r.lines[0].runs[1].x, 50);
    EXPECT_DOUBLE_EQ(r.lines[0].width, 98);  // bold characters are 12 wide
    ASSERT_EQ(r.lines[1].runs.size(), 3u);
    EXPECT_EQ(r.lines[1].runs[1].run.text, "红色");
    EXPECT_EQ(r.lines[1].runs[1].run.color, red);
    EXPECT_EQ(r.lines[1].runs[2].run.color, base);
    EXPECT_DOUBLE_EQ(r.lines[1].runs[2].x, 60);
    EXPECT_DOUBLE_EQ(r.lineHeight, 24);
}

TEST(StyledLines, TruncatedAndEmptyLayoutsAndUnknownCharacters) {
    FixedTextMetrics m;
    const Color base = Color::black();
    auto runs = parseRichText("一二<b>三四</b>", base);
    // Only the first line survived truncation.
    auto r = styleLines(runs, {"一二"}, 10, m, base);
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_FALSE(r.lines[0].runs[0].run.bold);
    EXPECT_TRUE(styleLines(runs, {}, 10, m, base).lines.empty());
    // A character no run holds takes the base colour and keeps its width.
    auto odd = styleLines(runs, {"一?"}, 10, m, base);
    ASSERT_EQ(odd.lines[0].runs.size(), 1u);
    EXPECT_DOUBLE_EQ(odd.lines[0].width, 15);
}

TEST(StyledLines, PlacedLinesAreTheEnginesStyledLinesAtBoldWidths) {
    FixedTextMetrics m;
    const Color base = Color::white();
    // Bold characters 11 wide at size 10: the bold one pushes the last character to the next line.
    auto lines = wrapRuns(parseRichText("一<b>二三</b>四<i>五</i>", base), 10, 40);
    auto r = placeLines(lines, 10, m);
    ASSERT_EQ(r.lines.size(), 2u);
    ASSERT_EQ(r.lines[0].runs.size(), 2u);
    EXPECT_DOUBLE_EQ(r.lines[0].runs[1].width, 22);
    EXPECT_DOUBLE_EQ(r.lines[0].width, 32);
    ASSERT_EQ(r.lines[1].runs.size(), 1u);  // the removed tag leaves one run
    EXPECT_EQ(r.lines[1].runs[0].run.text, "四五");
    EXPECT_DOUBLE_EQ(r.lines[1].width, 20);
}

}  // namespace
}  // namespace engine::sdl
