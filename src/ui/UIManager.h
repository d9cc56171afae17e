#pragma once
// The window manager: one window per class, created from its template, ordered by the class's sort
// order, shown and hidden on the main thread only, and the Escape key routed to the topmost showing
// window that accepts it. Its first use instantiates "UIPrefab/UICamera" (camera on the root, the
// root canvas on child 0, the event system on child 1) and keeps it across scenes.
//
//   auto& ui = UIManager::Instance();
//   ui.ShowWindow<ConfirmBox>(2);
//   if (auto* door = ui.GetWindow<TransitionDoor>()) door->MakeTransition(...);
//
// Tests, which make a fresh engine per case: UIManager::ResetForTests() after the engine exists
// drops every window (kept alive, never freed) and starts again with a new root in that engine.

#include <functional>
#include <map>
#include <memory>
#include <shared_mutex>
#include <string>
#include <typeindex>
#include <vector>

#include "core/Singleton.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "ui/UIWindow.h"

namespace engine {
class Camera;
class Canvas;
class EventSystem;
}  // namespace engine

class UIManager : public Singleton<UIManager> {
  public:
    UIManager();
    ~UIManager();

    // The camera on the UI root, the root canvas (default parent of every element) and the event system.
    static engine::Camera* UI_camera();
    static engine::Canvas* root();
    static engine::EventSystem* eventSystem();
    // The root canvas's node.
    static engine::Node* rootNode();

    template <class T>
    T* InitWindow(int layer = 0) {
        return static_cast<T*>(initWindow(typeid(T), T::kClassName, layer, &makeWindow<T>));
    }
    // The window of class T, created at layer 0 when absent; none when it could not be created.
    template <class T>
    T* GetWindow() {
        if (UIWindow* w = find(typeid(T))) return static_cast<T*>(w);
        return InitWindow<T>(0);
    }
    // The window of class T when it exists (nothing is created; any thread).
    template <class T>
    T* FindWindow() const {
        return static_cast<T*>(find(typeid(T)));
    }
    template <class T>
    void ShowWindow() {
        showWindow(typeid(T), T::kClassName, -1, &makeWindow<T>);
    }
    template <class T>
    void ShowWindow(int layer) {
        showWindow(typeid(T), T::kClassName, layer, &makeWindow<T>);
    }
    template <class T>
    void HideWindow() {
        hideWindow(typeid(T), T::kClassName);
    }
    template <class T>
    void DestroyWindow() {
        destroyWindow(typeid(T), T::kClassName);
    }
    // Hides every other window (showing or not; not the curtain, not those of class T or derived),
    // then shows T.
    template <class T>
    void LoadOnlyWindow() {
        if (!checkMainThread("ShowWindow", T::kClassName)) return;
        hideAllBut([](UIWindow* w) { return dynamic_cast<T*>(w) != nullptr; });
        ShowWindow<T>();
    }
    // Hides every window but the curtain, showing or not.
    void HideAll();

    // A screen point (pixels, origin top left) in the root canvas's space.
    static engine::Vec2 ScreenToCanvas(engine::Vec2 screen);

    // Every created window, by descending sort order.
    const std::vector<UIWindow*>& windowOrder() const { return win_order; }

    static void ResetForTests();

  private:
    using Factory = std::unique_ptr<UIWindow> (*)();
    template <class T>
    static std::unique_ptr<UIWindow> makeWindow() {
        return std::make_unique<T>();
    }
    static bool checkMainThread(const char* op, const char* name);
    UIWindow* find(std::type_index t) const;
    UIWindow* initWindow(std::type_index t, const char* name, int layer, Factory make);
    void showWindow(std::type_index t, const char* name, int layer, Factory make);
    void hideWindow(std::type_index t, const char* name);
    void destroyWindow(std::type_index t, const char* name);
    void hideAllBut(const std::function<bool(UIWindow*)>& keep);
    void routeEscape();

    engine::NodeRef camera_;
    // Changed on the main thread only; other threads look windows up (GetWindow / FindWindow of a
    // window made at start-up) while the main thread may be adding another, hence the lock.
    mutable std::shared_mutex windowsLock_;
    std::map<std::type_index, std::unique_ptr<UIWindow>> windows;
    std::vector<UIWindow*> win_order;
    // Windows taken out of the manager: never freed, since a window may be removed from its own handler.
    std::vector<std::unique_ptr<UIWindow>> retired_;
};
