/*
 * Fills the chooser with deck tiles and, on confirming, passes the chosen deck on before starting
 * a game.
 */
#include "menus/common/DeckChooser.h"

#include "client/ClientController.h"
#include "client/ClientSocket.h"
#include "data/GameDatabase.h"
#include "menus/common/DeckPackChoose.h"
#include "net/MainClientSocket.h"

std::function<void()>& DeckChooser::runPreparedStory() {
    static std::function<void()> hook;
    return hook;
}

void DeckChooser::OnHide() {
    // confirm reads this flag, so it has to run before the hide resets it.
    m_isLocal = false;
}

void DeckChooser::loadPage(int page, std::vector<UIComponent*>& list) {
    for (const Decks& deck : GameDatabase::LoadDecks(-1, page)) {
        auto* tile = CreateUIComponent<DeckPackChoose>();
        tile->SetInformation(deck);
        list.push_back(tile);
    }
}

void DeckChooser::confirm(UIComponent* selected) {
    auto* tile = dynamic_cast<DeckPackChoose*>(selected);
    // No selection, or a component of another kind, ends here without any effect.
    if (!tile) return;
    // A deck whose hero has no card row is refused there (with its notice): nothing starts.
    if (!client::ClientController::Instance().InitPlayerData(tile->m_deck)) return;
    if (m_isLocal) {
        client::socket().Connect();
    } else if (auto& story = runPreparedStory()) {
        // An empty hook tests false, so without a prepared story only the player data has been
        // set.
        story();
    }
}
