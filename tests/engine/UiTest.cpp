/*
 * Builds small node trees under a root canvas and checks what the engine derives from them: the
 * draw list, raycast hits, wrapped and measured text, click delivery and layout positions. The Ui
 * tests share the fixture's engine and send taps through press and release, while the parsing and
 * line-breaking tests call free functions and need no nodes. Canvas coordinates start at the
 * centre with y upwards, and a world rectangle's x and y are its lower left corner. After a change
 * to a layout, rebuildLayoutImmediate or a frame has to run before positions are read.
 */
#include "EngineFixture.h"

#include <functional>

#include "engine/Controls.h"
#include "engine/EventSystemCore.h"
#include "engine/Layout.h"

using namespace engine;
using namespace enginetest;

namespace {

struct Ui : EngineTest {};

Node* box(Node* parent, const char* name, Vec2 pos, Vec2 size) {
    Node* n = parent->createChild(name);
    n->setSize(size);
    n->setAnchoredPosition(pos);
    // The Image gives the node something to draw and something for a raycast to hit.
    n->addComponent<Image>();
    return n;
}

TEST_F(Ui, DrawOrderFollowsLayersOrdersAndSiblings) {
    Node* canvas = rootCanvas();
    Node* a = box(canvas, "a", {0, 0}, {10, 10});
    Node* b = box(canvas, "b", {0, 0}, {10, 10});
    Node* cards = box(canvas, "cards", {0, 0}, {10, 10});
    auto* cc = cards->addComponent<Canvas>();
    // A canvas that overrides sorting is placed by its layer and order instead of its place among
    // its siblings.
    cc->overrideSorting = true;
    cc->sortingLayer = "MinorChess";
    Node* top = box(canvas, "top", {0, 0}, {10, 10});
    auto* tc = top->addComponent<Canvas>();
    tc->overrideSorting = true;
    tc->sortingLayer = "UI";
    tc->sortingOrder = 3;
    Node* under = box(canvas, "under", {0, 0}, {10, 10});
    auto* uc = under->addComponent<Canvas>();
    uc->overrideSorting = true;
    uc->sortingLayer = "UI";
    // The order counts within a layer: -1 puts this node before "top" with 3, although it comes
    // later in the tree.
    uc->sortingOrder = -1;
    Node* hidden = box(canvas, "hidden", {0, 0}, {10, 10});
    // Zero scale hides the whole subtree, so neither this node nor its child may enter the list.
    hidden->setLocalScale(0.0);
    box(hidden, "below hidden", {0, 0}, {10, 10});
    Node* off = box(canvas, "off", {0, 0}, {10, 10});
    off->setActive(false);

    std::vector<std::string> order;
    for (auto& d : collectDrawList(eng)) order.push_back(d.node->name());
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "cards", "under", "top"}));
    // A raycast answers with the node drawn last at that point. Each box reaches only 5 units from
    // the centre, so (100, 100) hits nothing.
    EXPECT_EQ(raycast(eng, {0, 0}), top);
    EXPECT_EQ(raycast(eng, {100, 100}), nullptr);
    (void)a;
    (void)b;
}

TEST_F(Ui, AnImageCutoutIsItsShownNodesWorldRectangleAndStillHit) {
    Node* canvas = rootCanvas();
    Node* shade = box(canvas, "shade", {0, 0}, {1920, 1080});
    Node* hole = box(canvas, "hole", {100, 50}, {200, 100});
    // The hole has an Image of its own and lies above the shade, so it must not take the hit
    // tested at (150, 0).
    hole->getComponent<Image>()->raycastTarget = false;
    hole->setPivot({0, 1});  // top-left, as the tutorials' rectangles
    shade->getComponent<Image>()->cutout = hole;
    // Collects the list afresh on each call, so every check sees the latest change. The shade is
    // the first child, hence the front item.
    auto item = [&] { return collectDrawList(eng).front(); };
    ASSERT_EQ(item().node, shade);
    EXPECT_TRUE(item().cut);
    EXPECT_EQ(item().hole, (Rect{100, -50, 200, 100}));
    EXPECT_EQ(raycast(eng, {150, 0}), shade);  // only the drawing has the hole
    // The steps run in turn on the same node, so the one that destroys it has to come last.
    for (auto off :
         std::vector<std::function<void()>>{[&] {
                                                hole->setSize({0, 100});
                                            },
                                            [&] { hole->setActive(false); }, [&] { eng.destroy(hole); }}) {
        off();
        EXPECT_FALSE(item().cut);
    }
}

TEST_F(Ui, DrawListRectanglesAreTheNodesWorldRectangles) {
    Node* canvas = rootCanvas();
    Node* w = instantiate("UIPrefab/TestWindow", canvas);
    w->setLocalScale({0.5, 2, 1});
    w->setAnchoredPosition({30, -40});
    Node* card = instantiate("UIComponent/TestCard", w->find("Scroll View/Viewport/Content"));
    card->setLocalScale(1.5);
    // Settles the layout first, so that the list and worldRect are both taken from final
    // positions.
    rebuildLayoutImmediate(w);
    auto list = collectDrawList(eng);
    // Keeps the loop below from passing on a list that is nearly empty.
    ASSERT_GT(list.size(), 10u);
    for (auto& d : list) EXPECT_EQ(d.rect, d.node->worldRect()) << d.node->name();
}

TEST_F(Ui, AWindowBlocksWhatLiesUnderIt) {
    Node* canvas = rootCanvas();
    Node* under = box(canvas, "under", {800, 450}, {100, 100});
    auto* underButton = under->addComponent<Button>();
    int underClicks = 0;
    underButton->onClick.add([&] { ++underClicks; });
    Node* w = instantiate("UIPrefab/TestWindow", canvas);
    ASSERT_NE(w, nullptr);
    w->setLocalScale(0.0);  // hidden: the button under it takes the tap
    eng.runFrames(1);
    // The button covers 750 to 850 by 400 to 500, so this point is inside it.
    press({790, 440});
    release({790, 440});
    EXPECT_EQ(underClicks, 1);
    w->setLocalScale(1.0);  // shown: its blocker and close button lie on top
    press({790, 440});
    release({790, 440});
    EXPECT_EQ(underClicks, 1);
    // Exactly one close also shows that the first tap did not reach the window while its scale was
    // zero.
    EXPECT_EQ(w->getComponent<WindowCloser>()->closes, 1);  // the window's close button was hit
    press({-700, -400});                                    // the full-screen blocker swallows taps elsewhere
    release({-700, -400});
    EXPECT_EQ(underClicks, 1);
    EXPECT_TRUE(eng.events().isPointerOverGameObject());
}

TEST_F(Ui, TextWrapsChineseAndWordsAndFitsBestSize) {
    // Fixed metric: 0.5 × size for ASCII, 1 × size for others.
    EXPECT_EQ(wrapText("一二三四五", 10, 30), (std::vector<std::string>{"一二三", "四五"}));
    // "ab cd" is five characters of 5, exactly 25, and a line may fill its width. The space at the
    // break is dropped.
    EXPECT_EQ(wrapText("ab cd ef", 10, 25), (std::vector<std::string>{"ab cd", "ef"}));
    // Width 0 sets no limit, so only the line feed splits the text.
    EXPECT_EQ(wrapText("line\n二", 10, 0), (std::vector<std::string>{"line", "二"}));
    EXPECT_EQ(stripRichText("<b>强</b><color=#ff0000ff>红</color>"), "强红");
    EXPECT_EQ(decodeUtf8("a强").size(), 2u);
    // A new run starts where the style changes. The inner colour keeps the outer bold, and the
    // unknown tag yields no run of its own.
    auto runs = parseRichText("普通<b>粗<color=#ff000080>红</color></b><u>下", Color::white());
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "普通");
    EXPECT_TRUE(runs[1].bold);
    EXPECT_EQ(runs[2].text, "红");
    EXPECT_TRUE(runs[2].bold);
    EXPECT_NEAR(runs[2].color.a, 128 / 255.0, 1e-9);
    EXPECT_EQ(runs[3].text, "下");  // a tag the text does not know is removed
    EXPECT_EQ(stripRichText("<i>斜</i><size=30>大</size></b>"), "斜大");
    EXPECT_EQ(runs[3].color, Color::white());

    Node* canvas = rootCanvas();
    Node* w = instantiate("UIPrefab/TestWindow", canvas);
    auto* title = w->find("Title")->getComponent<Text>();
    // eight characters in 200 × 60: 25 wide fits one line (1.2 × 25 = 30 high); bigger sizes wrap to
    // two lines until the height no longer allows it
    EXPECT_EQ(title->plainText(), "标题标题标题标题");
    EXPECT_EQ(title->effectiveSize(), 25);
    EXPECT_TRUE(title->fitsAt(25));
    // At 26 the eight characters are 208 wide and wrap, and two lines of 31.2 make 62.4, over the
    // height of 60.
    EXPECT_FALSE(title->fitsAt(26));
    title->bestFit = false;
    // At 50 four characters fill the width, so the text needs two lines of 60 and the box has room
    // for one.
    title->fontSize = 50;
    EXPECT_EQ(title->lines().size(), 1u);  // truncated to what the height shows
}

TEST(RichText, KnownTagsStyleOtherTagsVanishAndStrayBracketsStay) {
    const Color base = Color::white(), green{0, 1, 0, 1};
    // A bracket stays as text when no ">" closes it or when white space, a line break included,
    // stands between the brackets. Other tags vanish, even an unknown one or a closing tag that
    // nothing opened.
    const struct {
        const char* rich;
        const char* plain;
    } cases[] = {
        {"<u>下</u><i>斜</i><size=30>大</size><quad material=1>",
         "下斜大<quad material=1>"},  // a space is no tag
        {"<color>无</color><sprite=3>", "无"},
        {"a < b > c", "a < b > c"},
        {"<3 和 <", "<3 和 <"},
        {"<b未闭合", "<b未闭合"},
        {"<color=#00ff00\n>x", "<color=#00ff00\n>x"},
        {"</b></color>多余", "多余"},
    };
    for (auto& c : cases) EXPECT_EQ(stripRichText(c.rich), c.plain) << c.rich;
    // The bold run inherits the green around it, and the closing colour tag brings back the base
    // colour.
    auto runs = parseRichText("<color=#00ff00>绿<b>粗</b></color>白", base);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].color, green);  // "#rrggbb" is opaque
    EXPECT_TRUE(runs[1].bold);
    EXPECT_EQ(runs[1].color, green);
    EXPECT_EQ(runs[2].color, base);
}

// A closing mark may not start a line and an opening bracket may not end one. In "一二三，四" at width
// 30 three characters fill the line, so 三 moves down to stay with its comma.
TEST(LineBreaking, PunctuationStaysWithItsNeighbours) {
    // Fixed metric at size 10: Chinese characters 10 wide, ASCII 5.
    const struct {
        const char* text;
        double width;
        // In "abcdef." at width 15 "def" would fit, but the full stop would then start a line, so
        // only "de" stays and "f." follows.
        std::vector<std::string> lines;
    } cases[] = {
        {"一二三，四", 30, {"一二", "三，四"}},
        {"一二三。", 30, {"一二", "三。"}},
        {"你好！？", 30, {"你", "好！？"}},          // closers in a row all stay with the character
        {"一二三（四）", 40, {"一二三", "（四）"}},  // the opening bracket moves down with its character
        {"一二「三」》", 40, {"一二", "「三」》"}},
        {"一二、三；四：五", 30, {"一二、", "三；", "四：五"}},
        {"一二《三》", 30, {"一二", "《三》"}},
        {"ab cd, ef", 25, {"ab", "cd,", "ef"}},  // ASCII forms too
        {"a(bc) d", 20, {"a", "(bc)", "d"}},
        {"abcdef.", 15, {"abc", "de", "f."}},  // a word broken between letters keeps its full stop
        {"（，", 5, {"（，"}},  // too narrow for any break: it overflows rather than break the rules
        {"一二三四", 30, {"一二三", "四"}},
    };
    for (auto& c : cases) EXPECT_EQ(wrapText(c.text, 10, c.width), c.lines) << c.text;
    EXPECT_TRUE(isClosingPunctuation(U'」'));
    EXPECT_TRUE(isOpeningBracket(U'《'));
    EXPECT_FALSE(isClosingPunctuation(U'（'));
}

TEST_F(Ui, BoldTextMeasuresWiderSoBestFitAndWrappingAgree) {
    // Fixed metric at size 10: bold adds a tenth of the size to each character.
    auto lines = wrapRuns(parseRichText("一二<b>三</b>四", Color::white()), 10, 40);
    ASSERT_EQ(lines.size(), 2u);  // 10 + 10 + 11 + 10 > 40
    // The style boundary survives wrapping: the first line holds a regular run and a bold one, 31
    // wide together.
    ASSERT_EQ(lines[0].size(), 2u);
    EXPECT_EQ(lines[0][1].text, "三");
    EXPECT_TRUE(lines[0][1].bold);
    EXPECT_EQ(lines[1][0].text, "四");
    // Two bold characters are 11 wide each, and one line is 1.2 times the size high.
    EXPECT_EQ(Text::measure(parseRichText("<b>一二</b>", Color::white()), 10), (Vec2{22, 12}));
    EXPECT_EQ(Text::measure("一二", 10), (Vec2{20, 12}));

    Node* n = rootCanvas()->createChild("label");
    // Room for exactly four regular characters on one line at size 10.
    n->setSize({40, 12});
    auto* t = n->addComponent<Text>();
    t->text = "一二三四";
    EXPECT_TRUE(t->fitsAt(10));
    t->text = "<b>一二三四</b>";
    EXPECT_FALSE(t->fitsAt(10));  // 44 wide: it wraps, and two lines are too high
    t->fontSize = 10;
    t->richText = false;  // the tags are text then, and nothing is bold
    // As plain text "<b>" takes 15 and two characters 20, making 35. A third would reach 45, and
    // the height cuts off the lines after the first.
    EXPECT_EQ(t->lines(), (std::vector<std::string>{"<b>一二"}));
    t->richText = true;
    t->bestFit = true;
    t->minSize = 5;
    t->maxSize = 12;
    EXPECT_EQ(t->effectiveSize(), 9);  // 4 × 9.9 fits in 40
    // The argument is the base colour, used for runs without a colour tag.
    auto styled = t->styledLines(Color::black());
    ASSERT_EQ(styled.size(), 1u);
    EXPECT_TRUE(styled[0][0].bold);
    EXPECT_EQ(styled[0][0].color, Color::black());
}

struct ClickDestroyer : Behaviour, IPointerClickHandler {
    int clicks = 0;
    bool immediate = false;
    void onPointerClick(PointerEventData&) override {
        // Counts first, so that no member is touched after the node has been destroyed.
        ++clicks;
        if (immediate)
            node()->engine()->destroyImmediate(node());
        else
            node()->engine()->destroy(node());
    }
};

TEST_F(Ui, AnObjectMayDestroyItselfFromItsOwnClickHandler) {
    Node* canvas = rootCanvas();
    for (bool immediate : {false, true}) {
        Node* n = box(canvas, "self-destroying", {0, 0}, {100, 100});
        auto* d = n->addComponent<ClickDestroyer>();
        d->immediate = immediate;
        // The raw pointer may not be used once the node is gone, whereas the reference can still
        // be asked whether it lives.
        NodeRef ref(n);
        eng.runFrames(1);
        press({0, 0});
        release({0, 0});
        EXPECT_FALSE(ref.alive()) << immediate;
        eng.runFrames(2);
        // The event system must let go of the node it was hovering, in the deferred case and in
        // the immediate one.
        EXPECT_EQ(eng.events().hovered(), nullptr);
        EXPECT_EQ(count(LogType::Exception), 0);
    }
}

TEST_F(Ui, ButtonsListenersTokensAndInteractable) {
    Node* canvas = rootCanvas();
    Node* n = box(canvas, "button", {0, 0}, {100, 100});
    auto* b = n->addComponent<Button>();
    int a = 0, c = 0;
    // The token names this one listener, so removing it later leaves the other in place.
    const int ta = b->onClick.add([&] { ++a; });
    b->onClick.add([&] { ++c; });
    press({0, 0});
    release({0, 0});
    b->onClick.remove(ta);
    press({0, 0});
    release({0, 0});
    b->interactable = false;
    press({0, 0});
    release({0, 0});
    // The first tap reaches both listeners, the second only the remaining one, and the third none,
    // because the button is no longer interactable.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(c, 2);
}

TEST_F(Ui, LayoutGroupsPlaceChildrenAndRebuildAtOnce) {
    Node* canvas = rootCanvas();
    Node* list = canvas->createChild("list");
    // The height starts at 0 and comes from fitContent, while the width of 200 is kept and handed
    // to the rows.
    list->setSize({200, 0});
    auto* v = list->addComponent<VerticalLayoutGroup>();
    v->spacing = 10;
    v->paddingTop = 5;
    v->fitContent = true;
    v->childControlWidth = true;
    for (int i = 0; i < 3; ++i) list->createChild("row")->setSize({50, 40});
    list->child(1)->setActive(false);  // inactive children take no place
    rebuildLayoutImmediate(list);
    EXPECT_EQ(list->size(), Vec2(200, 5 + 40 + 10 + 40));
    // The list is 95 high around the centre, so its top is at 47.5. After the padding of 5 the
    // first row spans 42.5 down to 2.5.
    EXPECT_EQ(list->child(0)->worldRect(), (Rect{-100, 95.0 / 2 - 5 - 40, 200, 40}));
    EXPECT_EQ(list->child(2)->worldRect().y, 95.0 / 2 - 5 - 40 - 10 - 40);

    Node* grid = canvas->createChild("grid");
    grid->setSize({250, 250});
    auto* g = grid->addComponent<GridLayoutGroup>();
    g->cellSize = {100, 100};
    g->gridSpacing = {10, 10};
    for (int i = 0; i < 3; ++i) grid->createChild("cell");
    eng.runFrames(1);  // groups also rebuild after every frame
    EXPECT_EQ(grid->child(1)->worldRect(), (Rect{-125 + 110, 125 - 100, 100, 100}));
    // Two cells and a gap take 210 of 250, and a third would need 320, so it starts the second
    // row.
    EXPECT_EQ(grid->child(2)->worldRect(), (Rect{-125, 125 - 210, 100, 100}));
}

TEST_F(Ui, HorizontalAndVerticalGroupsAlignAlongAndAcross) {
    Node* canvas = rootCanvas();
    const Vec2 sizes[] = {{50, 20}, {30, 40}, {20, 10}};
    // Takes either group type, gives it the same padding, spacing and children, and leaves the
    // rebuild to the caller.
    auto group = [&](auto* g, const char* name) {
        g->paddingLeft = g->paddingRight = 5;
        g->paddingTop = g->paddingBottom = 3;
        g->spacing = 10;
        g->childAlignment = TextAnchor::MiddleCenter;
        for (Vec2 s : sizes) g->node()->createChild(name)->setSize(s);
        return g->node();
    };
    Node* row = canvas->createChild("row");
    row->setSize({200, 100});
    auto* h = row->addComponent<HorizontalLayoutGroup>();
    group(h, "cell");
    rebuildLayoutImmediate(row);
    // 120 of children and gaps in 190: they start 35 in; each is centred across the 94 high inside.
    EXPECT_EQ(row->child(0)->anchoredPosition(), Vec2(5 + 35 + 25, -50));
    // Positions run from the parent's top left corner to the child's centre: 5 of padding, 35 of
    // free space, 50 and 10 for the first cell and gap, then half of 30.
    EXPECT_EQ(row->child(1)->anchoredPosition(), Vec2(5 + 95 + 15, -50));
    EXPECT_EQ(row->child(2)->anchoredPosition(), Vec2(5 + 135 + 10, -50));
    h->fitContent = true;
    h->childControlHeight = true;
    rebuildLayoutImmediate(row);
    // Fitting changes only the width, the direction the row runs in: 120 of content and 10 of
    // padding.
    EXPECT_EQ(row->size(), Vec2(130, 100));
    // The controlled height is the 100 of the row less 3 of padding on each side.
    EXPECT_EQ(row->child(1)->size(), Vec2(30, 94));
    EXPECT_EQ(row->child(1)->anchoredPosition(), Vec2(5 + 60 + 15, -50));

    Node* column = canvas->createChild("column");
    column->setSize({100, 200});
    auto* v = column->addComponent<VerticalLayoutGroup>();
    group(v, "line");
    // Replaces the centring set by the helper, so it has to come after that call and before the
    // rebuild.
    v->childAlignment = TextAnchor::LowerRight;
    rebuildLayoutImmediate(column);
    // 90 of children and gaps in 194 end at the bottom; each is right-aligned in the 90 wide inside.
    EXPECT_EQ(column->child(0)->anchoredPosition(), Vec2(5 + 40 + 25, -(3 + 104) - 10));
    // The last child ends at 3 + 184 + 10 = 197, which leaves just the bottom padding of 3.
    EXPECT_EQ(column->child(2)->anchoredPosition(), Vec2(5 + 70 + 10, -(3 + 104 + 80) - 5));
}

}  // namespace
