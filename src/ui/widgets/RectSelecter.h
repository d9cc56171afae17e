#pragma once
// A developer tool for measuring screen rectangles: press and drag on the blocker to draw a
// rectangle in the root canvas's units; Sure copies "x,y" (a tap) or "x,y,w,h" to the clipboard.

#include <string>

#include "engine/Events.h"
#include "engine/Math.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
}

class RectSelecterMono : public engine::Behaviour,
                         public engine::IPointerDownHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler {
  public:
    void onPointerDown(engine::PointerEventData& e) override;
    void onDrag(engine::PointerEventData& e) override;
    void onEndDrag(engine::PointerEventData& e) override;

    engine::Node* lighter = nullptr;
    engine::Vec2 begin{0, 0}, end{0, 0};
};

class RectSelecter : public UIWindow {
    UI_CLASS(RectSelecter, UIWindow)
  public:
    int SortOrder() const override { return 9999; }
    void OnInit(engine::Node* instance) override;
    void OnDestroy() override {}
    void OnShow() override {}
    // Hiding destroys the tool.
    void OnHide() override { Destroy(); }
    // What Sure copies (and puts on the clipboard).
    std::string OnSure();

    engine::Node* m_rectLighter = nullptr;
    engine::Button* m_btnBlocker = nullptr;
    engine::Button* m_btnSure = nullptr;
    engine::Button* m_btnCancel = nullptr;
    RectSelecterMono* m_mono = nullptr;
};
