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
    EXPECT_DOUBLE_EQ(r.lines[0].width, 90);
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

}  // namespace
}  // namespace engine::sdl
