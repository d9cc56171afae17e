// Frame cost of a battle-sized scene: 18 cards, 18 cells, two windows, the pointer dragging a card
// across the board; and the cost of instantiating one card-sized template.
#include <benchmark/benchmark.h>

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/Events.h"
#include "engine/Input.h"
#include "engine/Registry.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/Ui.h"

using namespace engine;

namespace {

// Follows the pointer while dragged and glows while it touches a cell.
struct BenchFollower : Behaviour, IBeginDragHandler, IDragHandler, IEndDragHandler {
    // Counts overlaps instead of holding a flag, because a dragged card can touch two cells at
    // once: entering a second cell before leaving the first gives 1, 2, 1, and the glow stays on
    // until the count is back at 0.
    int touching = 0;
    void onBeginDrag(PointerEventData&) override {}
    void onDrag(PointerEventData& e) override {
        const Vec2 p = e.canvasPosition();
        node()->setWorldPosition({p.x, p.y, 0});
    }
    void onEndDrag(PointerEventData&) override {}
    void onTriggerEnter2D(BoxCollider2D*) override { ++touching; }
    void onTriggerExit2D(BoxCollider2D*) override { --touching; }
    void fixedUpdate() override {
        if (auto* a = node()->find("m_animBackLight")->getComponent<Animator>()) {
            const bool on = touching > 0;
            // The animator's own "lighting" flag remembers the last state, so a trigger is set
            // only on the step where touching begins or ends, not on every fixed step.
            if (on != a->getBool("lighting")) {
                a->setTrigger(on ? "light_yellow" : "light_stop");
                a->setBool("lighting", on);
            }
        }
    }
};

// Each benchmark here calls this first, since the templates need the resource root. The static
// flag makes later calls return at once, so the class is registered a single time per process.
void setUp() {
    static bool done = false;
    if (done) return;
    done = true;
    components().add<BenchFollower>("BenchFollower");
    resources().setRoots({std::string(QUORVANE_SOURCE_DIR) + "/tests/fixtures/engine/bench"});
    EngineLog::setEchoToStderr(false);
}

Node* rootCanvas(Engine& eng) {
    Node* canvas = eng.createObject("Canvas");
    canvas->setSize({kReferenceWidth, kReferenceHeight});
    canvas->addComponent<Canvas>();
    return canvas;
}

void BM_InstantiateCard(benchmark::State& state) {
    setUp();
    Engine eng(std::make_shared<ManualClock>());
    Node* canvas = rootCanvas(eng);
    // Loaded once outside the loop, so the timing covers instantiating and destroying but not this
    // load.
    auto t = resources().loadTemplate("UIComponent/BenchCard");
    for (auto _ : state) {
        Node* card = t->instantiate(canvas);
        benchmark::DoNotOptimize(card);
        // Destroying inside the loop keeps the canvas from gaining a card per iteration; its cost
        // is part of the measured time.
        eng.destroyImmediate(card);
    }
    eng.runFrames(1);
}
BENCHMARK(BM_InstantiateCard)->Unit(benchmark::kMicrosecond);

void BM_CloneLiveCard(benchmark::State& state) {
    setUp();
    Engine eng(std::make_shared<ManualClock>());
    Node* canvas = rootCanvas(eng);
    // The source stays alive under the same canvas for the whole run; each pass copies this node
    // and not the template.
    Node* live = instantiate("UIComponent/BenchCard", canvas);
    for (auto _ : state) {
        Node* copy = clone(*live, canvas);
        benchmark::DoNotOptimize(copy);
        eng.destroyImmediate(copy);
    }
    eng.runFrames(1);
}
BENCHMARK(BM_CloneLiveCard)->Unit(benchmark::kMicrosecond);

void BM_BattleFrame(benchmark::State& state) {
    setUp();
    Engine eng(std::make_shared<ManualClock>());
    Node* canvas = rootCanvas(eng);
    Node* board = canvas->createChild("Board");
    for (int i = -3; i <= 3; ++i) {
        // Skipping column 0 leaves six columns of three rows, 18 cells.
        if (i == 0) continue;
        for (int j = -1; j <= 1; ++j) {
            Node* cell = instantiate("GamePrefab/BenchCell", board);
            // The 50 unit shift pulls both halves towards the middle: columns fall at -550, -350,
            // -150, 150, 350 and 550, rows at 270, 0 and -270.
            cell->setAnchoredPosition({i * 200.0 + (i <= 0 ? 50 : -50), j * -270.0});
        }
    }
    std::vector<Node*> cards;
    for (int k = 0; k < 18; ++k) {
        Node* card = instantiate("UIComponent/BenchCard", board);
        // Two rows of nine, x from -800 to 800: cards 0 to 8 at y -470, cards 9 to 17 at y 470.
        card->setAnchoredPosition({-800 + (k % 9) * 200.0, k < 9 ? -470.0 : 470.0});
        cards.push_back(card);
    }
    for (const char* w : {"UIPrefab/BenchWindow", "UIPrefab/BenchWindow"}) {
        Node* win = instantiate(w, canvas);
        win->setLocalScale(0.0);  // hidden windows keep running
    }
    // The last child is the second window, as the board was added first; the first window stays at
    // scale 0.
    canvas->child(canvas->childCount() - 1)->setLocalScale(1.0);
    canvas->child(canvas->childCount() - 1)->setAnchoredPosition({0, 2000});  // shown, off the board
    eng.runFrames(2);
    // drag card 0 back and forth across the board
    Input& in = eng.input();
    // Must match card 0's position, or the press would not land on its centre.
    in.pointerPressCanvas({-800, -470});
    eng.runFrames(1);
    double x = -800;
    double dir = 12;
    for (auto _ : state) {
        x += dir;
        // Turns after overshooting by one step: from -800 in steps of 12, x reaches 712, then
        // comes back down to -812 before rising again.
        if (x > 700 || x < -800) dir = -dir;
        in.pointerMoveCanvas({x, -100 + (x / 10)});
        eng.runFrames(1);
    }
    in.pointerReleaseCanvas({x, 0});
    eng.runFrames(1);
    state.counters["drawn"] = static_cast<double>(collectDrawList(eng).size());
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);

// Best fit and the styled lines of a card description of about 120 characters with bold and coloured
// keywords, as a fitted text asks for them (sizes 40 down to 10).
void BM_BestFitRichText(benchmark::State& state) {
    setUp();
    Engine eng(std::make_shared<ManualClock>());
    Node* label = rootCanvas(eng)->createChild("label");
    label->setSize({420, 160});
    auto* t = label->addComponent<Text>();
    t->bestFit = true;
    t->minSize = 10;
    t->maxSize = 40;
    std::string text;
    for (int i = 0; i < 6; ++i)
        text += "<b>战吼：</b>对一个敌方随从造成<color=#ff2020ff>3点</color>伤害，并使其「冻结」。";
    t->text = text;
    size_t lines = 0;
    for (auto _ : state) {
        const int size = t->effectiveSize();
        // Overwritten on each pass; the last count is reported after the loop.
        lines = t->styledLines(Color::white()).size();
        benchmark::DoNotOptimize(size);
    }
    state.counters["size"] = t->effectiveSize();
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_BestFitRichText)->Unit(benchmark::kMicrosecond);

}  // namespace
