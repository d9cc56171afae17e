#include "engine/sdl/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/Ui.h"

namespace engine::sdl {
namespace {

std::string joined(const std::vector<TextRun>& runs) {
    std::string s;
    for (auto& r : runs) s += r.text;
    return s;
}

TEST(RichText, RunsCarryBoldAndColourAndTheirTextIsTheEnginesPlainText) {
    const std::string samples[] = {
        "攻击<b>5</b>点，<color=#ff0000ff>燃烧</color>",
        "<i>斜</i><size=30>大</size><color=red>无效颜色</color>",
        "a<b", "</b></color>多余的结束", "<color=#00ff00><b>绿</b></color>", "<unknown>标签",
    };
    for (auto& s : samples) EXPECT_EQ(joined(parseRichText(s)), stripRichText(s)) << s;

    auto runs = parseRichText("攻击<b>5</b>点，<color=#ff0000ff>燃烧</color>");
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0], (TextRun{"攻击", false, std::nullopt}));
    EXPECT_EQ(runs[1], (TextRun{"5", true, std::nullopt}));
    EXPECT_EQ(runs[3].color, (TagColor{255, 0, 0, 255}));
    EXPECT_EQ(parseRichText("<color=#00ff0080>半")[0].color, (TagColor{0, 255, 0, 128}));
    // A colour that does not parse keeps the one around it.
    auto nested = parseRichText("<color=#0000ffff>蓝<color=red>仍蓝</color>蓝</color>白");
    ASSERT_EQ(nested.size(), 2u);
    EXPECT_EQ(nested[0].text, "蓝仍蓝蓝");
    EXPECT_EQ(nested[1].color, std::nullopt);
}

TEST(StyledLines, TheEnginesLinesKeepTheirStylesAcrossBreaks) {
    FixedTextMetrics m;
    auto runs = parseRichText("word <b>bold</b> 中<color=#ff0000ff>红色</color>字");
    // At size 20 ASCII is 10 wide: "word " breaks after "word", the space is dropped.
    auto lines = wrapText(stripRichText("word <b>bold</b> 中<color=#ff0000ff>红色</color>字"), 20, 100);
    ASSERT_EQ(lines, (std::vector<std::string>{"word bold", "中红色字"}));
    auto r = styleLines(runs, lines, 20, m);
    ASSERT_EQ(r.lines.size(), 2u);
    ASSERT_EQ(r.lines[0].runs.size(), 2u);
    EXPECT_EQ(r.lines[0].runs[0].run.text, "word ");
    EXPECT_EQ(r.lines[0].runs[1].run, (TextRun{"bold", true, std::nullopt}));
    EXPECT_DOUBLE_EQ(r.lines[0].runs[1].x, 50);
    EXPECT_DOUBLE_EQ(r.lines[0].width, 90);
    ASSERT_EQ(r.lines[1].runs.size(), 3u);
    EXPECT_EQ(r.lines[1].runs[1].run.text, "红色");
    EXPECT_EQ(r.lines[1].runs[1].run.color, (TagColor{255, 0, 0, 255}));
    EXPECT_DOUBLE_EQ(r.lines[1].runs[2].x, 60);
    EXPECT_DOUBLE_EQ(r.lineHeight, 24);
}

}  // namespace
}  // namespace engine::sdl
