#include "story/LevelDescription.h"

#include <string>

#include "core/Log.h"
#include "data/GameDatabase.h"
#include "engine/Controls.h"
#include "engine/Ui.h"
#include "menus/common/DeckView.h"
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
    if (!icon) return;
    if (m_textLevelName) m_textLevelName->setText(icon->info.Display);
    if (m_fittextLevelDescription) m_fittextLevelDescription->setText(icon->info.description);
    const LevelIcon::Opponent enemy = icon->describeOpponent();
    if (m_imgOpponentMinor) {
        auto hero = GameDatabase::LoadMinor(enemy.heroId);
        if (!hero)
            Log::Assertion("LevelDescription: no card record for the opponent's hero " +
                           std::to_string(enemy.heroId));
        m_imgOpponentMinor->setSprite(ResourceLoader::LoadImage("Characters", hero ? hero->Name() : "NoCha"));
    }
    if (m_textOpponentHealth) m_textOpponentHealth->setText(std::to_string(enemy.life));
}

void LevelDescription::OnClickSeeDetail() {
    LevelIcon* icon = lv.get();
    if (!icon) return;
    auto& ui = UIManager::Instance();
    if (auto* view = ui.GetWindow<DeckView>()) view->loadDeck(icon->describeOpponent().deck);
    ui.ShowWindow<DeckView>();
}

void LevelDescription::OnClickStartFight() {
    if (LevelIcon* icon = lv.get()) icon->onLevelStart();
    UIManager::Instance().HideWindow<LevelDescription>();
}

void LevelDescription::OnClickBack() {
    UIManager::Instance().HideWindow<LevelDescription>();
}
