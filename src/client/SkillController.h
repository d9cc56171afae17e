#pragma once
// The player's hero-skill button. Hovering shows the skill with its uses left; a global skill is used
// by a click, a targeted one by dragging a line from the button onto a card (the card under the
// pointer names itself as the target). The controller disables the button while a fight is shown.

#include <optional>
#include <string>

#include "data/CardRecords.h"
#include "engine/Events.h"
#include "engine/Node.h"

namespace engine {
class Animator;
class Button;
class Image;
class LineRenderer;
}  // namespace engine

namespace client {

class SkillController : public engine::Behaviour,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler,
                        public engine::IPointerClickHandler,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
  public:
    enum class SkillType { Allminor = 0, Singleminor = 1, Passive = 2 };

    // The running button, or none (main thread).
    static SkillController* skillController();

    void fields(engine::FieldVisitor& v) override;
    void start() override;
    void onDestroy() override;

    // Takes a skill (none: a hero without one): its uses start anew, the button is enabled on the
    // main thread unless a fight is being shown, the target is cleared.
    void Reset(std::optional<SkillData> skill);
    void enable();
    void disable();
    // The target of a targeted skill, named by the card's uuid (the cards under the pointer call these).
    void SetMinor(const std::string& uuid);
    void ResetMinor() { m_minor.reset(); }

    void onPointerEnter(engine::PointerEventData& e) override;
    void onPointerExit(engine::PointerEventData& e) override;
    void onPointerClick(engine::PointerEventData& e) override;
    void onBeginDrag(engine::PointerEventData& e) override;
    void onDrag(engine::PointerEventData& e) override;
    void onEndDrag(engine::PointerEventData& e) override;

    const std::optional<SkillData>& skill() const { return m_skilldata; }
    SkillType skillType() const { return m_skilltype; }
    int usesLeft() const { return m_time; }
    bool usable() const { return ena; }
    bool dragging() const { return m_draging; }
    const std::optional<std::string>& target() const { return m_minor; }
    // The skill's text in the info panel.
    std::string infoText() const;

    bool canUse = true;  // the template (or a tutorial) may forbid the button altogether
    engine::LineRenderer* m_lineRenderer = nullptr;
    engine::NodeRef m_infoobj;
    engine::Image* icon = nullptr;
    engine::Animator* m_animator = nullptr;

  private:
    void use(const std::optional<std::string>& target);
    void showInfo(bool on);
    void setInteractable(bool on);

    std::optional<SkillData> m_skilldata;
    SkillType m_skilltype = SkillType::Passive;
    int m_time = 0;
    bool ena = true;
    bool m_draging = false;
    std::optional<std::string> m_minor;
};

}  // namespace client
