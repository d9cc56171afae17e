/*
 * Runs one match between two sides: builds its parts from one seed, passes requests to listeners,
 * sends messages out and takes the match down. A player's request enters through Recieve with the
 * match lock already held by BasePlayer, and reaches onMessageReceived when it carries this
 * class's identity; there phase() decides whether it is allowed. Messages leave through SendToAll
 * or the one-side sends, and only while gamePlaying is set. The order of use is create(), init(),
 * startGameAfterLoading(), and DestroyGame() at the end.
 */
#include "server/GameController.h"

#include <algorithm>

#include "core/Log.h"
#include "engine/EngineLog.h"
#include "net/PeerText.h"
#include "net/Protocol.h"
#include "server/ActionController.h"
#include "server/ActionEventHandler.h"
#include "server/BasePlayer.h"
#include "server/CardRegistry.h"
#include "server/CardRows.h"
#include "server/CoinManager.h"
#include "server/GameLoader.h"
#include "server/GamePacks.h"
#include "server/GamingBoard.h"
#include "server/Minor.h"
#include "server/ServerDeckPool.h"
#include "server/ServerGameDataManager.h"
#include "server/Wire.h"

namespace server {

namespace {

// Independent streams for the parts of one match, all drawn from the match's seed.
uint64_t stream(uint64_t seed, uint64_t k) {
    // A SplitMix64 step, wrapping modulo 2^64. Using k + 1 keeps stream 0 from starting at the
    // bare seed, and for one seed different small values of k always give different results.
    uint64_t z = seed + 0x9E3779B97F4A7C15ULL * (k + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Allocated once and never deleted, like the list below, so code that still runs while the process
// exits finds both intact.
std::mutex& liveLock() {
    static std::mutex* m = new std::mutex;
    return *m;
}
std::vector<std::shared_ptr<GameController>>& liveMatches() {
    static auto* v = new std::vector<std::shared_ptr<GameController>>;
    return *v;
}

}  // namespace

std::shared_ptr<GameController> GameController::create(std::shared_ptr<GamePacks> pack,
                                                       MatchServices services) {
    auto game = std::make_shared<GameController>(Private{}, std::move(pack), services.withDefaults());
    std::lock_guard<std::mutex> lk(liveLock());
    // The list holds a strong reference, so the match outlives its callers' pointers until
    // DestroyGame removes it.
    liveMatches().push_back(game);
    return game;
}

size_t GameController::liveMatchCount() {
    std::lock_guard<std::mutex> lk(liveLock());
    return liveMatches().size();
}

// services_ is declared before the random sources, so its seed is ready when they read it. Each
// part has its own stream number (1 to 6): extra draws in one do not shift the others, and a
// number used twice would give two parts the same seed.
GameController::GameController(Private, std::shared_ptr<GamePacks> pack, MatchServices services)
    : services_(std::move(services)),
      pack_(std::move(pack)),
      idRandom_(stream(services_.seed, 4)),
      minorRandom_(stream(services_.seed, 5)),
      buffRandom_(stream(services_.seed, 6)) {
    // Use pack_ here, as the parameter has been moved from. The parts get a raw pointer to a match
    // still under construction, when shared_from_this() does not work yet.
    loader = std::make_unique<GameLoader>(this, pack_);
    board = std::make_unique<GamingBoard>(this, stream(services_.seed, 1));
    coinManager = std::make_unique<CoinManager>(this);
    minorPool = std::make_unique<ServerDeckPool>(this, stream(services_.seed, 2));
    actionController = std::make_unique<ActionController>(this, stream(services_.seed, 3));
    handler = std::make_unique<ActionEventHandler>();
    dataManager = std::make_unique<ServerGameDataManager>(this, pack_.get());
}

// Defined here because destroying the unique_ptr parts needs their complete types, which the
// header only declares.
GameController::~GameController() = default;

void GameController::init(std::shared_ptr<BasePlayer> p1, std::shared_ptr<BasePlayer> p2) {
    player1 = std::move(p1);
    player2 = std::move(p2);
    registerMessageListener(this);
    isBotPlaying = player2 && player2->isComputer();
    dataManager->gameMode = isBotPlaying ? 0 : 1;
}

void GameController::startGameAfterLoading() {
    dataManager->setHealth(true, dataManager->getHealth(true));
    dataManager->setHealth(false, dataManager->getHealth(false));
    board->startNewRound();
    // Ends Phase::Loading: from here phase() asks the fight loop, and skill, surrender, startFight
    // and lock requests can be accepted.
    gameStarted_ = true;
    actionController->init(isBotPlaying);
    SendToAll(wire::typed(proto::id::Controller, proto::type::GameStart));
}

// --- Listeners ---

void GameController::registerMessageListener(MessageListener* listener) {
    // Duplicates are not filtered: a listener registered twice gets each message twice, and
    // unregistering removes one entry.
    std::lock_guard<std::mutex> lk(listenerLock_);
    listenerList.push_back(listener);
}

void GameController::unregisterMessageListener(MessageListener* listener) {
    std::lock_guard<std::mutex> lk(listenerLock_);
    auto it = std::find(listenerList.begin(), listenerList.end(), listener);
    if (it != listenerList.end()) listenerList.erase(it);
}

// Returns a copy, so listeners may register or unregister during dispatch, and listenerLock_ is
// not held while they run. One removed midway is still called from the copy, so its object must
// stay alive; retain() does this for a replaced hero.
std::vector<MessageListener*> GameController::getListenerList() const {
    std::lock_guard<std::mutex> lk(listenerLock_);
    return listenerList;
}

void GameController::Recieve(Message& m) {
    BasePlayer* sender = playerOf(m.getIsP1());
    // The text is the peer's: escaped and bounded. A peer that keeps sending malformed requests has
    // its traffic counted (with its malformed requests), no longer logged line by line.
    if (services_.logTraffic && !(sender && sender->isFlooding()))
        Log::Message((m.getIsP1() ? "[P1 -> server]  " : "[P2 -> server]  ") + net::peerText(m.ToString()));
    for (MessageListener* l : getListenerList()) {
        if (l->Identity() != m.getIdentity()) continue;
        // An exception ends the dispatch of this message: later listeners do not get it, but the
        // match goes on with the next one.
        try {
            l->onMessageReceived(m);
        } catch (const wire::MalformedRequest& e) {
            // The peer's fault, not the server's: once, without a stack trace.
            const std::string line = std::string("Server caught error ") + net::peerText(e.what());
            if (sender)
                sender->reportMalformed(line);
            else
                Log::Message(line);
            return;
        } catch (const std::exception& e) {
            Log::Error(std::string("Server caught error ") + net::peerText(e.what()) + " " +
                       engine::stackTrace(1));
            return;
        } catch (...) {
            Log::Error(std::string("Server caught error (not a standard exception) ") +
                       engine::stackTrace(1));
            return;
        }
    }
}

// --- Sending ---

void GameController::traffic(const char* prefix, const Message& m) const {
    if (services_.logTraffic) Log::Message(prefix + m.ToString());
}

void GameController::checkOwner(Message& mes, bool isP1Sending) const {
    // The stamp is relative to the receiver: a message of P1 is True for P1 and False for P2.
    mes.add(proto::key::IsP1, mes.getIsP1() == isP1Sending ? proto::value::True : proto::value::False);
}

void GameController::deliver(bool toP1, const Message& m, const std::string& text) {
    BasePlayer* p = playerOf(toP1);
    // A player that takes text gets the message's text with the owner stamp added at its end, as the
    // stamp would be added to the message (unless the message carries one already).
    if (p && p->takesText() && !m.has(proto::key::IsP1)) {
        // A message with no side set counts as P1's, so P2 would get False.
        const bool messageP1 = m.whetherP1Setted() ? m.getIsP1() : true;  // as a clone has it
        std::string out = text.empty() ? m.ToString() : text;
        // Reopens the text to append one entry: "a:1$" becomes "a:1," plus the stamp and "$",
        // while a message without entries gets no comma.
        out.pop_back();  // the final "$"
        if (!m.entries().empty()) out += ',';
        out += proto::key::IsP1;
        out += ':';
        out += messageP1 == toP1 ? proto::value::True : proto::value::False;
        out += '$';
        if (services_.logTraffic) Log::Message((toP1 ? "[server -> P1]  " : "[server -> P2]  ") + out);
        p->RecieveTextFromServer(out);
        return;
    }
    // The stamp goes on a copy, since the same message may go to the other side with the opposite
    // value.
    Message stamped = m.clone();
    checkOwner(stamped, toP1);
    traffic(toP1 ? "[server -> P1]  " : "[server -> P2]  ", stamped);
    if (p) p->RecieveMessageFromServer(stamped);
}

void GameController::SendToAll(const Message& m) {
    if (!gamePlaying) return;
    // Written out once for both sides.
    const bool text = (player1 && player1->takesText()) || (player2 && player2->takesText());
    // Stays empty when neither side takes text and traffic is not logged; deliver then works from
    // the message alone.
    const std::string written = text || services_.logTraffic ? m.ToString() : std::string();
    // With a side set, each receiver needs its own stamp; without one, both get the same unstamped
    // message.
    if (m.whetherP1Setted()) {
        deliver(true, m, written);
        deliver(false, m, written);
        return;
    }
    if (services_.logTraffic) Log::Message("[server -> P1&P2]  " + written);
    for (BasePlayer* p : {player1.get(), player2.get()}) {
        if (!p) continue;
        if (p->takesText())
            p->RecieveTextFromServer(written);
        else
            p->RecieveMessageFromServer(m);
    }
}

void GameController::player1Send(const Message& m) {
    if (gamePlaying) deliver(true, m);
}

void GameController::player2Send(const Message& m) {
    if (gamePlaying) deliver(false, m);
}

// --- Match control ---

GameController::Phase GameController::phase() const {
    // The order matters, as the flags stay set: a finished match that is then closed is Destroyed,
    // not Over.
    if (destroyed_) return Phase::Destroyed;
    if (gameOver_) return Phase::Over;
    if (!gameStarted_) return Phase::Loading;
    return actionController->isFighting() ? Phase::Fighting : Phase::Preparation;
}

void GameController::onMessageReceived(const Message& message) {
    auto type = message.get(proto::key::Type);
    if (!type) return;
    const bool sender = message.getIsP1();
    const Phase ph = phase();
    const bool inGame = ph == Phase::Preparation || ph == Phase::Fighting;
    // Accepted in every phase, so a match can be closed while loading or after its end.
    if (*type == proto::type::Close) {
        DestroyGame();
    } else if (*type == proto::type::Surrender) {
        // gamePlaying turns false on the first surrender, so a second one is ignored even if the
        // phase has not changed.
        if (inGame && gamePlaying) surrender(message);
    } else if (*type == proto::type::Skill) {
        if (!inGame) return;
        // A missing or disallowed target does not refuse the request: UseSkill is then called with
        // none.
        Minor* target = nullptr;
        if (auto id = message.get(proto::key::Target)) target = minorPool->getMinor(*id);
        // A hero power may aim at a card on the board or at one of the side's own cards only.
        if (target && target->GetMinorStatus() != MinorStatus::ChessBoard && target->getIsRed() != sender)
            target = nullptr;
        if (BasePlayer* p = playerOf(sender)) p->UseSkill(target);
    } else if (*type == proto::type::StartFight) {
        // At most one fight per round: in round 3 with the last fight in round 2 it starts; once
        // lastFightRound() is 3, requests do nothing until round 4.
        if (isBotPlaying && ph == Phase::Preparation &&
            actionController->lastFightRound() < board->getRound())
            actionController->start();
    } else if (*type == proto::type::Lock) {
        if (ph == Phase::Preparation) minorPool->toggleLockShop(sender);
    }
    // proto::type::Destroy and every other type: no player may ask for them.
}

void GameController::surrender(const Message& m) {
    const bool sender = m.getIsP1();
    Message echo = wire::typed(proto::id::Controller, proto::type::Surrender);
    // Setting the side makes SendToAll stamp each copy, so both players can tell who gave up.
    echo.setIsP1(sender);
    SendToAll(echo);
    dataManager->setHealth(sender, 0);
    actionController->set_winner(!sender, 10);
    actionController->stop();
    // Must come last: once it is false the send methods drop everything, including the echo above.
    gamePlaying = false;
}

void GameController::EndGame() {
    // Moves phase() to Over, where Close is the only request still acted on.
    gameOver_ = true;
    handler->unregisterAll();
}

void GameController::DestroyGame() {
    // Declared first and so released last: if this is the final reference, the match is freed only
    // after its own lock and the live-list lock have been let go.
    auto keep = shared_from_this();
    auto lk = lock();
    // Lets only the first call through, and is set before the teardown so that BasePlayer drops
    // requests that were waiting for the lock.
    if (destroyed_.exchange(true)) return;
    actionController->destroy();
    minorPool->destroy();
    coinManager->destroy();
    if (player1) player1->destory();
    if (player2) player2->destory();
    {
        // Held for this block only, so it is free again before the remaining teardown.
        std::lock_guard<std::mutex> ll(listenerLock_);
        listenerList.clear();
    }
    handler->unregisterAll();
    cardIds_.releaseAll();
    buffIds_.releaseAll();
    std::lock_guard<std::mutex> live(liveLock());
    auto& all = liveMatches();
    all.erase(std::remove(all.begin(), all.end(), keep), all.end());
}

// --- For rules ---

std::unique_ptr<Minor> GameController::createMinor(const std::string& className) const {
    auto card = services_.cards->create(className);
    if (card) card->loadNumbers(*services_.rows);
    return card;
}

bool GameController::knowsCard(const std::string& className) const {
    return services_.cards->contains(className);
}

void GameController::retain(std::shared_ptr<void> object) {
    std::lock_guard<std::mutex> lk(retainLock_);
    // Nothing is taken out again before the match is freed. retained_ is the last member, so it is
    // destroyed first, while the board, pool and other parts still exist.
    retained_.push_back(std::move(object));
}

}  // namespace server
