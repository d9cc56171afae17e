/*
 * Offers one icon per hero loaded for the page and turns the confirmed icon into a new deck.
 */
#include "menus/UserChooser.h"

#include "data/GameDatabase.h"
#include "menus/DeckEditMenu.h"
#include "menus/common/MinorIcon.h"
#include "ui/UIManager.h"

void UserChooser::loadPage(int page, std::vector<UIComponent*>& list) {
    for (const Unlock& hero : GameDatabase::LoadUserCards(page)) {
        auto* icon = CreateUIComponent<MinorIcon>();
        icon->setUser(hero.UnlockedID);
        list.push_back(icon);
    }
}

void UserChooser::confirm(UIComponent* selected) {
    auto* icon = dynamic_cast<MinorIcon*>(selected);
    auto* decks = UIManager::Instance().GetWindow<DeckEditMenu>();
    // A null selection, a component of another kind or a missing deck window ends here, before a
    // deck is created.
    if (!icon || !decks) return;
    DeckEditMenu::EditDeck(decks->CreateDeck(icon->getUser()));
}
