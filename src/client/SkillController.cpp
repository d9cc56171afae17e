/*
 * Runs the player's skill button, from the pointer to the request sent to the server. Reset takes
 * a skill and sets its kind and remaining uses. A "Global" skill then goes out on a click, a
 * "Target" skill at the end of a drag during which SetMinor named a card. Both ways end in use,
 * which sends the request, counts down and disables the button at zero.
 */
#include "client/SkillController.h"

#include "client/ChessBoard.h"
#include "client/GameDataManager.h"
#include "client/Pictures.h"
#include "client/Requests.h"
#include "core/Log.h"
#include "core/Loom.h"
#include "data/GameDatabase.h"
#include "engine/Animator.h"
#include "engine/Controls.h"
#include "engine/Effects.h"
#include "engine/Fields.h"
#include "engine/Resources.h"
#include "engine/Ui.h"

namespace client {

namespace {
SkillController* s_running = nullptr;  // main thread
}

SkillController* SkillController::skillController() {
    return s_running;
}

void SkillController::fields(engine::FieldVisitor& v) {
    v.field("canUse", canUse);
    v.field("m_lineRenderer", m_lineRenderer);
    v.field("m_infoobj", m_infoobj);
    v.field("icon", icon);
    v.field("m_animator", m_animator);
}

void SkillController::start() {
    s_running = this;
    m_draging = false;
    m_minor.reset();
}

void SkillController::onDestroy() {
    if (s_running == this) s_running = nullptr;
}

void SkillController::Reset(std::optional<SkillData> skill) {
    engine::ComponentRef<SkillController> self(this);
    Loom::QueueOnMainThread([self, skill] {
        SkillController* c = self.get();
        if (!c || !skill || !c->icon) return;
        // A missing picture leaves the former icon in place.
        if (auto sprite = engine::resources().loadSprite("Image/SkillIcons/" + skill->UserName + "_sk"))
            setPicture(c->icon, sprite);
    });
    m_skilldata = std::move(skill);
    const std::string type = m_skilldata ? m_skilldata->SkillType : "";
    // No skill, or a type other than these two, counts as Passive, which neither a click nor a
    // drag sends.
    m_skilltype = type == "Global" ? SkillType::Allminor
                                   : (type == "Target" ? SkillType::Singleminor : SkillType::Passive);
    m_time = m_skilldata ? m_skilldata->UseTime : 0;
    // A fight shown keeps the button disabled: the round's end enables it again.
    Loom::QueueOnMainThread([self] {
        if (SkillController* c = self.get(); c && !ChessBoard::isFighting()) c->enable();
    });
    m_minor.reset();
}

void SkillController::setInteractable(bool on) {
    if (auto* button = node()->getComponent<engine::Button>()) button->interactable = on;
}

void SkillController::enable() {
    // A passive skill is enabled even with a count of 0, as it has no uses to spend; for the other
    // kinds the button then stays as it was.
    if (m_time <= 0 && m_skilltype != SkillType::Passive) return;
    ena = true;
    setInteractable(true);
    if (m_animator) m_animator->setBool("todisable", false);
}

void SkillController::disable() {
    ena = false;
    setInteractable(false);
    if (m_animator) m_animator->setBool("todisable", true);
}

void SkillController::SetMinor(const std::string& uuid) {
    // The other kinds ignore the target, so m_minor is set only for a skill that sends one.
    if (m_skilltype == SkillType::Singleminor) m_minor = uuid;
}

std::string SkillController::infoText() const {
    if (!m_skilldata) return {};
    return m_skilldata->SkillName + " - " + m_skilldata->Description + "(剩余次数:" + std::to_string(m_time) +
           ")";
}

void SkillController::showInfo(bool on) {
    engine::Node* info = m_infoobj.get();
    if (!info) return;
    if (on) {
        if (!m_skilldata) return;
        if (auto* text = info->getComponentInChildren<engine::Text>()) text->setText(infoText());
    }
    info->setLocalScale(on ? 1 : 0);
}

void SkillController::onPointerEnter(engine::PointerEventData&) {
    // Reset stores the skill before it returns and queues only the icon and the enabling, so
    // showInfo has its text at once.
    if (!m_skilldata) Reset(GameDatabase::LoadSkill(GameDataManager::Instance().p1User()));
    showInfo(true);
}

void SkillController::onPointerExit(engine::PointerEventData&) {
    if (!m_draging) showInfo(false);
}

void SkillController::use(const std::optional<std::string>& target) {
    Message m = request(proto::id::Controller, proto::type::Skill);
    if (target) m.add(proto::key::Target, *target);
    sendToServer(m);
    Log::Message(target ? "对角色释放技能" : "直接释放技能");
    // With 2 uses left the button stays enabled at 1; the next use reaches 0 and disables it.
    if (--m_time <= 0) disable();
    if (m_animator) m_animator->setTrigger("useskill");
    // Has to come after the last read of target: onEndDrag passes m_minor itself, so target refers
    // to it and is empty from here on.
    m_minor.reset();
}

void SkillController::onPointerClick(engine::PointerEventData&) {
    if (ena && canUse && m_skilltype == SkillType::Allminor && m_time > 0) use(std::nullopt);
}

void SkillController::onBeginDrag(engine::PointerEventData& e) {
    m_minor.reset();  // a target chosen in an earlier drag does not carry over
    onDrag(e);
}

void SkillController::onDrag(engine::PointerEventData& e) {
    if (!ena || !canUse) return;
    showInfo(false);
    if (m_skilltype != SkillType::Singleminor) return;
    if (m_lineRenderer) {
        // The line's end under the pointer, in the line's own units, whatever the window's size.
        const engine::Vec2 world = e.canvasPosition();
        engine::Vec3 end{world.x, world.y, 0};
        if (!m_lineRenderer->useWorldSpace) {
            const engine::Vec2 local = m_lineRenderer->node()->worldToLocal(world);
            end = {local.x, local.y, 0};
        }
        m_lineRenderer->setPosition(1, end);
    }
    m_draging = true;
}

void SkillController::onEndDrag(engine::PointerEventData&) {
    if (!ena || !canUse) return;
    showInfo(false);
    if (m_skilltype != SkillType::Singleminor) return;
    if (m_draging) {
        m_draging = false;
        // Both ends on one point leave the line no length, so nothing of it shows.
        if (m_lineRenderer) m_lineRenderer->setPosition(1, m_lineRenderer->position(0));
        setInteractable(false);  // resets the pressed look
        setInteractable(true);
    }
    // Comes after the button is switched back on: the last use disables it, and the reverse order
    // would make it interactable again. A drag that named no target sends nothing and costs no
    // use.
    if (m_minor && m_time > 0) use(m_minor);
}

}  // namespace client
