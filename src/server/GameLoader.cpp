/*
 * Drives the loading of a match as a chain of queued tasks. Each step before Start runs under the
 * match lock, raises the server's ready flag and asks the players for theirs; whichever of the
 * three flags comes last queues the next step. The steps run LoadResource, LoadData, SendData,
 * Start, which is not the numeric order of the enum. Beside the chain, a countdown fed by the
 * pulse timer closes a match that stalls before Start.
 */
#include "server/GameLoader.h"

#include "core/Log.h"
#include "core/PulseTimer.h"
#include "engine/EngineLog.h"
#include "net/Protocol.h"
#include "server/ActionEventHandler.h"
#include "server/BasePlayer.h"
#include "server/GameController.h"
#include "server/GamePacks.h"
#include "server/ServerDeckPool.h"
#include "server/ServerGameDataManager.h"
#include "server/TaskRunner.h"
#include "server/Wire.h"

namespace server {

GameLoader::GameLoader(GameController* controller, std::shared_ptr<GamePacks> pack)
    : controller(controller), m_pack(std::move(pack)) {
    controller->registerMessageListener(this);
    if (m_pack) m_pack->SetGameController(controller);
}

// The controller must already be owned by a shared_ptr, since shared_from_this throws otherwise.
// Sides and match are bound before onActive, because a human player may begin receiving messages
// on its own thread there.
void GameLoader::init(std::shared_ptr<BasePlayer> first, std::shared_ptr<BasePlayer> second) {
    Log::Message("GameLoader Init");
    first->setIsP1(true);
    second->setIsP1(false);
    auto game = controller->shared_from_this();
    first->setGameController(game);
    second->setGameController(game);
    controller->init(first, second);
    first->onActive();
    second->onActive();
    startPulse();
    queueNext();
}

// The pulse holds the match only weakly: a match that is gone takes its pulse off the timer.
void GameLoader::startPulse() {
    std::shared_ptr<PulseTimer> pulses = controller->services().pulses;
    if (!pulses) return;
    static std::atomic<uint64_t> serial{0};
    // The serial gives each loader's pulse its own key, so removing one leaves those of other
    // matches in place.
    const std::string key = "GameLoader.pulse." + std::to_string(++serial);
    std::weak_ptr<GameController> weak = controller->shared_from_this();
    // Held weakly, so the action stored in the timer does not keep that timer alive.
    std::weak_ptr<PulseTimer> weakPulses = pulses;
    pulses->AddPulseAction(Delegate<>::keyed(nullptr, key, [weak, weakPulses, key] {
        auto game = weak.lock();
        bool keep = game && !game->isDestroyed() && game->loader && game->loader->pulse();
        if (keep) return;
        if (auto p = weakPulses.lock()) p->RemovePulseAction(Delegate<>::keyed(nullptr, key, [] {}));
    }));
}

void GameLoader::queueNext() {
    auto game = controller->shared_from_this();
    // The captured pointer keeps the match alive until the task has run.
    controller->services().tasks->post([game] {
        if (game->loader) game->loader->next();
    });
}

bool GameLoader::pulse() {
    if (!pulsing_) return false;
    // From 16, fifteen pulses leave 15 down to 1 and the sixteenth reaches 0 and acts.
    if (--timer > 0) return true;
    pulsing_ = false;
    TimeLimitExceed();
    return false;
}

void GameLoader::TimeLimitExceed() {
    if (step == LoadStep::Start) return;
    auto lk = controller->lock();
    // Checked again under the lock, as the step may have moved to Start while this thread waited
    // for it.
    if (controller->isDestroyed() || step == LoadStep::Start) return;
    controller->SendToAll(wire::typed(proto::id::Controller, proto::type::Close));
    controller->handler->unregisterAll();
}

void GameLoader::next() {
    auto lk = controller->lock();
    if (controller->isDestroyed()) return;
    Log::Message("NextStep");
    timer = kStepLimit;
    try {
        switch (step.load()) {
            case LoadStep::LoadResource:
                controller->gamePlaying = true;
                m_pack->EnvironmentLoading();
                Log::Message("LoadEnvFinish");
                step = LoadStep::LoadData;
                controller->SendToAll(wire::typed(proto::id::Controller, proto::type::WaitResource));
                break;
            case LoadStep::LoadData:
                // The players' data is accepted from here on, so the step moves before the request goes out.
                step = LoadStep::SendData;
                controller->SendToAll(wire::typed(proto::id::GameData, proto::type::RequireData));
                break;
            case LoadStep::SendData:
                step = LoadStep::Start;
                controller->minorPool->summonDeckCard(true);
                controller->minorPool->summonDeckCard(false);
                controller->dataManager->Send();
                break;
            case LoadStep::Start:
                if (finished_) return;
                // Start returns without raising the server's flag, so the chain of steps ends
                // here.
                finished_ = true;
                m_pack->onGameLoaded();
                controller->startGameAfterLoading();
                return;
        }
    } catch (const std::exception& e) {
        // The step ends here; without readiness the time limit closes the match.
        Log::Error(std::string("Server caught error ") + e.what() + " " + engine::stackTrace(1));
        return;
    }
    // The lock taken above is still held and ServerPrepared takes it again, so it has to be
    // re-entrant.
    ServerPrepared();
    waiting();
}

void GameLoader::ServerPrepared() {
    auto lk = controller->lock();
    serverPrepared = true;
    timer = kStepLimit;
    Log::Message("[Server]prepared");
    advanceIfReady();
}

// Both callers hold the match lock, which guards the three plain flags.
void GameLoader::advanceIfReady() {
    if (finished_ || !(p1 && p2 && serverPrepared)) return;
    Log::Message("Into Next Step");
    // Cleared before queueing, so one full set of flags yields one step and a flag raised later
    // counts towards the next.
    p1 = p2 = serverPrepared = false;
    queueNext();
}

void GameLoader::waiting() {
    controller->SendToAll(wire::typed(proto::id::Controller, proto::type::WaitingPrepared));
}

void GameLoader::onMessageReceived(const Message& message) {
    if (message.get(proto::key::Type) != std::optional<std::string>(proto::type::Prepared)) return;
    auto lk = controller->lock();
    timer = kStepLimit;
    (message.getIsP1() ? p1 : p2) = true;
    advanceIfReady();
}

}  // namespace server
