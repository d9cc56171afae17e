// The window framework over fixture templates: template fallback, layers, threads, Escape, HideAll.

#include <atomic>
#include <thread>

#include "UiFixture.h"
#include "engine/Controls.h"
#include "engine/Template.h"
#include "engine/Ui.h"
#include "ui/ConfirmBox.h"
#include "ui/TransitionDoor.h"
#include "ui/widgets/KeyExplainNode.h"

namespace uitest {
namespace {

// Records what the framework calls.
class Recording : public UIWindow {
  public:
    // The counters belong to one window object and survive a reload of its instance, so a count of
    // 1 after a second creation proves a new object. An override in a subclass has to call the
    // version here, or its calls go uncounted.
    int inits = 0, shows = 0, hides = 0, escapes = 0, destroys = 0, updates = 0;
    void OnInit(engine::Node*) override { ++inits; }
    void OnUpdate() override { ++updates; }
    void OnDestroy() override { ++destroys; }
    void OnShow() override { ++shows; }
    void OnHide() override { ++hides; }
    void OnEscape() override { ++escapes; }
};

class ItemChooser : public Recording {
    // The second name is UIWindow although the C++ base is Recording: it names the class whose
    // template is tried next, and Recording is no step in that chain.
    UI_CLASS(ItemChooser, UIWindow)
  public:
    int SortOrder() const override { return 25; }
};
// Has no template of its own and falls back to ItemChooser's, while it also inherits the order 25.
class DeckChooser : public ItemChooser {
    UI_CLASS(DeckChooser, ItemChooser)
};
// Keeps the default order 0 and the default answer to Escape, which makes it the lowest window in
// these tests and one that takes the key.
class FixtureMenu : public Recording {
    UI_CLASS(FixtureMenu, UIWindow)
};
class FixtureBox : public Recording {
    UI_CLASS(FixtureBox, UIWindow)
  public:
    int SortOrder() const override { return 5002; }
};
class FixtureBar : public Recording {
    UI_CLASS(FixtureBar, UIWindow)
  public:
    int SortOrder() const override { return 21; }
    // Lies above FixtureMenu, 21 against 0, but declines the key, so Escape has to pass through it
    // to the menu.
    bool canEscape() override { return false; }
};
// Neither this name nor its base UIWindow has a template, so the fallback runs out and the window
// stays without an instance.
class Orphan : public Recording {
    UI_CLASS(Orphan, UIWindow)
};
class NotAPrefab : public Recording {
    UI_CLASS(NotAPrefab, UIWindow)
};
class SelfDestroying : public Recording {
    UI_CLASS(SelfDestroying, UIWindow)
  public:
    void OnInit(engine::Node* n) override {
        Recording::OnInit(n);
        // The window ends itself from inside its own button's handler, without going through the
        // manager's DestroyWindow.
        if (auto* b = FindChildComponent<engine::Button>("m_btnClose")) b->onClick.add([this] { Destroy(); });
    }
};

using WindowFramework = UiTest;

TEST_F(WindowFramework, AClassWithoutATemplateUsesItsBaseClasssOnce) {
    std::vector<std::string> shown;
    // Registered before the window is shown: the event is raised within ShowWindow, and the list
    // is compared without a frame in between.
    EventCenter::Instance().AddEventListener<std::string>(
        EventCenter::UI_EVENT::OnWindowShow,
        Delegate<std::string>([&](std::string s) { shown.push_back(s); }));
    ui().ShowWindow<DeckChooser>();
    auto* w = ui().FindWindow<DeckChooser>();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->instance(), nullptr);
    EXPECT_EQ(w->instance()->name(), "ItemChooser");
    EXPECT_EQ(w->templateName(), "ItemChooser");
    EXPECT_EQ(countLogged("未找到UI预制件资源DeckChooser！"), 1);
    EXPECT_EQ(engineErrors(), 0);
    // Its own order and name: a canvas of its own, announced as DeckChooser.
    auto* canvas = w->instance()->getComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->overrideSorting);
    EXPECT_EQ(canvas->sortingOrder, 25);
    EXPECT_EQ(canvas->sortingLayer, "UI");
    EXPECT_EQ(shown, std::vector<std::string>{"DeckChooser"});
    EXPECT_EQ(w->instance()->localScale().x, 1);

    // The replaced name stays: a later load goes straight to the base's template.
    clearLogs();
    w->LoadLayer(3);
    EXPECT_TRUE(logged("未找到UI预制件资源ItemChooser_3！"));
    EXPECT_FALSE(logged("DeckChooser_3"));
}

TEST_F(WindowFramework, MissingTemplatesLogOnceEachAndLeaveNoInstance) {
    // The window object is created and returned even though nothing could be loaded; only its
    // instance is null, and OnInit is not called without one.
    auto* w = ui().InitWindow<Orphan>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->instance(), nullptr);
    EXPECT_EQ(countLogged("未找到UI预制件资源Orphan！"), 1);  // information, then retried as UIWindow
    eng->runFrames(1);
    EXPECT_EQ(countLogged("未找到UI预制件资源UIWindow！"), 1);  // the error's hidden line
    EXPECT_EQ(engineErrors(), 1);
    EXPECT_EQ(w->inits, 0);
    clearLogs();
    // Both names are already known to be missing. Loading again must stay silent, which the check
    // can only see because the log was cleared first.
    w->LoadLayer(0);
    eng->runFrames(1);
    EXPECT_FALSE(logged("未找到"));

    // Here a resource is found but is of the wrong kind, which has a message of its own, carrying
    // the layer suffix.
    auto* bad = ui().InitWindow<NotAPrefab>();
    eng->runFrames(1);
    EXPECT_EQ(bad->instance(), nullptr);
    EXPECT_TRUE(logged("NotAPrefab_0资源并不是一个预制件！"));
}

TEST_F(WindowFramework, ShowingTwiceDoesNothingAndANewLayerReplacesTheInstance) {
    ui().ShowWindow<FixtureMenu>();
    auto* w = ui().FindWindow<FixtureMenu>();
    engine::Node* first = w->instance();
    ui().ShowWindow<FixtureMenu>();
    EXPECT_EQ(w->shows, 1);

    // Another layer means a reload: the old instance passes through OnDestroy, the new one through
    // OnInit, and because the window was showing, OnShow runs again. That takes shows from 1 to 2.
    ui().ShowWindow<FixtureMenu>(2);
    EXPECT_NE(w->instance(), first);
    EXPECT_EQ(w->instance()->name(), "FixtureMenu_2");
    EXPECT_EQ(w->currentLayer(), 2);
    EXPECT_EQ(w->destroys, 1);  // the old instance went through OnDestroy
    EXPECT_EQ(w->inits, 2);
    EXPECT_EQ(w->shows, 2);  // shown again by the reload, once
    EXPECT_TRUE(w->IsShowing());
    EXPECT_EQ(w->instance()->localScale().x, 1);

    // Hidden by scale; the same layer again changes nothing.
    ui().HideWindow<FixtureMenu>();
    EXPECT_EQ(w->instance()->localScale().x, 0);
    EXPECT_TRUE(w->instance()->activeSelf());
    ui().InitWindow<FixtureMenu>(2);
    EXPECT_EQ(w->inits, 2);
}

TEST_F(WindowFramework, WindowCallsOffTheMainThreadAreRefused) {
    ui().InitWindow<FixtureMenu>();
    // A non-null marker that is never dereferenced: only a value really returned by GetWindow can
    // turn it into null.
    FixtureBox* got = reinterpret_cast<FixtureBox*>(1);
    std::thread([&] {
        // For a window that does not exist GetWindow turns into a creation, so the refusal below
        // names InitWindow.
        got = ui().GetWindow<FixtureBox>();
        ui().ShowWindow<FixtureMenu>();
        ui().HideWindow<FixtureMenu>();
        ui().DestroyWindow<FixtureMenu>();
    }).join();
    // If a call had been queued for the main thread instead of refused, this frame would carry it
    // out and the checks below would notice.
    eng->runFrames(1);
    EXPECT_EQ(got, nullptr);
    EXPECT_TRUE(logged("InitWindow<FixtureBox>() can only be called in main thread"));
    EXPECT_TRUE(logged("ShowWindow<FixtureMenu>() can only be called in main thread"));
    EXPECT_TRUE(logged("HideWindow<FixtureMenu>() can only be called in main thread"));
    EXPECT_TRUE(logged("DestroyWindow<FixtureMenu>() can only be called in main thread"));
    EXPECT_EQ(ui().FindWindow<FixtureBox>(), nullptr);
    ASSERT_NE(ui().FindWindow<FixtureMenu>(), nullptr);
    EXPECT_FALSE(ui().FindWindow<FixtureMenu>()->isShowing());
    // An existing window may be looked up from any thread.
    FixtureMenu* seen = nullptr;
    std::thread([&] { seen = ui().GetWindow<FixtureMenu>(); }).join();
    EXPECT_EQ(seen, ui().FindWindow<FixtureMenu>());
}

// The worker reads the manager's windows while the main thread keeps changing them. Its own window
// is left alone for the whole loop, so every lookup must return the same pointer.
TEST_F(WindowFramework, AWorkerLooksUpAWindowWhileTheMainThreadMakesAndDestroysOthers) {
    FixtureMenu* menu = ui().InitWindow<FixtureMenu>();
    std::atomic<bool> stop{false};
    std::atomic<int> wrong{0};
    // Nothing between here and the join may leave the test early, such as an ASSERT: destroying a
    // thread that is still joinable terminates the program.
    std::thread worker([&] {
        while (!stop)
            if (ui().GetWindow<FixtureMenu>() != menu || ui().FindWindow<FixtureMenu>() != menu) ++wrong;
    });
    for (int i = 0; i < 200; ++i) {
        ui().InitWindow<FixtureBox>();
        ui().InitWindow<FixtureBar>();
        // Orphan sends creation through the failing template path as well, so a window without an
        // instance also comes and goes.
        ui().InitWindow<Orphan>();
        ui().DestroyWindow<FixtureBox>();
        ui().DestroyWindow<FixtureBar>();
        ui().DestroyWindow<Orphan>();
    }
    // Has to come before the join, since the worker loops until it sees the flag.
    stop = true;
    worker.join();
    EXPECT_EQ(wrong.load(), 0);
}

TEST_F(WindowFramework, EscapeGoesToTheTopmostShowingWindowThatTakesIt) {
    ui().ShowWindow<FixtureBar>();
    ui().ShowWindow<FixtureMenu>();
    ui().InitWindow<FixtureBox>();  // above both, but hidden
    // Tried from the top down: FixtureBox (5002) is hidden, FixtureBar (21) declines, FixtureMenu
    // (0) takes the key.
    pressEscape();
    auto* menu = ui().FindWindow<FixtureMenu>();
    auto* bar = ui().FindWindow<FixtureBar>();
    EXPECT_EQ(menu->escapes, 1);
    EXPECT_EQ(bar->escapes, 0);
    EXPECT_TRUE(logged("window FixtureMenu esc"));

    ui().ShowWindow<FixtureBox>();
    pressEscape();
    EXPECT_EQ(ui().FindWindow<FixtureBox>()->escapes, 1);
    EXPECT_EQ(menu->escapes, 1);  // swallowed by the box

    // With only a window that never takes Escape, nothing happens.
    ui().HideWindow<FixtureBox>();
    ui().HideWindow<FixtureMenu>();
    clearLogs();
    pressEscape();
    EXPECT_EQ(bar->escapes, 0);
    EXPECT_FALSE(logged(" esc"));
    // No key, no routing.
    ui().ShowWindow<FixtureMenu>();
    eng->runFrames(3);
    EXPECT_EQ(menu->escapes, 1);
}

TEST_F(WindowFramework, HideAllKeepsTheCurtainAndHidesEveryOtherWindowShowingOrNot) {
    ui().ShowWindow<FixtureMenu>();
    ui().InitWindow<FixtureBar>();
    ui().ShowWindow<TransitionDoor>();
    ui().HideAll();
    EXPECT_FALSE(ui().FindWindow<FixtureMenu>()->IsShowing());
    EXPECT_EQ(ui().FindWindow<FixtureMenu>()->hides, 1);
    EXPECT_EQ(ui().FindWindow<FixtureBar>()->hides, 1);  // already hidden: OnHide still runs
    EXPECT_TRUE(ui().FindWindow<TransitionDoor>()->IsShowing());

    // LoadOnlyWindow keeps the class itself and its subclasses, and the curtain.
    ui().ShowWindow<DeckChooser>();
    ui().ShowWindow<FixtureMenu>();
    // ItemChooser does not exist yet, so the call creates and shows it too. DeckChooser stays
    // because it derives from ItemChooser.
    ui().LoadOnlyWindow<ItemChooser>();
    EXPECT_TRUE(ui().FindWindow<DeckChooser>()->IsShowing());
    EXPECT_TRUE(ui().FindWindow<ItemChooser>()->IsShowing());
    EXPECT_FALSE(ui().FindWindow<FixtureMenu>()->IsShowing());
    EXPECT_TRUE(ui().FindWindow<TransitionDoor>()->IsShowing());
}

TEST_F(WindowFramework, AWindowThatDestroyedItselfIsCreatedAnew) {
    ui().ShowWindow<SelfDestroying>();
    auto* w = ui().FindWindow<SelfDestroying>();
    engine::Node* old = w->instance();
    ASSERT_NE(old, nullptr);
    // Tells whether the node still exists without touching the raw pointer, which dangles once the
    // click has destroyed it.
    engine::NodeRef oldRef(old);
    click({0, 0});
    EXPECT_TRUE(w->isDestroyed());
    EXPECT_FALSE(w->IsShowing());
    EXPECT_EQ(w->instance(), nullptr);
    EXPECT_FALSE(oldRef.alive());
    EXPECT_EQ(ui().FindWindow<SelfDestroying>(), w);  // it stays registered

    ui().ShowWindow<SelfDestroying>();
    // Looked up again because the manager puts a new object in place of the destroyed one: inits
    // is 1, where a reused object would have 2. The order list holds one entry, so the old one
    // left nothing behind.
    auto* fresh = ui().FindWindow<SelfDestroying>();
    ASSERT_NE(fresh->instance(), nullptr);
    EXPECT_EQ(fresh->inits, 1);
    EXPECT_TRUE(fresh->IsShowing());
    EXPECT_EQ(ui().windowOrder().size(), 1u);
}

// The controls a window bound go with its instance: an update queued before it was destroyed is dropped.
TEST_F(WindowFramework, AnUpdateQueuedForAWindowDestroyedMeanwhileDoesNotRun) {
    ui().ShowWindow<FixtureMenu>();
    auto* w = ui().FindWindow<FixtureMenu>();
    // Only queues the update; OnUpdate runs in the next frame. The first round proves that it does
    // run, so the unchanged count in the second means it was dropped.
    w->UpdateWindow();
    eng->runFrames(1);
    EXPECT_EQ(w->updates, 1);
    w->UpdateWindow();
    ui().DestroyWindow<FixtureMenu>();
    eng->runFrames(1);
    // Read through the old pointer, so the test relies on the window object outliving its
    // destroyed instance.
    EXPECT_EQ(w->updates, 1);
}

TEST_F(WindowFramework, WarningsForAbsentWindowsAndWrongPaths) {
    // Hiding or destroying an absent window only warns; neither call creates it first.
    ui().HideWindow<FixtureBox>();
    ui().DestroyWindow<FixtureBox>();
    EXPECT_TRUE(logged("程序企图隐藏一个不存在的窗口FixtureBox。"));
    EXPECT_TRUE(logged("程序企图销毁一个不存在的窗口FixtureBox。"));

    auto* w = ui().InitWindow<FixtureMenu>();
    EXPECT_EQ(w->FindChild("no/such"), nullptr);
    EXPECT_EQ(w->FindChildComponent<engine::Button>("nothing"), nullptr);
    // The node exists here but carries no Slider, a different failure from a wrong path and
    // reported with its own text. All three lookups return null.
    EXPECT_EQ(w->FindChildComponent<engine::Slider>("m_btnClose"), nullptr);
    eng->runFrames(1);
    EXPECT_TRUE(logged("UIWindow在为FixtureMenu寻找子组件时发现了错误的路径no/such"));
    EXPECT_TRUE(logged("UIWindow在为FixtureMenu寻找子物体时发现了错误的路径nothing。"));
    EXPECT_TRUE(logged("UIWindow未找到FixtureMenu/m_btnClose的控件Slider。"));
}

TEST_F(WindowFramework, OrderedByDescendingSortOrderAndElementsBelongToTheirCreator) {
    ui().InitWindow<FixtureMenu>();
    ui().InitWindow<FixtureBox>();
    ui().InitWindow<FixtureBar>();
    auto& order = ui().windowOrder();
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0]->SortOrder(), 5002);
    EXPECT_EQ(order[2]->SortOrder(), 0);
    // A higher order compares as smaller, which puts the topmost window first: 5002, 21, 0,
    // whatever the order of creation.
    EXPECT_LT(order[0]->CompareTo(*order[2]), 0);
    EXPECT_EQ(order[2]->instance()->getComponent<engine::Canvas>(), nullptr);  // order 0: the root canvas's

    auto* menu = ui().FindWindow<FixtureMenu>();
    engine::Node* holder = menu->FindChild("m_btnClose");
    auto* a = menu->CreateUIComponent<KeyExplainNode>(holder);
    // Created by class name and without a parent, so it lands under the UI root instead of the
    // holder. The cast relies on the name matching the type.
    auto* b = static_cast<KeyExplainNode*>(menu->CreateUIComponent("KeyExplainNode"));
    ASSERT_NE(a->instance(), nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->instance()->parent(), holder);
    EXPECT_EQ(b->instance()->parent(), UIManager::rootNode());
    EXPECT_EQ(a->instance()->localScale().x, 1);
    a->setText("【循环技能】可以多次释放。");
    EXPECT_EQ(a->m_textExplain->text, "【循环技能】可以多次释放。");
    EXPECT_EQ(a->m_textText->text, a->m_textExplain->text);
    menu->DestoryAllChildComponent();
    EXPECT_TRUE(menu->childComponents().empty());
    // An unregistered name gives null, so callers who create by name have to check the result.
    EXPECT_EQ(menu->CreateUIComponent("NoSuchElement"), nullptr);
}

TEST_F(WindowFramework, EveryShippedTemplateBuildsWithoutAnError) {
    const char* const paths[] = {"UIPrefab/UICamera",     "UIPrefab/TransitionDoor",
                                 "UIPrefab/ConfirmBox",   "UIPrefab/ConfirmBox_2",
                                 "UIPrefab/BackGround",   "UIPrefab/Error",
                                 "UIPrefab/TstConsole",   "UIPrefab/GameSetting",
                                 "UIPrefab/RectSelecter", "UIComponent/KeyExplainNode"};
    for (const char* path : paths) {
        // Cleared in each round so that an error counts against the template that caused it. A
        // template that cannot be loaded ends the test, while the other failures let the loop go
        // on.
        clearLogs();
        auto tpl = engine::resources().loadTemplate(path);
        ASSERT_TRUE(tpl) << path;
        EXPECT_NE(tpl->instantiate(UIManager::rootNode()), nullptr) << path;
        EXPECT_EQ(engineErrors(), 0) << path;  // every reference names a node of the template
    }
}

// An element whose own button empties its owner's list and then still reads itself.
class ListTile : public KeyExplainNode {
    UI_CLASS(ListTile, KeyExplainNode)
  public:
    // Reports the moment the object is really freed, which is later than the moment it counts as
    // destroyed.
    ~ListTile() override {
        if (freed) *freed = true;
    }
    // Points at a local of the test, so it must be null by the time an element that outlives the
    // test is freed.
    bool* freed = nullptr;
    UIComponent* owner = nullptr;
    int clicks = 0;
};

TEST_F(WindowFramework, ClearingTheElementsFromAnElementsOwnHandlerFreesThemOnlyAtTheNextFrame) {
    ui().ShowWindow<FixtureMenu>();
    auto* menu = ui().FindWindow<FixtureMenu>();
    bool freed = false;
    auto* tile = menu->CreateUIComponent<ListTile>();
    ASSERT_NE(tile->instance(), nullptr);  // the template of its base, KeyExplainNode
    tile->freed = &freed;
    tile->owner = menu;
    auto* button = tile->instance()->addComponent<engine::Button>();
    // The handler runs inside the object it destroys. Emptying the list marks the tile as
    // destroyed but puts off freeing it to the next frame; freed at once, the increment after it
    // would write to released memory.
    button->onClick.add([tile] {
        tile->owner->DestoryAllChildComponent();
        ++tile->clicks;  // the tile is still there for the rest of its handler
        EXPECT_TRUE(tile->isDestroyed());
    });
    button->press();
    EXPECT_FALSE(freed);
    EXPECT_EQ(tile->clicks, 1);
    EXPECT_TRUE(menu->childComponents().empty());
    eng->runFrames(1);
    EXPECT_TRUE(freed);
}

TEST_F(WindowFramework, DestroyingSomeElementsKeepsTheOthersAndFreesTheGoneAtTheNextFrame) {
    ui().ShowWindow<FixtureMenu>();
    auto* menu = ui().FindWindow<FixtureMenu>();
    bool freedA = false, freedB = false;
    auto* a = menu->CreateUIComponent<ListTile>();
    auto* b = menu->CreateUIComponent<ListTile>();
    auto* c = menu->CreateUIComponent<ListTile>();
    a->freed = &freedA;
    b->freed = &freedB;
    // Only the listed element goes. It leaves the list and counts as destroyed at once, but its
    // memory lasts until the next frame.
    menu->DestroyChildComponents({a});
    EXPECT_TRUE(a->isDestroyed());
    EXPECT_FALSE(b->isDestroyed());
    ASSERT_EQ(menu->childComponents().size(), 2u);
    EXPECT_EQ(menu->childComponents()[0].get(), b);  // the others keep their order
    EXPECT_EQ(menu->childComponents()[1].get(), c);
    EXPECT_FALSE(freedA);
    eng->runFrames(1);
    EXPECT_TRUE(freedA);
    EXPECT_FALSE(freedB);
    // b is still alive and will be freed only after freedB has gone out of scope, so its
    // destructor must not write there. a is already gone, and c never had a flag.
    b->freed = nullptr;
}

TEST_F(WindowFramework, TheUiRootIsTheCameraTemplateKeptAcrossScenes) {
    ASSERT_NE(UIManager::rootNode(), nullptr);
    EXPECT_NE(UIManager::root(), nullptr);
    EXPECT_NE(UIManager::UI_camera(), nullptr);
    EXPECT_NE(UIManager::eventSystem(), nullptr);
    ui().ShowWindow<FixtureMenu>();
    eng->registerScene("Next", [](engine::Engine& e) { e.createObject("Thing"); });
    eng->loadScene("Next");
    eng->runFrames(1);
    // The window was made before the scene change and keeps its instance, because it hangs under
    // the root that is carried over.
    EXPECT_NE(ui().FindWindow<FixtureMenu>()->instance(), nullptr);
    // A screen point maps onto the canvas (centre at the origin, y up).
    input().setScreenSize(1920, 1080);
    // The screen's y runs downwards: (1060, 490) lies 100 right of the centre (960, 540) and 50
    // above it, which gives (100, 50). At this size one pixel is one canvas unit.
    engine::Vec2 p = UIManager::ScreenToCanvas({960 + 100, 540 - 50});
    EXPECT_NEAR(p.x, 100, 1e-6);
    EXPECT_NEAR(p.y, 50, 1e-6);
}

}  // namespace
}  // namespace uitest
