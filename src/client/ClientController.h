#pragma once
// The hub of the battle display. It turns a saved deck into the player's battle deck, follows the
// server's match-control messages ("Controller": loading, game start, rounds, surrender, close), ends
// each fight on screen and, after the last, publishes the outcome (isWin, GAME_EVENT.GameEnd), and
// leads from the result window back to the menu scene, running the hook the battle's starter left.
//
// A lost link: before the final round end it ends the battle as lost (isWin -1, no game on, the
// display queue emptied) and, back in the menu scene, runs the hook once; after the final round end
// only the link is gone, and the result window still shows. A link lost before the ready notice (a
// refusal, no server) runs no hook.
//
// Messages arrive on the client socket's receive thread; what they change on screen goes through the
// display queue or the main thread. The statics are atomics: the story's worker thread reads them.

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "data/PlayerRecords.h"
#include "net/MessageListener.h"

namespace engine {
class Clock;
}

namespace client {

class ClientController : public Singleton<ClientController>, public MessageListener {
  public:
    static constexpr int kPollMs = 100;

    // Outcome of the last finished game: 1 won, -1 lost, 0 not decided.
    static std::atomic<int> isWin;
    // From the game start until the game ends.
    static std::atomic<bool> isGaming;
    // The hook run once, on the main thread, when the player leaves the result window (any thread).
    static void setFightFinishEvent(std::function<void()> hook);
    static bool hasFightFinishEvent();
    // From the ready notice until the player is back in the menu scene (any thread). A starter
    // waiting for its hook ends its wait when the link is lost while this is false.
    static bool battleUnderWay() { return underWay_.load(); }

    // Registers with the client socket, subscribes to the game end and the lost link, creates the
    // match data, and connects the socket's ready notice and the titles' hooks.
    ClientController();

    std::string Identity() const override { return "Controller"; }
    void onMessageReceived(const Message& m) override;

    // The saved deck as the battle deck (card class names in ascending id order, one per copy) and
    // its hero; no deck changes nothing. A card without a row in the card table (a deck kept across
    // a content update) is left out with a warning; a hero without one refuses the deck with the
    // notice box (kNoHero) and changes nothing. Answers whether the deck was taken.
    bool InitPlayerData(const std::optional<Decks>& selectedDeck);
    static constexpr const char* kNoHero = "这个卡组的英雄已不存在，无法用它开始战斗。";
    // Answers a loading step of the server ("GameLoad" "prepared").
    void prepared();
    // GAME_EVENT.GameEnd: closes the link, no game on.
    void onGameEnd(int result);
    // The display step that ends a fight with the outcome of the round end that queued it: the shop
    // strip opens; after the last fight the game ends; otherwise the next round shows, the enemy's
    // cards leave the screen and own cells that hold a card are enabled.
    void FightFinished(bool final, int win);
    // The display step of a fight start: the fight record (hidden if it shows) takes a snapshot of
    // both boards under the round number.
    static void saveChessboard();
    // Loads the menu scene, then runs the starter's hook once.
    static void InvokeFinish();

    // Whether the battle scene is ready for the server: board laid out, shop display made, heads-up
    // display showing.
    static bool sceneReady();
    // Readiness polls still running.
    static int pollsRunning() { return polls_.load(); }
    // Tests that start from nothing: no outcome, no game, no battle under way, no hook.
    static void resetForTests();

  private:
    void onConnectStart();
    void onGameReady();
    void onConnectionLost(const std::string& reason);
    void startPoll();

    static std::atomic<bool> underWay_;
    static std::atomic<int> polls_;
    std::atomic<bool> finalSeen_{false};  // a final round end arrived on this link
    // Changes whenever a link begins or ends (not at the ready notice: the server may ask for the
    // scene's readiness before its ready notice arrives).
    std::atomic<uint64_t> link_{0};
};

}  // namespace client
