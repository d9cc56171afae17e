#pragma once
// A screen of the game: an element owned by the window manager (UIManager), one per class. Show()
// and Hide() announce the window on the event bus (UI_EVENT.OnWindowShow / OnWindowHide, with the
// simple class name) and run the class's OnShow / OnHide.

#include "ui/UIComponent.h"

class UIWindow : public UIComponent {
  public:
    const char* className() const override { return "UIWindow"; }
    const char* baseClassName() const override { return "UIComponent"; }

    void Show() override;
    virtual void Hide();
    virtual void OnShow() = 0;
    virtual void OnHide() = 0;
    // What Escape does when it reaches this window (nothing: the key is swallowed).
    virtual void OnEscape() {}
    // Whether Escape may reach this window.
    virtual bool canEscape() { return true; }
    // Work queued from any thread with UpdateWindow(), run on the main thread.
    virtual void OnUpdate() {}

    bool IsShowing() const { return !isDestroyed() && isShowing(); }
    // Any thread: runs OnUpdate() on the main thread at the next frame.
    void UpdateWindow();
};
