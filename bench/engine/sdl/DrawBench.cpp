// Frame time of a full window at 1280 by 720 under the offscreen driver, drawing included: a deck
// editor's worth of card tiles (picture, rarity frame, name, numbers) and a panel of wrapped rich text.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/Engine.h"
#include "engine/Ui.h"
#include "engine/sdl/SdlBackend.h"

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

void buildWindow(Engine& e) {
    Node* root = e.createObject("Canvas");
    root->setSize({1920, 1080});
    root->addComponent<Canvas>();
    auto* bg = box(root, "Background", {-960, -540, 1920, 1080})->addComponent<Image>();
    bg->setSprite("Image/Views/qingyaocheng1");
    const char* names[] = {"月", "实习牧师", "炎爆", "暗影猎手", "艾琳-永恒之光", "能量风暴", "月光魔典", "奈西"};
    for (int i = 0; i < 24; ++i) {
        double x = -920 + (i % 8) * 170, y = 300 - (i / 8) * 260;
        Node* tile = box(root, "Tile" + std::to_string(i), {x, y, 160, 240});
        auto* pic = box(tile, "image", {-80, -60, 160, 180})->addComponent<Image>();
        pic->setSprite("Image/Characters/The_Yue");
        auto* rare = box(tile, "rare", {-80, -60, 160, 180})->addComponent<Image>();
        rare->setSprite("Image/Characters/rare_" + std::to_string(i % 4 + 1));
        text(tile, "name", {-80, -100, 160, 40}, names[i % 8], 26)->bestFit = true;
        text(tile, "power", {-80, -120, 50, 30}, std::to_string(i % 7 + 1), 24);
        text(tile, "health", {30, -120, 50, 30}, std::to_string(i % 9 + 2), 24);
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
}

void BM_FullWindowFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Engine e(std::make_shared<ManualClock>());
    buildWindow(e);
    sdl::BackendOptions o;
    o.window.hidden = true;
    o.sound = false;
    std::string error;
    auto backend = sdl::SdlBackend::open(e, o, &error);
    if (!backend) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        e.runFrames(1);
        backend->draw();
        backend->present();
    }
    state.counters["drawn"] = double(collectDrawList(e).size());
}
BENCHMARK(BM_FullWindowFrame)->Unit(benchmark::kMillisecond);

}  // namespace
