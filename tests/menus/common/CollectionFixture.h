#pragma once
// The battle display's fixture (shipped databases in a fresh data folder, the UI's singletons started
// afresh) with the shared menu elements registered and the shipped templates alone, and the player's gestures
// on nodes: taps and long presses through the engine's pointer events, at the node's centre on the reference
// canvas.

#include <optional>
#include <string>
#include <vector>

#include "../../client/ClientFixture.h"
#include "data/GameDatabase.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/Ui.h"
#include "menus/common/MenusCommonRegistry.h"
#include "ui/TransitionDoor.h"
#include "ui/UIManager.h"

namespace menustest {

class CollectionTest : public clienttest::ClientTest {
  protected:
    void SetUp() override {
        clienttest::ClientTest::SetUp();
        registerMenusCommonClasses();
        // The shipped templates only: the UI's own fixtures reuse names of game windows (ItemChooser).
        engine::resources().setRoots(engine::ResourceStore::defaultRoots());
    }
    // Every template path and control that a window binds exists: no error line was logged.
    void TearDown() override {
        if (!expectErrors) {
            EXPECT_EQ(engineErrors(), 0);
        }
        clienttest::ClientTest::TearDown();
    }
    bool expectErrors = false;

    static engine::Vec2 centreOf(const engine::Node* n) {
        const engine::Rect r = n->worldRect();
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
    // Press and release over the node, one frame each (no fixed step runs in between).
    void tap(const engine::Node* n) {
        ASSERT_NE(n, nullptr);
        const engine::Vec2 p = centreOf(n);
        input().pointerPressCanvas(p);
        eng->runFrames(1, 0);
        input().pointerReleaseCanvas(p);
        eng->runFrames(1, 0);
    }
    // Press over the node, hold it for exactly `steps` fixed steps, release.
    void hold(const engine::Node* n, int steps) {
        ASSERT_NE(n, nullptr);
        const engine::Vec2 p = centreOf(n);
        input().pointerPressCanvas(p);
        eng->runFrames(1, 0);
        eng->runFixedSteps(steps);
        input().pointerReleaseCanvas(p);
        eng->runFrames(1, 0);
    }
    // Frames until the transition curtain has closed, run its action and opened again.
    bool curtainDone() {
        auto* door = ui().FindWindow<TransitionDoor>();
        return pumpUntil([&] { return !door || !door->busy(); }, 2000);
    }
    // The live elements of class T that an element (a window) made, in creation order.
    template <class T>
    static std::vector<T*> elementsOf(const UIComponent* owner) {
        std::vector<T*> out;
        for (auto& c : owner->childComponents())
            if (auto* t = dynamic_cast<T*>(c.get()); t && !t->isDestroyed()) out.push_back(t);
        return out;
    }
    // The window of class T after showing it and one frame (layout groups place its elements).
    template <class T>
    T* showAndLayOut() {
        ui().ShowWindow<T>();
        eng->runFrames(1, 0);
        return ui().FindWindow<T>();
    }
    // The picture an image shows ("" for none).
    static std::string picture(const engine::Image* img) {
        if (!img || !img->sprite()) return "";
        return img->sprite()->path;
    }

    // Statements on the player's file (fixtures of owned cards and decks).
    static void playerSql(const std::string& sql) { GameDatabase::m_playerDataConnection()->exec(sql); }
    // Replaces the owned cards with the given (card id, amount) pairs.
    static void ownOnly(std::initializer_list<std::pair<int, int>> owned) {
        playerSql("DELETE FROM OwnMinors");
        for (auto [id, amount] : owned)
            playerSql("INSERT INTO OwnMinors (cardID, amount) VALUES (" + std::to_string(id) + ", " +
                      std::to_string(amount) + ")");
    }
};

}  // namespace menustest
