#pragma once
// The deck chooser: the player's first eight ordinary decks. Confirming hands the chosen deck to the
// battle client, then connects a local-network game when the local-network window opened it
// (isLocalPlayer(true) after showing it; the flag lasts for that one opening), else runs the story
// the level prepared, through `runPreparedStory`, which the story sets.

#include <functional>

#include "menus/common/ItemChooser.h"

class DeckChooser : public ItemChooser {
    UI_CLASS(DeckChooser, ItemChooser)
  public:
    // What a story confirmation runs (the story window's prepared script). Main thread.
    static std::function<void()>& runPreparedStory();

    void OnHide() override;
    void loadPage(int page, std::vector<UIComponent*>& list) override;
    int pageCount() override { return 1; }
    void confirm(UIComponent* selected) override;
    const char* title() const override { return "选择卡组"; }

    void isLocalPlayer(bool local) { m_isLocal = local; }
    bool isLocal() const { return m_isLocal; }

  private:
    bool m_isLocal = false;
};
