/*
 * Fills a map icon from its level row once the map runs, and turns a short press and release on an
 * unlocked icon into a showing of the level description.
 */
#include "story/LevelIcon.h"

#include <exception>

#include "core/Log.h"
#include "data/GameDatabase.h"
#include "engine/Ui.h"
#include "story/LevelDescription.h"
#include "ui/ResourceLoader.h"
#include "ui/UIManager.h"

void LevelIcon::start() {
    const std::string name = levelName();
    try {
        info = GameDatabase::LoadLevel(name);
    } catch (const std::exception& e) {
        // No row: the icon keeps its template's look and stays locked.
        Log::Error("LevelIcon: no level row for " + name + ": " + e.what());
        return;
    }
    hasInfo = true;
    // Only the unlocked case needs a call, as locked begins true.
    if (GameDatabase::checkLevelUnlocked(info.LevelID)) setLocked(false);
    if (engine::Node* d = node()->find("Display"))
        if (auto* t = d->getComponent<engine::Text>()) t->setText(info.Display);
    if (engine::Node* i = node()->find("icon"))
        if (auto* img = i->getComponent<engine::Image>())
            img->setSprite(ResourceLoader::LoadImage("Characters", info.iconName));
}

void LevelIcon::setLocked(bool value) {
    locked = value;
    if (engine::Node* lock = node()->find("lock")) lock->setActive(value);
}

std::shared_ptr<server::AIEnemy> LevelIcon::GetEnemy() {
    // Later calls return this same record, so changes made to it last as long as the icon.
    if (!ene) ene = Enemy();
    return ene;
}

void LevelIcon::onPointerDown(engine::PointerEventData& e) {
    if (!locked) downloc = e.position;
}

void LevelIcon::onPointerUp(engine::PointerEventData& e) {
    // A release 60 pixels across and 80 down from the press is exactly 100 away and already counts
    // as a drag.
    if (locked || (e.position - downloc).length() >= kTapDistance) return;
    auto& ui = UIManager::Instance();
    if (auto* d = ui.GetWindow<LevelDescription>()) d->setLevel(this);
    ui.ShowWindow<LevelDescription>();
}
