/*
 * changeText stores the new text in str and starts the animation, and aniChange later copies str
 * to the text component, so str can be ahead of the screen. fixedUpdate counts the cool-down and
 * releases a change that was held back.
 */
#include "ui/widgets/AnimationText.h"

#include "engine/Animator.h"
#include "engine/Fields.h"
#include "engine/Ui.h"

AnimationText::AnimationText() {
    addMethod("aniChange", [this] { aniChange(); });
}

void AnimationText::fields(engine::FieldVisitor& v) {
    v.field("str", str);
    v.field("keepLatest", keepLatest);
}

void AnimationText::awake() {
    ani = node()->getComponent<engine::Animator>();
    txt_comp = node()->getComponentInChildren<engine::Text>();
    if (!str.empty() && txt_comp) txt_comp->setText(str);
}

void AnimationText::changeTextDirectly(const std::string& s) {
    pending_.reset();
    str = s;
    if (txt_comp) txt_comp->setText(s);
}

void AnimationText::changeText(const std::string& s) {
    // A component that still shows "x" is filled at once, with no animation and no cool-down.
    if (!txt_comp || txt_comp->text == "x") {
        changeTextDirectly(s);
        return;
    }
    if (cooldown > 0) {
        if (keepLatest) pending_ = s;
        return;
    }
    pending_.reset();
    // The same text again neither plays the animation nor starts a cool-down.
    if (s == str) return;
    cooldown = kCooldown;
    str = s;
    if (ani)
        ani->play("numberUpdate");
    else
        aniChange();
}

void AnimationText::aniChange() {
    if (txt_comp) txt_comp->setText(str);
}

void AnimationText::fixedUpdate() {
    if (cooldown > 0 && --cooldown == 0 && pending_) {
        // The cool-down is 0 by now, so changeText accepts the held text and, if it differs from
        // str, starts a new cool-down.
        std::string latest = std::move(*pending_);
        pending_.reset();
        changeText(latest);
    }
}
