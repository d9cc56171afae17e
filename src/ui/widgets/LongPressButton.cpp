/*
 * Times a hold by polling: pointer down stores the moment, update compares it with the clock, and
 * pointer up or firing clears it and empties the bar.
 */
#include "ui/widgets/LongPressButton.h"

#include "engine/Engine.h"
#include "engine/Fields.h"
#include "engine/Ui.h"

namespace {
std::chrono::nanoseconds now() {
    engine::Engine* e = engine::Engine::current();
    return e ? e->clock().now() : engine::clock().now();
}
}  // namespace

void LongPressButton::fields(engine::FieldVisitor& v) {
    v.field("keep_msec", keep_msec);
    wiring_.fields(v, "onLongPress");
}

void LongPressButton::start() {
    engine::Node* p = node()->find("Progress");
    progress = p ? p->getComponent<engine::Image>() : nullptr;
    if (progress) progress->fillAmount = 0;
}

void LongPressButton::onPointerDown(engine::PointerEventData&) {
    pressTime = now();
    clicking = true;
}

void LongPressButton::onPointerUp(engine::PointerEventData&) {
    clicking = false;
    reset();
}

void LongPressButton::reset() {
    pressTime.reset();
    if (progress) progress->fillAmount = 0;
}

void LongPressButton::update() {
    if (!clicking || !pressTime) return;
    const long long elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(now() - *pressTime).count();
    // With keep_msec at 1000, 750 ms fills (750 - 250) / 1000 = 0.5, 1250 ms fills 1, and the
    // press fires from 1301 ms.
    if (elapsed > keep_msec + 300) {
        // Ends the hold before the handlers run, so later updates return early until another
        // pointer down.
        clicking = false;
        wiring_.invoke();
        onLongPress();
        reset();
    } else if (elapsed >= 251 && progress && keep_msec > 0) {
        progress->fillAmount = static_cast<double>(elapsed - 250) / keep_msec;
    }
}
