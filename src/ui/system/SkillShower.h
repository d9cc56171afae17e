#pragma once
// A hero-skill icon's hover: while the pointer is over the icon, its info box (m_infoobj, holding a
// text) shows the skill's name and description. Reset may come from any thread: the skill is stored
// at once and the icon's picture ("SkillIcons"/<hero> + "_sk") changes on the main thread.

#include <mutex>
#include <optional>
#include <string>

#include "data/CardRecords.h"
#include "engine/Events.h"
#include "engine/Node.h"

namespace engine {
class Image;
}

class SkillShower : public engine::Behaviour,
                    public engine::IPointerEnterHandler,
                    public engine::IPointerExitHandler {
  public:
    void fields(engine::FieldVisitor& v) override;
    void awake() override;

    void Reset(std::optional<SkillData> skill);
    std::optional<SkillData> skill() const;
    void onPointerEnter(engine::PointerEventData& e) override;
    void onPointerExit(engine::PointerEventData& e) override;

    // The text a skill shows in a hover.
    static std::string hoverText(const SkillData& s) { return s.SkillName + " - " + s.Description; }

    engine::NodeRef m_infoobj;
    engine::Image* icon = nullptr;

  private:
    void swapIcon();

    mutable std::mutex m_;
    std::optional<SkillData> m_skilldata;
};
