/*
 * Fills one window from either a story level's icon or a travel encounter's tile and passes its
 * buttons on to that source. Both setLevel overloads store their source, forget the other kind and
 * call describe with the row and the opponent. The click handlers look the source up again through
 * the liveness handles, since its map may be gone by the time of the tap.
 */
#include "story/LevelDescription.h"

#include <string>

#include "core/Log.h"
#include "data/GameDatabase.h"
#include "engine/Controls.h"
#include "engine/Ui.h"
#include "menus/common/DeckView.h"
#include "story/DungeonIcon.h"
#include "ui/ResourceLoader.h"
#include "ui/UIManager.h"
#include "ui/widgets/AutoFitText.h"

void LevelDescription::OnInit(engine::Node*) {
    m_textLevelName = FindChildComponent<engine::Text>("m_textLevelName");
    m_fittextLevelDescription = FindChildComponent<AutoFitText>("m_fittextLevelDescription");
    m_imgOpponentMinor = FindChildComponent<engine::Image>("opponentUserIcon/mask/m_imgOpponentMinor");
    m_textOpponentHealth = FindChildComponent<engine::Text>("opponentUserIcon/m_textOpponentHealth");
    m_btnSeeDetail = FindChildComponent<engine::Button>("m_btnSeeDetail");
    m_btnStartFight = FindChildComponent<engine::Button>("m_btnStartFight");
    m_btnBack = FindChildComponent<engine::Button>("m_btnBack");
    if (m_btnSeeDetail) m_btnSeeDetail->onClick.add([this] { OnClickSeeDetail(); });
    if (m_btnStartFight) m_btnStartFight->onClick.add([this] { OnClickStartFight(); });
    if (m_btnBack) m_btnBack->onClick.add([this] { OnClickBack(); });
}

void LevelDescription::setLevel(LevelIcon* icon) {
    lv = engine::ComponentRef<LevelIcon>(icon);
    lv2 = nullptr;
    lv2Instance = engine::NodeRef();
    // Null forgets the earlier source but leaves its texts and picture on the controls.
    if (icon) describe(icon->info, icon->describeOpponent());
}

void LevelDescription::setLevel(DungeonIcon* tile) {
    lv = engine::ComponentRef<LevelIcon>();
    lv2 = tile;
    lv2Instance = engine::NodeRef(tile ? tile->instance() : nullptr);
    if (tile) describe(tile->info, tile->describeOpponent());
}

DungeonIcon* LevelDescription::dungeon() const {
    // lv2 is a plain pointer that doesn't notice the tile's end, so it is handed out only while
    // the tile's instance still exists; code here should go through dungeon() rather than lv2.
    return lv2 && lv2Instance.get() ? lv2 : nullptr;
}

void LevelDescription::describe(const Level& info, const LevelIcon::Opponent& enemy) {
    if (m_textLevelName) m_textLevelName->setText(info.Display);
    if (m_fittextLevelDescription) m_fittextLevelDescription->setText(info.description);
    if (m_imgOpponentMinor) {
        auto hero = GameDatabase::LoadMinor(enemy.heroId);
        if (!hero)
            Log::Assertion("LevelDescription: no card record for the opponent's hero " +
                           std::to_string(enemy.heroId));
        // A hero id without a card gets the NoCha picture, and the life below is still filled in.
        m_imgOpponentMinor->setSprite(ResourceLoader::LoadImage("Characters", hero ? hero->Name() : "NoCha"));
    }
    if (m_textOpponentHealth) m_textOpponentHealth->setText(std::to_string(enemy.life));
}

void LevelDescription::OnClickSeeDetail() {
    LevelIcon* icon = lv.get();
    DungeonIcon* tile = dungeon();
    if (!icon && !tile) return;
    auto& ui = UIManager::Instance();
    const LevelIcon::Opponent enemy = icon ? icon->describeOpponent() : tile->describeOpponent();
    if (auto* view = ui.GetWindow<DeckView>()) view->loadDeck(enemy.deck);
    ui.ShowWindow<DeckView>();
}

void LevelDescription::OnClickStartFight() {
    if (LevelIcon* icon = lv.get())
        icon->onLevelStart();
    else if (DungeonIcon* tile = dungeon())
        tile->onLevelStart();
    // Runs even when neither source lives: the tap then starts nothing and just closes the window.
    UIManager::Instance().HideWindow<LevelDescription>();
}

void LevelDescription::OnClickBack() {
    UIManager::Instance().HideWindow<LevelDescription>();
}
