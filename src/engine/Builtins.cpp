// The engine's own components, by the names templates use.
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Controls.h"
#include "engine/Effects.h"
#include "engine/Events.h"
#include "engine/Layout.h"
#include "engine/Physics2D.h"
#include "engine/Registry.h"
#include "engine/Ui.h"

namespace engine {

// Links the name a template uses for a component to the C++ type behind it. Templates refer to the
// string, so changing one here breaks those that still use the old name, while the class itself
// can be renamed without touching them. A new engine component needs its header included above and
// its own line in this list.
void registerEngineComponents(ComponentRegistry& r) {
    r.add<Canvas>("Canvas");
    r.add<GraphicRaycaster>("GraphicRaycaster");
    r.add<Camera>("Camera");
    r.add<EventSystem>("EventSystem");
    r.add<RectMask>("RectMask");
    r.add<Image>("Image");
    r.add<Text>("Text");
    r.add<Button>("Button");
    r.add<Toggle>("Toggle");
    r.add<ToggleGroup>("ToggleGroup");
    r.add<Slider>("Slider");
    r.add<Scrollbar>("Scrollbar");
    r.add<ScrollRect>("ScrollRect");
    r.add<Dropdown>("Dropdown");
    r.add<InputField>("InputField");
    r.add<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    r.add<VerticalLayoutGroup>("VerticalLayoutGroup");
    r.add<GridLayoutGroup>("GridLayoutGroup");
    r.add<Animator>("Animator");
    r.add<BoxCollider2D>("BoxCollider2D");
    r.add<LineRenderer>("LineRenderer");
    r.add<ParticleEffect>("ParticleEffect");
    r.add<AudioSource>("AudioSource");
}

}  // namespace engine
