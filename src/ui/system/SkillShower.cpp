/*
 * Hides and shows the info box by setting its scale to 0 or 1. The stored skill is shared between
 * threads, so readers take a copy of it through skill() under the lock. Reset stores first and
 * then queues swapIcon, which reads the skill again when it runs and so uses the newest one.
 */
#include "ui/system/SkillShower.h"

#include "core/Loom.h"
#include "engine/Fields.h"
#include "engine/Resources.h"
#include "engine/Ui.h"

void SkillShower::fields(engine::FieldVisitor& v) {
    v.field("m_infoobj", m_infoobj);
    v.field("icon", icon);
}

void SkillShower::awake() {
    if (engine::Node* info = m_infoobj.get()) info->setLocalScale(0);
}

std::optional<SkillData> SkillShower::skill() const {
    std::lock_guard<std::mutex> lk(m_);
    return m_skilldata;
}

void SkillShower::Reset(std::optional<SkillData> s) {
    {
        std::lock_guard<std::mutex> lk(m_);
        m_skilldata = std::move(s);
    }
    // The job holds a reference that can be tested, not a plain this, because the component may be
    // gone by the time it runs.
    engine::ComponentRef<SkillShower> self(this);
    Loom::QueueOnMainThread([self] {
        if (auto* shower = self.get()) shower->swapIcon();
    });
}

void SkillShower::swapIcon() {
    const auto s = skill();
    // Without a skill the old picture stays, as it does when no sprite is found.
    if (!s || !icon) return;
    if (auto sprite = engine::resources().loadSprite("Image/SkillIcons/" + s->UserName + "_sk"))
        icon->setSprite(sprite);
}

void SkillShower::onPointerEnter(engine::PointerEventData&) {
    const auto s = skill();
    engine::Node* info = m_infoobj.get();
    if (!s || !info) return;
    if (auto* text = info->getComponentInChildren<engine::Text>()) text->setText(hoverText(*s));
    info->setLocalScale(1);
}

void SkillShower::onPointerExit(engine::PointerEventData&) {
    if (engine::Node* info = m_infoobj.get()) info->setLocalScale(0);
}
