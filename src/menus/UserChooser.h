#pragma once
// The hero chooser of the deck list's new-deck button: the player's first eight heroes. Confirming
// creates an empty deck led by the chosen hero at once, then opens it in the card editor behind the
// curtain.

#include "menus/common/ItemChooser.h"

class UserChooser : public ItemChooser {
    UI_CLASS(UserChooser, ItemChooser)
  public:
    void loadPage(int page, std::vector<UIComponent*>& list) override;
    int pageCount() override { return 1; }
    void confirm(UIComponent* selected) override;
    const char* title() const override { return "选择核心角色"; }
};
