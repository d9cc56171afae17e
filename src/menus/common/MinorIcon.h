#pragma once
// The hero icon: the hero's picture and, on its skill icon, the hover that shows the hero's core
// skill. The hero chooser's slots and the shop's skill offer are made of these.

#include "ui/UIComponent.h"

namespace engine {
class Image;
}

class MinorIcon : public UIComponent {
    UI_CLASS(MinorIcon, UIComponent)
  public:
    void OnInit(engine::Node* instance) override;
    void OnDestroy() override {}

    // Shows the hero with this card id and gives its skill icon the hero's core skill (a hero
    // without a card row shows "Characters/NoCha" and no skill).
    void setUser(int userId);
    int getUser() const { return m_userId; }

    engine::Image* m_imgMinorIcon = nullptr;
    engine::Node* m_goSkillShower = nullptr;

  private:
    int m_userId = 0;
};
