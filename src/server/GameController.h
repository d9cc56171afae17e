#pragma once
// One match on the rules server. Owns the loader, board, deck pool, coins, fight loop, event bus,
// player data and both players; receives every message a player sends, stamps the sender's side on
// it and hands it to the listeners of its identity; and is the only way out to the players.
// Everything that reads or changes the match runs under its one re-entrant match lock.
//
// A match is created with create() and stays alive (in the live-match list) until DestroyGame; the
// threads and queued work that touch it hold it through shared ownership until they are done.

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "net/MessageListener.h"
#include "net/Protocol.h"
#include "server/IdPool.h"
#include "server/MatchServices.h"

namespace server {

class ActionController;
class ActionEventHandler;
class BasePlayer;
class CoinManager;
class GameLoader;
class GamePacks;
class GamingBoard;
class Minor;
class ServerDeckPool;
class ServerGameDataManager;

class GameController final : public MessageListener, public std::enable_shared_from_this<GameController> {
    struct Private {};

  public:
    // Where the match stands, for deciding which requests a player may make.
    enum class Phase { Loading, Preparation, Fighting, Over, Destroyed };

    static std::shared_ptr<GameController> create(std::shared_ptr<GamePacks> pack,
                                                  MatchServices services = {});
    GameController(Private, std::shared_ptr<GamePacks> pack, MatchServices services);
    ~GameController() override;

    // Binds the players (P1 first), registers the match-control listener.
    void init(std::shared_ptr<BasePlayer> p1, std::shared_ptr<BasePlayer> p2);
    // The last loading step: health, round 1, shops, "gameStart".
    void startGameAfterLoading();

    void registerMessageListener(MessageListener* listener);
    void unregisterMessageListener(MessageListener* listener);
    std::vector<MessageListener*> getListenerList() const;

    // Dispatches a player's message (its side flag already stamped) to the listeners of its identity.
    void Recieve(Message& m);

    void SendToAll(const Message& m);
    void player1Send(const Message& m);
    void player2Send(const Message& m);
    void sendTo(bool isP1, const Message& m) { isP1 ? player1Send(m) : player2Send(m); }

    // "Controller" requests: surrender, close, skill, startFight, lock.
    std::string Identity() const override { return proto::id::Controller; }
    void onMessageReceived(const Message& message) override;

    // A side has no health left: the event bus is emptied; the objects stay until the close request.
    void EndGame();
    // The close request: stops the countdown, destroys every card, tells the people "close",
    // forgets the players' listeners and leaves the live-match list.
    void DestroyGame();

    // --- The match's state ---
    Phase phase() const;
    bool isDestroyed() const { return destroyed_; }
    bool isGameOver() const { return gameOver_; }
    bool isGameStarted() const { return gameStarted_; }
    bool isGamePlaying() const { return gamePlaying; }
    std::unique_lock<std::recursive_mutex> lock() {
        return std::unique_lock<std::recursive_mutex>(matchLock_);
    }

    // --- What rules reach through the match ---
    BasePlayer* playerOf(bool isP1) const { return (isP1 ? player1 : player2).get(); }
    // A new card of that class with its numbers (not yet joined: Minor::Init); none for an unknown
    // name; throws when its row is missing.
    std::unique_ptr<Minor> createMinor(const std::string& className) const;
    bool knowsCard(const std::string& className) const;
    int acquireCardId() { return cardIds_.acquire(idRandom_); }
    int acquireBuffId() { return buffIds_.acquire(idRandom_); }
    // The shared random source of card rules, and that of buffs and terrain effects.
    engine::Random& minorRandom() { return minorRandom_; }
    engine::Random& buffRandom() { return buffRandom_; }
    engine::Clock& clock() const { return *services_.clock; }
    const MatchServices& services() const { return services_; }
    GamePacks* pack() const { return pack_.get(); }
    // Keeps an object alive as long as the match (buffs, terrain and other rule objects).
    void retain(std::shared_ptr<void> object);

    // The number of matches created and not yet destroyed, in this process.
    static size_t liveMatchCount();

    // Parts, in the order the match creates them.
    std::unique_ptr<GameLoader> loader;
    std::unique_ptr<GamingBoard> board;
    std::unique_ptr<ServerDeckPool> minorPool;
    std::unique_ptr<CoinManager> coinManager;
    std::unique_ptr<ActionController> actionController;
    std::unique_ptr<ActionEventHandler> handler;
    std::unique_ptr<ServerGameDataManager> dataManager;
    std::shared_ptr<BasePlayer> player1, player2;
    std::atomic<bool> gamePlaying{true};
    bool isBotPlaying = false;

  private:
    void checkOwner(Message& mes, bool isP1Sending) const;
    // Stamps a copy for one receiver, logs it and hands it over.
    // `text`: the message written out without the owner stamp, once for both sides (or empty).
    void deliver(bool toP1, const Message& m, const std::string& text = std::string());
    void traffic(const char* prefix, const Message& m) const;
    void surrender(const Message& m);

    MatchServices services_;
    std::shared_ptr<GamePacks> pack_;
    mutable std::recursive_mutex matchLock_;
    mutable std::mutex listenerLock_;
    std::vector<MessageListener*> listenerList;
    std::atomic<bool> destroyed_{false};
    std::atomic<bool> gameOver_{false};
    std::atomic<bool> gameStarted_{false};
    engine::Random idRandom_, minorRandom_, buffRandom_;
    IdLease cardIds_{IdPool::cards()};
    IdLease buffIds_{IdPool::buffs()};
    std::mutex retainLock_;
    std::vector<std::shared_ptr<void>> retained_;
};

}  // namespace server
