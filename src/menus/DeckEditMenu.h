#pragma once
// The deck list: the player's ordinary decks, eight tiles a page. A tile opens the card editor on its
// deck; the new-deck button opens the hero chooser, whose confirmation creates an empty deck here.
// The list is read from the database each time the window shows; the page survives hiding.

#include <vector>

#include "data/PlayerRecords.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
}

class DeckEditMenu : public UIWindow {
    UI_CLASS(DeckEditMenu, UIWindow)
  public:
    void OnInit(engine::Node* instance) override;
    void OnDestroy() override {}
    void OnShow() override;
    void OnHide() override {}

    // Rereads every ordinary deck and shows page m_page.
    void Reload();
    // Rebuilds the tiles of page m_page (a page past the end shows none).
    void LoadPage();
    void LastPage();
    void NextPage();
    // A new empty deck led by the hero: size 24, named "卡组" + a number from 1000 to 9998 drawn from
    // GameApp::ran, stored at once (which gives it its ID), listed, and returned.
    Decks CreateDeck(int user_id);
    // What a deck tile and the hero chooser do: behind the curtain the deck list hides and the card
    // editor shows, its model opened on the deck (a copy: the tile may be gone by then).
    static void EditDeck(const Decks& deck);
    int pageCount() const;

    engine::Node* m_rectdeckList = nullptr;
    engine::Button* m_btnBack = nullptr;
    engine::Button* m_btnlastPage = nullptr;
    engine::Button* m_btnnextPage = nullptr;
    engine::Button* m_btnNewDeck = nullptr;

    std::vector<Decks> m_alldecks;
    int m_page = 1;
};
