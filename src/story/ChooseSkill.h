#pragma once
// A hero-skill offer of the choose-one window: the hero's picture, its skill's icon and the line
// "skill name - description"; a tap picks it. A hero without a skill row shows its picture only.

#include <optional>

#include "data/CardRecords.h"
#include "story/ChooseOneController.h"
#include "ui/UIComponent.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class ChooseSkill : public UIComponent {
    UI_CLASS(ChooseSkill, UIComponent)
  public:
    void OnInit(engine::Node* instance) override;
    void OnDestroy() override {}

    void setItem(const ChooseItem& item);
    const std::optional<ChooseItem>& item() const { return m_item; }
    const std::optional<SkillData>& skillData() const { return m_skilldata; }

    engine::Image* m_imgMinorIcon = nullptr;
    engine::Text* m_textSkillInfo = nullptr;
    engine::Image* m_imgSkill = nullptr;
    engine::Node* m_goSkillShower = nullptr;
    engine::Button* m_btnClickArea = nullptr;

  private:
    std::optional<ChooseItem> m_item;
    std::optional<SkillData> m_skilldata;
};
