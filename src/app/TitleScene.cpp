/*
 * Builds a plain title screen from code: a canvas of the reference size, a background, a shade and
 * three lines of text. Registering stores the builder under the scene's name.
 */
#include "app/TitleScene.h"

#include "engine/Engine.h"
#include "engine/Ui.h"

namespace app {

namespace {

// Anchors at opposite corners with no size difference make the child exactly as large as its
// parent.
engine::Node* stretched(engine::Node* parent, const char* name) {
    engine::Node* n = parent->createChild(name);
    n->setAnchors({0, 0}, {1, 1});
    n->setSizeDelta({0, 0});
    return n;
}

engine::Text* label(engine::Node* parent, const char* name, const char* text, int size, engine::Vec2 at) {
    engine::Node* n = parent->createChild(name);
    // The height follows the font: size 120 gives a box 192 high.
    n->setSize({1600, size * 1.6});
    n->setAnchoredPosition(at);
    auto* t = n->addComponent<engine::Text>();
    t->text = text;
    t->fontSize = size;
    t->alignment = engine::TextAnchor::MiddleCenter;
    // Keeps the text from catching the pointer.
    t->raycastTarget = false;
    return t;
}

}  // namespace

void buildTitle(engine::Engine& e) {
    engine::Node* root = e.createObject("Canvas");
    root->setSize({engine::kReferenceWidth, engine::kReferenceHeight});
    root->addComponent<engine::Canvas>()->sortingLayer = "UI";
    auto* bg = stretched(root, "Background")->addComponent<engine::Image>();
    bg->setSprite("Image/Views/qingyaocheng1");
    // Without the picture, a plain dark blue fills the screen.
    if (!bg->sprite()) bg->color = {0.12, 0.16, 0.24, 1};
    // Created after the background and before the labels, so it darkens the picture but not the
    // text.
    auto* shade = stretched(root, "Shade")->addComponent<engine::Image>();
    shade->color = {0, 0, 0, 0.35};
    label(root, "Title", "<b>Quorvane</b>", 120, {0, 120});
    label(root, "Subtitle", "卡牌对战 · <color=#ffd36bff>清耀城</color>的故事", 56, {0, -20});
    label(root, "Notice", "游戏的窗口正在建造中", 36, {0, -140})->color = {0.85, 0.87, 0.9, 1};
}

void registerTitleScene(engine::Engine& e) {
    e.registerScene(kTitleScene, buildTitle);
}

}  // namespace app
