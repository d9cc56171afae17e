/*
 * On either pointer event the methods wired in the template run first, then the listeners added in
 * code.
 */
#include "ui/widgets/FocusTrigger.h"

void FocusTrigger::fields(engine::FieldVisitor& v) {
    focusWiring_.fields(v, "onFocus");
    exitWiring_.fields(v, "onExit");
}

void FocusTrigger::onPointerEnter(engine::PointerEventData&) {
    focusWiring_.invoke();
    onFocus();
}

void FocusTrigger::onPointerExit(engine::PointerEventData&) {
    exitWiring_.invoke();
    onExit();
}
