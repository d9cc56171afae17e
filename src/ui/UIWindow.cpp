#include "ui/UIWindow.h"

#include <string>

#include "core/EventCenter.h"
#include "core/Loom.h"

void UIWindow::Show() {
    if (engine::Node* n = instance()) n->setLocalScale(1.0);
    setShowing(true);
    EventCenter::Instance().EventTrigger(EventCenter::UI_EVENT::OnWindowShow, std::string(className()));
    OnShow();
}

void UIWindow::Hide() {
    OnHide();
    EventCenter::Instance().EventTrigger(EventCenter::UI_EVENT::OnWindowHide, std::string(className()));
    setShowing(false);
    if (engine::Node* n = instance()) n->setLocalScale(0.0);
}

void UIWindow::UpdateWindow() {
    // Windows live for the whole run, so the queued work may keep a plain pointer; a window destroyed
    // meanwhile (its instance and the controls bound in it gone) is not updated.
    Loom::QueueOnMainThread([this] {
        if (!isDestroyed()) OnUpdate();
    });
}
