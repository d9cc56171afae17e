/*
 * Keeps one window object per type in a locked map, plus a list of plain pointers by descending
 * sort order that drives hiding and the Escape key. The paths that add or remove a window check
 * for the main thread first, while lookups need only a shared lock. A removed window moves to
 * retired_ instead of being freed, so a pointer still held by a running handler stays usable.
 */
#include "ui/UIManager.h"

#include <algorithm>

#include "core/Log.h"
#include "core/Loom.h"
#include "core/MonoUpdateManager.h"
#include "engine/Engine.h"
#include "engine/Events.h"
#include "engine/Input.h"
#include "engine/Template.h"
#include "engine/Ui.h"
#include "ui/TransitionDoor.h"
#include "ui/UIFormat.h"

UIManager::UIManager() {
    engine::Engine* e = engine::Engine::current();
    engine::Node* cam = e ? engine::instantiate("UIPrefab/UICamera") : nullptr;
    if (!cam) {
        Log::Error("未找到UI预制件资源UICamera！");
    } else {
        // A non-null cam implies a non-null e, since nothing is instantiated without an engine.
        e->dontDestroyOnLoad(cam);
        camera_ = engine::NodeRef(cam);
    }
    // Registered even when the camera could not be made; the static accessors then return null.
    MonoUpdateManager::Instance().AddUpdateListener({this, &UIManager::routeEscape});
}

UIManager::~UIManager() {
    MonoUpdateManager::Instance().RemoveUpdateListener({this, &UIManager::routeEscape});
}

void UIManager::ResetForTests() {
    if (Exists()) {
        UIManager& old = Instance();
        MonoUpdateManager::Instance().RemoveUpdateListener({&old, &UIManager::routeEscape});
        // Their OnDestroy lets go of the log, the bus and the engine log.
        for (auto& [type, w] : old.windows)
            if (!w->isDestroyed()) w->Destroy();
    }
    Reset();
}

engine::Node* UIManager::rootNode() {
    engine::Node* cam = Instance().camera_.get();
    return cam ? cam->child(0) : nullptr;
}

engine::Camera* UIManager::UI_camera() {
    engine::Node* cam = Instance().camera_.get();
    return cam ? cam->getComponent<engine::Camera>() : nullptr;
}

engine::Canvas* UIManager::root() {
    engine::Node* n = rootNode();
    return n ? n->getComponent<engine::Canvas>() : nullptr;
}

engine::EventSystem* UIManager::eventSystem() {
    engine::Node* cam = Instance().camera_.get();
    engine::Node* n = cam ? cam->child(1) : nullptr;
    return n ? n->getComponent<engine::EventSystem>() : nullptr;
}

// Two conversions: the input maps pixels to canvas space, then the root node makes the point local
// to itself. A step whose engine or root is absent is skipped and the point passes through it
// unchanged.
engine::Vec2 UIManager::ScreenToCanvas(engine::Vec2 screen) {
    engine::Engine* e = engine::Engine::current();
    engine::Vec2 world = e ? e->input().screenToCanvas(screen) : screen;
    engine::Node* r = rootNode();
    return r ? r->worldToLocal(world) : world;
}

bool UIManager::checkMainThread(const char* op, const char* name) {
    if (Loom::isMainThread()) return true;
    Log::Error(ui::format("{0}<{1}>() can only be called in main thread", {op, name}));
    return false;
}

// The shared lock covers the lookup alone. The result may be a window that is already destroyed
// but still in the map, so callers that act on it test isDestroyed().
UIWindow* UIManager::find(std::type_index t) const {
    std::shared_lock<std::shared_mutex> lk(windowsLock_);
    auto it = windows.find(t);
    return it == windows.end() ? nullptr : it->second.get();
}

// A live window already on the asked layer is returned before the thread check, so that case works
// from any thread. A live window on another layer is only moved, and a destroyed one is retired
// and built anew.
UIWindow* UIManager::initWindow(std::type_index t, const char* name, int layer, Factory make) {
    UIWindow* w = find(t);
    if (w && !w->isDestroyed() && w->currentLayer() == layer) return w;
    if (!checkMainThread("InitWindow", name)) return nullptr;
    if (w && w->isDestroyed()) {
        destroyWindow(t, name);
        w = nullptr;
    }
    if (!w) {
        auto made = make();
        w = made.get();
        {
            // Released before LoadLayer() runs: a window lookup made from there would otherwise
            // block on this non-recursive lock.
            std::unique_lock<std::shared_mutex> lk(windowsLock_);
            windows[t] = std::move(made);
        }
        win_order.push_back(w);
        // Stable, so windows of equal order stay in creation order: adding a 5 to 9, 5, 1 gives 9,
        // old 5, new 5, 1.
        std::stable_sort(win_order.begin(), win_order.end(),
                         [](UIWindow* a, UIWindow* b) { return a->SortOrder() > b->SortOrder(); });
    }
    w->LoadLayer(layer);
    return w;
}

void UIManager::showWindow(std::type_index t, const char* name, int layer, Factory make) {
    if (!checkMainThread("ShowWindow", name)) return;
    UIWindow* w = find(t);
    // A negative layer means none was asked for: a live window stays where it is, and an absent or
    // destroyed one is made on layer 0.
    if (layer >= 0 || !w || w->isDestroyed()) w = initWindow(t, name, layer < 0 ? 0 : layer, make);
    if (w && !w->IsShowing()) w->Show();
}

void UIManager::hideWindow(std::type_index t, const char* name) {
    if (!checkMainThread("HideWindow", name)) return;
    UIWindow* w = find(t);
    if (!w || w->isDestroyed()) {
        Log::Assertion(ui::format("程序企图隐藏一个不存在的窗口{0}。", {name}));
        return;
    }
    if (w->isShowing()) w->Hide();
}

void UIManager::destroyWindow(std::type_index t, const char* name) {
    if (!checkMainThread("DestroyWindow", name)) return;
    UIWindow* w = find(t);
    if (!w) {
        Log::Assertion(ui::format("程序企图销毁一个不存在的窗口{0}。", {name}));
        return;
    }
    // Destroy() may run handlers that change the manager, so the map is locked and searched again
    // only after it returns.
    if (!w->isDestroyed()) w->Destroy();
    std::erase(win_order, w);
    std::unique_lock<std::shared_mutex> lk(windowsLock_);
    auto it = windows.find(t);
    if (it == windows.end() || it->second.get() != w) return;  // its OnDestroy replaced it
    retired_.push_back(std::move(it->second));
    windows.erase(it);
}

void UIManager::hideAllBut(const std::function<bool(UIWindow*)>& keep) {
    const auto list = win_order;  // a handler may create windows
    for (UIWindow* w : list) {
        // A handler run by an earlier Hide() may have removed w, which the copied list still
        // holds.
        if (std::find(win_order.begin(), win_order.end(), w) == win_order.end()) continue;
        if (w->isDestroyed() || dynamic_cast<TransitionDoor*>(w) || keep(w)) continue;
        w->Hide();
    }
}

void UIManager::HideAll() {
    hideAllBut([](UIWindow*) { return false; });
}

// Goes from the highest sort order down and stops at the first taker, so one press reaches one
// window. With orders 9 (hidden), 5 and 1, the window at 5 gets it.
void UIManager::routeEscape() {
    engine::Engine* e = engine::Engine::current();
    if (!e || !e->input().getKeyDown(engine::Key::Escape) || win_order.empty()) return;
    const auto list = win_order;
    for (UIWindow* w : list) {
        if (w->isDestroyed() || !w->isShowing() || !w->canEscape()) continue;
        Log::Message(std::string("window ") + w->className() + " esc");
        w->OnEscape();
        return;
    }
}
