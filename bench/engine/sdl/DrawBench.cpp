// Frame time of a full window at 1280 by 720 under the offscreen driver, drawing included: a
// full-screen background, 24 card tiles from a template (picture, rarity frame, name, numbers) and a
// panel of wrapped rich text, with the generated pictures of the build.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "DrawnFrame.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/Ui.h"

namespace {

using namespace engine;

Node* box(Node* parent, const std::string& name, Rect r) {
    Node* n = parent->createChild(name);
    n->setSize({r.w, r.h});
    n->setAnchoredPosition({r.x + r.w / 2, r.y + r.h / 2});
    return n;
}

Text* text(Node* parent, const std::string& name, Rect r, const std::string& s, int size) {
    auto* t = box(parent, name, r)->addComponent<Text>();
    t->text = s;
    t->fontSize = size;
    t->alignment = TextAnchor::MiddleCenter;
    return t;
}

// A deck editor's worth of card tiles from a template, a background and a panel of rich text.
Node* buildWindow(Engine& e) {
    resources().setRoots({std::string(QUORVANE_SOURCE_DIR) + "/bench/engine/sdl/fixtures",
                          std::string(QUORVANE_PACKAGE_DIR) + "/assets"});
    Node* root = e.createObject("Canvas");
    root->setSize({1920, 1080});
    root->addComponent<Canvas>();
    auto* bg = box(root, "Background", {-960, -540, 1920, 1080})->addComponent<Image>();
    bg->setSprite("Image/Views/qingyaocheng1");
    for (int i = 0; i < 24; ++i) {
        Node* tile = instantiate("UIComponent/BenchTile", root);
        if (!tile) return root;
        tile->setAnchoredPosition({-840 + (i % 8) * 170.0, 380 - (i / 8) * 260.0});
        tile->setLocalScale(1);
    }
    auto* panel = box(root, "Panel", {460, -500, 460, 1000})->addComponent<Image>();
    panel->color = {0, 0, 0, 0.6};
    auto* desc = text(panel->node(), "desc", {-220, -480, 440, 960},
                      "<b>技能</b>：每回合开始时，对敌方前排造成<color=#ff6060ff>3</color>点伤害，"
                      "并使自身获得【护盾】。当友方角色死亡时，恢复2点生命。这是一段很长的描述文字，"
                      "用来测试换行与最佳字号。",
                      40);
    desc->bestFit = true;
    desc->minSize = 20;
    desc->maxSize = 48;
    desc->alignment = TextAnchor::UpperLeft;
    return root;
}

// Nothing changes from one frame to the next (a window waiting for the player).
void BM_FullWindowFrame(benchmark::State& state) {
    Engine e(std::make_shared<ManualClock>());
    buildWindow(e);
    benchdraw::timeFrames(state, e, 100, "full_window");
}
BENCHMARK(BM_FullWindowFrame)->Unit(benchmark::kMillisecond);

// Every picture and text moves by a unit each frame, the background too: nothing drawn can be kept
// from the frame before.
void BM_FullWindowFrameAllMoving(benchmark::State& state) {
    Engine e(std::make_shared<ManualClock>());
    Node* root = buildWindow(e);
    benchdraw::timeFrames(state, e, 100, "full_window_moving", [root](long long frame) {
        const double step = frame % 2 ? 1 : -1;
        for (auto& child : root->children()) {
            Vec2 at = child->anchoredPosition();
            child->setAnchoredPosition({at.x + step, at.y});
        }
    });
}
BENCHMARK(BM_FullWindowFrameAllMoving)->Unit(benchmark::kMillisecond);

}  // namespace
