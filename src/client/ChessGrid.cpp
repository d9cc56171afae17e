#include "client/ChessGrid.h"

#include <stdexcept>

#include "client/ChessBoard.h"
#include "client/Pictures.h"
#include "engine/Animator.h"
#include "engine/Fields.h"
#include "engine/Ui.h"

namespace client {

void ChessGrid::fields(engine::FieldVisitor& v) {
    v.field("isRed", isRed);
    v.field("x", x);
    v.field("y", y);
}

void ChessGrid::awake() {
    locked = node()->find("lock");
    if (engine::Node* glow = node()->find("enable")) lightAnimator = glow->getComponent<engine::Animator>();
}

bool ChessGrid::lighting() const {
    return lightAnimator && lightAnimator->getBool("lighting");
}

void ChessGrid::update() {
    if (engine::Node* lock = locked.get()) lock->setActive(!isEnabled);
    if (!lightAnimator) return;
    const bool glow = isEnabled && !minor && !ChessBoard::isFighting();
    if (glow && !lightAnimator->getBool("lighting")) {
        lightAnimator->setTrigger("light_yellow");
        lightAnimator->setBool("lighting", true);
    } else if (!glow && lightAnimator->getBool("lighting")) {
        lightAnimator->setTrigger("light_stop");
        lightAnimator->setBool("lighting", false);
    }
}

void ChessGrid::changeTypeInfo(const std::string& name) {
    auto env = ClientSmallEnv::getType("CSE_" + name);
    if (!env) throw std::runtime_error("no display terrain class CSE_" + name);
    smallenviornment = std::move(env);
    for (auto* t : node()->getComponentsInChildren<engine::Text>())
        if (t->node()->name() == "Type") t->setText(smallenviornment->Display());
    for (auto* img : node()->getComponentsInChildren<engine::Image>())
        if (img->node()->name() == "picture") setPicture(img, smallenviornment->getSprite());
}

}  // namespace client
