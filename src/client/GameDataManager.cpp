/*
 * Turns each "GameData" message into a queued step that updates the fields by message type and
 * then refreshes the heads-up display. Two types also reply: Pack lays the terrain and reports
 * prepared, RequireData sends the deck and perhaps the hero before reporting prepared. The
 * player's own deck and hero are read and written under the mutex.
 */
#include "client/GameDataManager.h"

#include "client/ChessBoard.h"
#include "client/ClientController.h"
#include "client/ClientSocket.h"
#include "client/GameQueue.h"
#include "client/Requests.h"
#include "client/UIInGame.h"
#include "net/MainClientSocket.h"
#include "ui/UIManager.h"

namespace client {

namespace {
std::string join(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) {
        // Empty names are skipped so that no separator is doubled: "A", "", "B" gives A and B with
        // one separator between them.
        if (n.empty()) continue;
        if (!out.empty()) out += proto::kNameListSeparator;
        out += n;
    }
    return out;
}
}  // namespace

GameDataManager::GameDataManager() {
    socket().registerMessageListener(this);
}

void GameDataManager::onMessageReceived(const Message& m) {
    // The step holds its own copy of the message, because it runs after this call has returned.
    GameQueue::Instance().addAction([this, m] { handle(m); }, 1);
}

void GameDataManager::InitData(std::vector<std::string> deck, std::optional<std::string> hero) {
    std::lock_guard<std::mutex> lk(m_);
    p1Deck_ = std::move(deck);
    p1User_ = std::move(hero);
}

std::vector<std::string> GameDataManager::p1Deck() const {
    std::lock_guard<std::mutex> lk(m_);
    return p1Deck_;
}

std::string GameDataManager::p1User() const {
    std::lock_guard<std::mutex> lk(m_);
    return p1User_.value_or("");
}

void GameDataManager::handle(const Message& m) {
    namespace t = proto::type;
    namespace k = proto::key;
    const std::string type = m.get(k::Type).value_or("");
    const bool own = m.getIsP1();
    if (type == t::PlayerHealth) {
        (own ? p1Health : p2Health) = numberOf(m, k::Value);
    } else if (type == t::TimeLeft) {
        roundTimeLeft = numberOf(m, k::Value);
    } else if (type == t::User) {
        if (own) {
            std::lock_guard<std::mutex> lk(m_);
            p1User_ = m.get(k::Value).value_or("");
        } else {
            p2User = m.get(k::Value).value_or("");
        }
    } else if (type == t::Pack) {
        {
            std::lock_guard<std::mutex> lk(m_);
            p1User_ = m.get(k::User1).value_or("");
        }
        p2User = m.get(k::User2).value_or("");
        p1Health = numberOf(m, k::Health1);
        p2Health = numberOf(m, k::Health2);
        gameMode = numberOf(m, k::GameMode);
        se_list = Message::split(m.get(k::SE).value_or(""), proto::kNameListSeparator);
        // The terrain is laid before prepared is called, so the server hears of readiness only
        // after this step's work; without a board the names are still kept in se_list.
        if (ChessBoard* board = ChessBoard::inst()) board->initEnvironment(se_list);
        ClientController::Instance().prepared();
    } else if (type == t::PlayerDamage) {
        if (auto* hud = UIManager::Instance().FindWindow<UIInGame>())
            hud->UserDamaged(own, m.get(k::Value).value_or(""));
    } else if (type == t::RequireData) {
        Message deck = request(proto::id::GameData, t::Deck);
        // p1Deck takes the mutex itself, and a std::mutex must not be locked twice by one thread,
        // so this call stays outside any lock held here.
        deck.add(k::Value, join(p1Deck()));
        sendToServer(deck);
        std::string hero;
        {
            std::lock_guard<std::mutex> lk(m_);
            hero = p1User_.value_or("");
            // The hero is read and emptied under one lock, then sent after it is released. A
            // second request therefore sends the deck alone, unless InitData or a server message
            // has set a hero in between. A story deck has none and sends no User message.
            p1User_ = std::string();
        }
        if (!hero.empty()) {
            Message user = request(proto::id::GameData, t::User);
            user.add(k::Value, hero);
            sendToServer(user);
        }
        ClientController::Instance().prepared();
    } else if (type == t::Coin) {
        p1Coin = numberOf(m, k::Value);
    } else if (type == t::GameMode) {
        // Only the exact text "0" gives mode 0; a missing value or other text gives 1.
        gameMode = m.get(k::Value) == std::optional<std::string>("0") ? 0 : 1;
    }
    // Runs after every type, unknown ones included. The window is looked up each time, since it
    // may not exist.
    if (auto* hud = UIManager::Instance().FindWindow<UIInGame>()) hud->UpdateWindow();
}

}  // namespace client
