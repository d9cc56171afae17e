/*
 * Places the element from two starts, its own position at pointer down and the pointer's at drag
 * begin, so successive moves add up no error.
 */
#include "ui/widgets/DragUI.h"

#include "core/Log.h"
#include "engine/Fields.h"
#include "engine/Ui.h"

void DragUI::fields(engine::FieldVisitor& v) {
    v.field("cnv", cnv);
}

void DragUI::onPointerDown(engine::PointerEventData&) {
    obj_center = node()->localPosition().xy();
}

void DragUI::onBeginDrag(engine::PointerEventData& e) {
    Log::Message("开始拖拽");
    mouse_center = e.canvasPosition();
}

void DragUI::onDrag(engine::PointerEventData& e) {
    // A missing canvas counts as scale 1, and an axis scaled by 0 is left undivided.
    engine::Vec3 s = cnv && cnv->node() ? cnv->node()->localScale() : engine::Vec3{1, 1, 1};
    engine::Vec2 p = obj_center + (e.canvasPosition() - mouse_center);
    node()->setLocalPosition({s.x != 0 ? p.x / s.x : p.x, s.y != 0 ? p.y / s.y : p.y, 0});
}
