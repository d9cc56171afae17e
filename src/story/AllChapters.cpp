/*
 * Binds the chapter page's controls once in OnInit, then redraws the tiles from the database in
 * OnShow through refresh. A click takes the chapter number from its button's index, tests the
 * unlock state again and swaps this window for a level map or shows a tip. The dungeon and back
 * buttons hide the page and open the next screens by name through storyServices. Missing buttons
 * or groups are skipped, so a partial layout still loads.
 */
#include "story/AllChapters.h"

#include <string>

#include "data/GameDatabase.h"
#include "engine/Controls.h"
#include "engine/Node.h"
#include "engine/Ui.h"
#include "menus/common/Curtain.h"
#include "story/Dialogue.h"
#include "story/LevelChooseInC1.h"
#include "story/LevelChooseInC2.h"
#include "story/StoryServices.h"
#include "ui/ResourceLoader.h"
#include "ui/UIManager.h"

void AllChapters::OnInit(engine::Node*) {
    const std::string p = kPrefix;
    for (int i = 0; i < 4; ++i) {
        m_btnChapter[i] =
            FindChildComponent<engine::Button>(p + "MainChapter/m_btnChapter" + std::to_string(i + 1));
        // Capturing i by value gives each button its own index; a reference would outlive the loop
        // variable. Index 0 reports chapter 1.
        if (m_btnChapter[i]) m_btnChapter[i]->onClick.add([this, i] { OnClickChapter(i + 1); });
    }
    m_btnOpenMain = FindChildComponent<engine::Button>(p + "MainChapter/m_btnOpenMain");
    m_btnDungeon1 = FindChildComponent<engine::Button>(p + "OtherChapter/m_btnDungeon1");
    m_btnOpenOther = FindChildComponent<engine::Button>(p + "OtherChapter/m_btnOpenOther");
    m_btnBack = FindChildComponent<engine::Button>("m_btnBack");
    m_mainchp_transform = FindChild(p + "MainChapter");
    m_otherchp_transform = FindChild(p + "OtherChapter");
    if (m_btnDungeon1) m_btnDungeon1->onClick.add([this] { OnClickDungeon(); });
    if (m_btnBack) m_btnBack->onClick.add([this] { OnClickBack(); });
}

void AllChapters::OnShow() {
    refresh(m_mainchp_transform, true);
    refresh(m_otherchp_transform, false);
}

void AllChapters::refresh(engine::Node* group, bool main) {
    if (!group) return;
    for (auto& tile : group->children()) {
        const std::string& name = tile->name();
        // "m_btn" is 5 characters, so "m_btnDungeon1" looks up "Dungeon1". The size test keeps
        // substr(5) from throwing on a shorter name and from giving an empty key on a name of
        // exactly 5.
        if (name.find("Open") != std::string::npos || name.size() <= 5) continue;
        const auto row = GameDatabase::LoadChapter(name.substr(5));  // "m_btnChapter1" -> "Chapter1"
        if (!row) continue;                                          // keeps its template's look
        if (engine::Node* lock = tile->find("Lock"))
            lock->setActive(main && !GameDatabase::checkChapterUnlocked(row->ID));
        if (engine::Node* d = tile->find("Display"))
            if (auto* t = d->getComponent<engine::Text>()) t->setText(row->Display);
        if (engine::Node* pic = tile->find("Picture/Image"))
            if (auto* img = pic->getComponent<engine::Image>())
                img->setSprite(ResourceLoader::LoadImage("Views", row->iconName));
    }
}

// A chapter without a row counts as locked.
bool AllChapters::unlocked(const std::string& chapter) {
    const auto row = GameDatabase::LoadChapter(chapter);
    return row && GameDatabase::checkChapterUnlocked(row->ID);
}

void AllChapters::OnClickChapter(int chapter) {
    // refresh only draws the lock mark and leaves the button clickable, so the lock is enforced
    // here.
    if (!unlocked("Chapter" + std::to_string(chapter))) return;
    auto& ui = UIManager::Instance();
    switch (chapter) {
        case 1:
            ui.HideWindow<AllChapters>();
            ui.ShowWindow<LevelChooseInC1>();
            break;
        case 2:
            ui.HideWindow<AllChapters>();
            ui.ShowWindow<LevelChooseInC2>();
            break;
        case 3:
            // The page stays open under the tip, which QuickTip drops if the overlay is already
            // playing a script.
            Dialogue::QuickTip(kChapter3Tip);
            break;
        default:
            break;
    }
}

void AllChapters::OnClickDungeon() {
    UIManager::Instance().HideWindow<AllChapters>();
    storyServices().show("TravelChapterUI");
}

void AllChapters::OnClickBack() {
    // The callback captures nothing, so it does not depend on this object whenever the curtain
    // runs it.
    menus::BehindCurtain([] {
        UIManager::Instance().HideWindow<AllChapters>();
        storyServices().show("Toolbar");
        storyServices().show("MainMenu");
    });
}
