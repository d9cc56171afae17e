#pragma once
// A button held down: after 250 ms the child "Progress" fills over keep_msec, and 50 ms after it is
// full the long press fires (the methods wired as "onLongPressTargets" / "onLongPressMethods" and
// the listeners of onLongPress). Releasing earlier fires nothing and empties the bar.

#include <chrono>
#include <optional>

#include "engine/Controls.h"
#include "engine/Events.h"
#include "engine/Signal.h"

namespace engine {
class Image;
}

class LongPressButton : public engine::Behaviour,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler {
  public:
    void fields(engine::FieldVisitor& v) override;
    void start() override;
    void update() override;
    void onPointerDown(engine::PointerEventData& e) override;
    void onPointerUp(engine::PointerEventData& e) override;

    int keep_msec = 1000;
    engine::Image* progress = nullptr;
    engine::Signal<> onLongPress;
    std::optional<std::chrono::nanoseconds> pressTime;
    bool clicking = false;

  private:
    void reset();
    engine::MethodWiring wiring_;
};
