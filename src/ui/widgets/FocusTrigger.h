#pragma once
// Pointer enter and exit of a UI element call the methods wired in the template ("onFocusTargets" /
// "onFocusMethods", "onExitTargets" / "onExitMethods") and the listeners added in code.

#include "engine/Controls.h"
#include "engine/Events.h"
#include "engine/Signal.h"

class FocusTrigger : public engine::Behaviour,
                     public engine::IPointerEnterHandler,
                     public engine::IPointerExitHandler {
  public:
    void fields(engine::FieldVisitor& v) override;
    void onPointerEnter(engine::PointerEventData& e) override;
    void onPointerExit(engine::PointerEventData& e) override;

    engine::Signal<> onFocus, onExit;

  private:
    engine::MethodWiring focusWiring_, exitWiring_;
};
