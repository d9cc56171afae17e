/*
 * Drives a travel-mode encounter from its data row. Starting the level builds the computer
 * opponent and a new rule pack, hands both to the battle services and then connects. Once the
 * match runs, the pack fills the board's terrain and then sets the lives the row asks for. The
 * same row also feeds the opponent's description and the opening dialogue.
 */
#include "story/levels/Encounter.h"

#include "client/GameDataManager.h"
#include "server/GameController.h"
#include "server/GamingBoard.h"
#include "server/ai/AIEnemy.h"
#include "story/StoryServices.h"

void EncounterPack::EnvironmentLoading() {
    m_controller->board->generateRandomEnvironmentUsingHugeEnv(kGroup);
}

void EncounterPack::onGameLoaded() {
    // A life of 0 in the row leaves that side's life untouched.
    if (data_.opponentLife) setLife(false, data_.opponentLife);
    if (data_.playerLife) setLife(true, data_.playerLife);
}

void Encounter::onLevelStart() {
    auto& s = storyServices();
    // Loading comes before connecting; a service that is not set is skipped.
    if (s.loadBattle) s.loadBattle(GetEnemy(), newPack());
    if (s.connectBattle) s.connectBattle();
}

std::shared_ptr<server::AIEnemy> Encounter::Enemy() {
    const EncounterData& d = data();
    auto e = std::make_shared<server::AIEnemy>(d.hero, d.life);
    for (const auto& [card, copies] : d.cards) e->addMinors(card, copies);
    return e;
}

LevelIcon::Opponent Encounter::describeOpponent() {
    auto e = GetEnemy();
    if (!e) return {};
    return {e->getUserId(), e->getLife(), e->getDeck()};
}

Dialogue::Script Encounter::talk1_1() const {
    // The script holds a pointer to the row, not a copy, so the row must outlive it.
    const EncounterData* d = &data();
    return [d](Dialogue& o) {
        if (!d->blockerWithSecondSpeaker) o.ShowBlocker();
        for (size_t i = 0; i < d->talk.size(); ++i) {
            const EncounterData::Block& b = d->talk[i];
            // With the flag set, block 0 is spoken without the blocker, which appears just before
            // block 1.
            if (i == 1 && d->blockerWithSecondSpeaker) o.ShowBlocker();
            o.moveDialogue(0, b.y);
            o.ShowDialogue(b.speaker == "player" ? client::GameDataManager::Instance().p1User() : b.speaker);
            for (const std::string& line : b.lines) o.talk(line);
            o.HideDialogue();
        }
        o.HideBlocker();
    };
}
