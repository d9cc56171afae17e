/*
 * Fills two registries: behaviours go to the engine's component registry by type, and
 * KeyExplainNode goes to the element factory as a function that makes a new object on each call.
 */
#include "ui/UiRegistry.h"

#include "engine/Registry.h"
#include "ui/TransitionDoor.h"
#include "ui/widgets/AnimationText.h"
#include "ui/widgets/AutoFitText.h"
#include "ui/widgets/ClickEventSystem.h"
#include "ui/widgets/DragUI.h"
#include "ui/widgets/FocusTrigger.h"
#include "ui/widgets/KeyExplainNode.h"
#include "ui/widgets/LongPressButton.h"
#include "ui/widgets/RectSelecter.h"
#include "ui/widgets/Titles.h"

void registerUiClasses() {
    auto& r = engine::components();
    // The first name added below marks the whole batch, so a repeated call ends here.
    if (r.has("AutoFitText")) return;
    r.add<AutoFitText>("AutoFitText");
    r.add<AnimationText>("AnimationText");
    r.add<Titles>("Titles");
    r.add<DragUI>("DragUI");
    r.add<FocusTrigger>("FocusTrigger");
    r.add<LongPressButton>("LongPressButton");
    r.add<RectSelecterMono>("RectSelecterMono");
    r.add<ClickEventSystem>("ClickEventSystem");
    r.add<TransitionDoor::DoorAnim>("DoorAnim");
    registerUIComponent("KeyExplainNode",
                        [] { return std::unique_ptr<UIComponent>(std::make_unique<KeyExplainNode>()); });
}
