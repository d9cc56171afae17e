/*
 * Installs the callbacks through which the story reads and drives the battle client, and those
 * through which the battle display drives the story's windows. The lambdas look up windows and
 * queues when they are called, not here, so this only has to come before the first fight.
 */
#include "story/StoryBattle.h"

#include <optional>

#include "client/BattleHooks.h"
#include "client/ClientController.h"
#include "client/GameDataManager.h"
#include "client/GameQueue.h"
#include "menus/common/DeckChooser.h"
#include "story/Dialogue.h"
#include "story/StoryDialogue.h"
#include "story/StoryServices.h"
#include "ui/UIManager.h"

void connectStoryToBattle() {
    using client::ClientController;
    auto& s = storyServices();
    s.battleResult = [] { return ClientController::isWin.load(); };
    // Zero is what StoryDialogue reads as no result yet; 1 is a win.
    s.clearBattleResult = [] { ClientController::isWin = 0; };
    s.displayQueueClear = [] { return client::GameQueue::Instance().isClear(); };
    s.battleUnderWay = [] { return ClientController::battleUnderWay(); };
    s.setFightFinishHook = [](StoryServices::Work hook) {
        ClientController::setFightFinishEvent(std::move(hook));
    };
    s.setFixedDeck = [](const std::vector<std::string>& deck) {
        client::GameDataManager::Instance().InitData(deck, std::nullopt);
    };

    DeckChooser::runPreparedStory() = [] {
        if (auto* story = UIManager::Instance().GetWindow<StoryDialogue>()) story->RunScript();
    };

    auto& hooks = client::BattleHooks::instance();
    hooks.putAwayMenus = [] {
        const auto& windows = storyServices();
        for (const char* w : {"Toolbar", "UserInfo", "LevelChooseInC1", "LevelChooseInC2", "AllChapters"})
            windows.destroy(w);
        // Hidden, not destroyed like the others, since its script may still be waiting for the
        // battle's end and comes back to this window after a win.
        windows.hide("StoryDialogue");
    };
    hooks.runOverlay = [] {
        if (auto* overlay = UIManager::Instance().GetWindow<Dialogue>()) overlay->RunScript();
    };
    hooks.interruptOverlay = [] {
        if (auto* overlay = UIManager::Instance().FindWindow<Dialogue>()) overlay->Interrupt();
    };
}
