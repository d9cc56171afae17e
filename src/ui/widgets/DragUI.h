#pragma once
// Drags a UI element with the pointer. Positions are taken in the root canvas's units; `cnv` (set
// in the template) is the canvas whose local scale the movement is divided by.

#include "engine/Events.h"
#include "engine/Math.h"
#include "engine/Node.h"

namespace engine {
class Canvas;
}

class DragUI : public engine::Behaviour,
               public engine::IPointerDownHandler,
               public engine::IBeginDragHandler,
               public engine::IDragHandler {
  public:
    void fields(engine::FieldVisitor& v) override;
    void onPointerDown(engine::PointerEventData& e) override;
    void onBeginDrag(engine::PointerEventData& e) override;
    void onDrag(engine::PointerEventData& e) override;

    engine::Vec2 obj_center, mouse_center;
    engine::Canvas* cnv = nullptr;
};
