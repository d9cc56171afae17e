/*
 * Loads a tile's level row by class name, shows the tile as unmet, open or beaten from the run's
 * progress, and sends a tap on an open one to the level description. OnInit binds the controls and
 * starts unmet; setProgress then repaints from info and levelNum, so the number must be set first.
 * The tap also prepares the way back from the battle.
 */
#include "story/DungeonIcon.h"

#include <exception>

#include "core/Log.h"
#include "data/GameDatabase.h"
#include "engine/Controls.h"
#include "engine/Ui.h"
#include "story/LevelDescription.h"
#include "story/StoryServices.h"
#include "story/TravelChapterUI.h"
#include "ui/ResourceLoader.h"
#include "ui/UIManager.h"

void DungeonIcon::OnInit(engine::Node* instance) {
    clicker = instance->getComponent<engine::Button>();
    m_imgIcon = FindChildComponent<engine::Image>("m_imgIcon");
    m_textDisplay = FindChildComponent<engine::Text>("m_textDisplay");
    m_goLock = FindChild("m_goLock");
    m_goBeated = FindChild("m_goBeated");
    try {
        info = GameDatabase::LoadLevel(className());
        hasInfo = true;
    } catch (const std::exception& e) {
        Log::Error(std::string("DungeonIcon: no level row for ") + className() + ": " + e.what());
    }
    if (clicker) clicker->onClick.add([this] { OnClick(); });
    setProgress(-1);  // not met until a progress is set
}

std::shared_ptr<server::AIEnemy> DungeonIcon::GetEnemy() {
    if (!ene) ene = Enemy();
    return ene;
}

void DungeonIcon::setProgress(int progress) {
    // With levelNum 3, progress 2 gives NotMet, 3 gives Open and 4 gives Beaten; the -1 from
    // OnInit is below the default levelNum 0 and so gives NotMet.
    status = progress < levelNum ? NotMet : (progress == levelNum ? Open : Beaten);
    if (m_goLock) m_goLock->setActive(status == NotMet);
    if (m_goBeated) m_goBeated->setActive(status == Beaten);
    const bool met = status != NotMet;
    if (m_imgIcon)
        m_imgIcon->setSprite(
            ResourceLoader::LoadImage("Characters", met ? info.iconName : std::string("NoCha")));
    if (m_textDisplay) m_textDisplay->setText(met ? info.Display : std::string("未遭遇"));
}

void DungeonIcon::OnClick() {
    if (status != Open) return;
    auto& ui = UIManager::Instance();
    if (auto* d = ui.GetWindow<LevelDescription>()) d->setLevel(this);
    ui.ShowWindow<LevelDescription>();
    auto& s = storyServices();
    // Set at the tap, so that the end of the fight leads to the travel window.
    if (s.setFightFinishHook) s.setFightFinishHook([] { storyServices().show("TravelChapterUI"); });
    if (auto* travel = ui.FindWindow<TravelChapterUI>()) travel->giveRunDeckToBattle();
}

std::string DungeonIcon::getDungeon(int layer, int variant) {
    const std::string name = "Dungeon" + std::to_string(layer) + "_" + std::to_string(variant);
    return makeUIComponent(name) ? name : std::string();
}
