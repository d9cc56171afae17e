#pragma once
// The loading handshake of a match, four steps: LoadResource (terrain, "waitresource"), LoadData
// ("requiredata"), SendData (both decks and "pack"), Start (the pack's set-up, round 1). A step
// advances once the server and both players are ready ("GameLoad" "prepared"); pulse() counts the
// time limit down once a second.

#include <atomic>
#include <memory>

#include "net/MessageListener.h"
#include "net/Protocol.h"

namespace server {

class BasePlayer;
class GameController;
class GamePacks;

class GameLoader final : public MessageListener {
  public:
    enum class LoadStep { LoadData = 0, SendData = 1, LoadResource = 2, Start = 3 };
    static constexpr int kFirstLimit = 10;
    static constexpr int kStepLimit = 16;

    GameLoader(GameController* controller, std::shared_ptr<GamePacks> pack);

    std::string Identity() const override { return proto::id::GameLoad; }
    void onMessageReceived(const Message& message) override;

    // Binds and activates the players (P1 first), adds the time limit to the match's pulse timer
    // and queues the first step.
    void init(std::shared_ptr<BasePlayer> p1, std::shared_ptr<BasePlayer> p2);
    // Once a second; at 0 the time limit acts. False once the loader no longer needs pulses.
    bool pulse();
    // Whether the loader's pulse is still on the pulse timer.
    bool isPulsing() const { return pulsing_; }
    void TimeLimitExceed();
    // One step (on the match's task runner).
    void next();
    void ServerPrepared();
    void waiting();

    LoadStep getStep() const { return step; }
    int getTimer() const { return timer; }
    // True while the server waits for the players' decks and heroes.
    bool awaitingPlayerData() const { return step == LoadStep::SendData; }

  private:
    void queueNext();
    void advanceIfReady();
    void startPulse();

    GameController* controller;
    std::shared_ptr<GamePacks> m_pack;
    std::atomic<LoadStep> step{LoadStep::LoadResource};
    std::atomic<int> timer{kFirstLimit};
    bool p1 = false, p2 = false, serverPrepared = false;
    std::atomic<bool> pulsing_{true};
    bool finished_ = false;
};

}  // namespace server
