#pragma once
// The client's copy of the match numbers the server sends on "GameData": heroes, health, coins, the
// preparation time, the game mode and the terrain names. It answers the server's request for the
// player's deck and hero, and lays the match's terrain. Each message is handled in one display step
// (cost 1) on the main thread, after which the heads-up display refreshes.

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "net/MessageListener.h"

namespace client {

class GameDataManager : public Singleton<GameDataManager>, public MessageListener {
  public:
    // Registers with the game's client socket.
    GameDataManager();

    std::string Identity() const override { return "GameData"; }
    void onMessageReceived(const Message& m) override;
    // Handles one message (the display step).
    void handle(const Message& m);

    // The battle deck (card class names, one per copy) and the hero's class name, before a battle
    // connects (any thread). No hero: a story deck.
    void InitData(std::vector<std::string> deck, std::optional<std::string> hero);

    int gameMode = 0;  // 0 against the computer, 1 local network
    int p1Coin = 0;
    std::string p2User;
    int p1Health = 0;
    int p2Health = 0;
    int roundTimeLeft = -1;
    std::vector<std::string> se_list;

    std::vector<std::string> p1Deck() const;
    std::string p1User() const;

  private:
    mutable std::mutex m_;  // p1Deck and p1User, which InitData sets from another thread
    std::vector<std::string> p1Deck_;
    std::optional<std::string> p1User_;
};

}  // namespace client
