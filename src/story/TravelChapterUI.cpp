/*
 * Keeps a run of the climb in GameDatabase's string keys and rebuilds the window from them when it
 * is created. OnInit reads the score and seed and draws the path; a battle's result then moves the
 * stored progress on. Picks arrive as events between listenToChoosing and stopChoosing, change the
 * card counts in memory and are written out by saveRunDeck. Going back keeps the stored seed, so
 * the same path returns, while ending the run zeroes it and deletes the deck.
 */
#include "story/TravelChapterUI.h"

#include <charconv>

#include "client/ClientController.h"
#include "core/EventCenter.h"
#include "core/GameApp.h"
#include "core/Log.h"
#include "data/GameDatabase.h"
#include "engine/Controls.h"
#include "engine/Random.h"
#include "engine/Ui.h"
#include "menus/common/DeckView.h"
#include "story/ChooseOneUI.h"
#include "story/DungeonIcon.h"
#include "story/StoryServices.h"
#include "ui/ConfirmBox.h"
#include "ui/UIManager.h"

void TravelChapterUI::OnInit(engine::Node*) {
    m_btnseeDeck = FindChildComponent<engine::Button>("m_btnseeDeck");
    m_btnEndTravel = FindChildComponent<engine::Button>("m_btnEndTravel");
    m_btnBack = FindChildComponent<engine::Button>("m_btnBack");
    m_goAllLevels = FindChild("m_goAllLevels");
    m_textScore = FindChildComponent<engine::Text>("m_textScore");
    m_goFinishBlocker = FindChild("m_goFinishBlocker");
    m_textFinish = FindChildComponent<engine::Text>("m_goFinishBlocker/m_textFinish");
    if (m_btnseeDeck) m_btnseeDeck->onClick.add([this] { OnClickSeeDeck(); });
    if (m_btnEndTravel) m_btnEndTravel->onClick.add([this] { OnClickEndTravel(); });
    if (m_btnBack) m_btnBack->onClick.add([this] { OnClickBack(); });
    // OnDestroy removes this with the same object and method; otherwise the bus would keep
    // pointing at a destroyed window.
    EventCenter::Instance().AddEventListener<int>(EventCenter::GAME_EVENT::GameEnd,
                                                  {this, &TravelChapterUI::onGameEnded});

    // The score.
    if (auto s = GameDatabase::ReturnBasicInformation("TravelScore")) {
        m_socre = storedInt("TravelScore", 0);
        if (m_textScore) m_textScore->setText("攀登里程:" + *s + "m");
    } else {
        m_socre = 0;
        GameDatabase::SetBasicInformation("TravelScore", "0");
    }

    // The seed: a new one when there is no run.
    const auto seedText = GameDatabase::ReturnBasicInformation("TravelSeed");
    Log::Message("seed: " + seedText.value_or(""));
    // Ending a run leaves "0" behind, so that counts as no seed. The new seed is stored before the
    // path is drawn, because storedInt below reads the key afresh and does not use seedText.
    if (!seedText || *seedText == "0")
        GameDatabase::SetBasicInformation("TravelSeed",
                                          std::to_string(GameApp::ran.Next(kSeedMin, kSeedEnd)));

    // The path: two encounters a layer, each of a variant drawn from the seed's generator.
    engine::Random path(static_cast<uint64_t>(storedInt("TravelSeed", 0)));
    // i runs from 2 to 9, so i / 2 gives the layers 1, 1, 2, 2, 3, 3, 4, 4 and i - 1 numbers the
    // tiles 1 to 8. Each pass draws once, before anything can fail, so a missing class leaves a
    // gap without shifting later variants. Adding or reordering draws would change the path of a
    // stored run.
    for (int i = 2; i <= kEncounters + 1; ++i) {
        const int layer = i / 2, variant = path.Next(0, 2) + 1;
        const std::string cls = DungeonIcon::getDungeon(layer, variant);
        auto* tile =
            cls.empty() ? nullptr : dynamic_cast<DungeonIcon*>(CreateUIComponent(cls, m_goAllLevels));
        if (!tile) {
            Log::Error("TravelChapterUI: no encounter class Dungeon" + std::to_string(layer) + "_" +
                       std::to_string(variant));
            continue;
        }
        tile->setLevelNumber(i - 1);
        levels.push_back(tile);
    }
}

void TravelChapterUI::OnDestroy() {
    auto& bus = EventCenter::Instance();
    bus.RemoveEventListener<int>(EventCenter::GAME_EVENT::GameEnd, {this, &TravelChapterUI::onGameEnded});
    // Covers a window destroyed while picks are still being made.
    stopChoosing();
}

void TravelChapterUI::OnShow() {
    ConfirmBox::SendMessage(kNotice, [this] { OnClickBack(); });
}

// Takes the whole value or none of it: "42" gives 42, while "42m" or a number too big for int is
// reported and gives the fallback. An absent key gives the fallback silently.
int TravelChapterUI::storedInt(const std::string& key, int otherwise) {
    const auto s = GameDatabase::ReturnBasicInformation(key);
    if (!s) return otherwise;
    int v = 0;
    const auto [end, ec] = std::from_chars(s->data(), s->data() + s->size(), v);
    if (ec != std::errc() || end != s->data() + s->size()) {
        Log::Assertion("TravelChapterUI: the stored " + key + " \"" + *s + "\" is not a number");
        return otherwise;
    }
    return v;
}

// Counts from the stored progress, so it carries on after the window was closed between battles.
// The win that takes it from 7 to 8 marks the run as beaten; a loss leaves the progress as it was.
void TravelChapterUI::onGameEnded(int result) {
    if (result == -1) {
        GameDatabase::SetBasicInformation("duringTravelChapter", "2");
    } else if (result == 1) {
        const int progress = storedInt("TravelProgress", 0) + 1;
        SetProgress(progress);
        if (progress == kEncounters) GameDatabase::SetBasicInformation("duringTravelChapter", "3");
    }
}

void TravelChapterUI::SetProgress(int progress) {
    GameDatabase::SetBasicInformation("TravelProgress", std::to_string(progress));
    for (DungeonIcon* tile : levels) tile->setProgress(progress);
}

void TravelChapterUI::OnClickSeeDeck() {
    auto& ui = UIManager::Instance();
    // Without a run deck the view is given an empty one, so it does not keep showing an earlier
    // deck.
    if (auto* view = ui.GetWindow<DeckView>()) view->loadDeck(m_deck.value_or(Decks{}));
    ui.ShowWindow<DeckView>();
}

void TravelChapterUI::OnClickEndTravel() {
    for (const char* key : {"TravelSeed", "duringTravelChapter", "duringChoosing"})
        GameDatabase::SetBasicInformation(key, "0");
    if (m_deck) GameDatabase::DeleteDeck(m_deck->ID);
    m_deck.reset();
    m_deckcards.clear();
    storyServices().show("AllChapters");
    UIManager::Instance().DestroyWindow<TravelChapterUI>();
}

void TravelChapterUI::OnClickBack() {
    UIManager::Instance().DestroyWindow<TravelChapterUI>();
    storyServices().show("AllChapters");
}

// m_deckcards holds the working counts; the deck record takes them over here before it is saved.
// With no run deck the counts change in memory alone.
void TravelChapterUI::saveRunDeck() {
    if (!m_deck) return;
    m_deck->setDeck(m_deckcards);
    GameDatabase::SaveDeck(*m_deck, false);
}

void TravelChapterUI::AddCard(int id) {
    ++m_deckcards[id];
    saveRunDeck();
}

void TravelChapterUI::RemoveCard(int id) {
    auto it = m_deckcards.find(id);
    if (it != m_deckcards.end() && it->second > 0) --it->second;
    saveRunDeck();
}

void TravelChapterUI::AddScore(int n) {
    m_socre += n;
    if (m_textScore) m_textScore->setText("攀登里程:" + std::to_string(m_socre) + "m");
}

void TravelChapterUI::onChooseMinor(std::string card) {
    if (auto record = GameDatabase::LoadMinor(card)) AddCard(record->ChessID());
}

void TravelChapterUI::onChooseSkill(std::string hero) {
    auto record = GameDatabase::LoadMinor(hero);
    if (!record || !m_deck) return;
    // The hero is kept as the deck's user_id and is not counted among its cards.
    m_deck->user_id = record->ChessID();
    Log::Message("run hero: " + std::to_string(m_deck->user_id) + " " + hero);
    saveRunDeck();
}

void TravelChapterUI::onChooseEnd() {
    GameDatabase::SetBasicInformation("duringTravelChapter", "1");
    GameDatabase::SetBasicInformation("duringChoosing", "0");
    stopChoosing();
}

// choosing_ pairs this with stopChoosing, so repeated calls neither add the three listeners twice
// nor remove them twice.
void TravelChapterUI::listenToChoosing() {
    if (choosing_) return;
    choosing_ = true;
    auto& bus = EventCenter::Instance();
    bus.AddEventListener<std::string>(EventCenter::GAME_EVENT::ChooseOneMinor,
                                      {this, &TravelChapterUI::onChooseMinor});
    bus.AddEventListener<std::string>(EventCenter::GAME_EVENT::ChooseOneSkill,
                                      {this, &TravelChapterUI::onChooseSkill});
    bus.AddEventListener(EventCenter::GAME_EVENT::ChooseEnd, {this, &TravelChapterUI::onChooseEnd});
}

void TravelChapterUI::stopChoosing() {
    if (!choosing_) return;
    choosing_ = false;
    auto& bus = EventCenter::Instance();
    bus.RemoveEventListener<std::string>(EventCenter::GAME_EVENT::ChooseOneMinor,
                                         {this, &TravelChapterUI::onChooseMinor});
    bus.RemoveEventListener<std::string>(EventCenter::GAME_EVENT::ChooseOneSkill,
                                         {this, &TravelChapterUI::onChooseSkill});
    bus.RemoveEventListener(EventCenter::GAME_EVENT::ChooseEnd, {this, &TravelChapterUI::onChooseEnd});
}

// The returned script captures this window, which must still exist when the script and its
// main-thread action run.
Dialogue::Script TravelChapterUI::openingScript() {
    return [this](Dialogue& o) {
        o.moveDialogue(0, -100);
        o.ShowBlocker();
        o.ShowDialogue("The_Yue");
        const auto chapter6 = GameDatabase::LoadChapter("Chapter6");
        if (!chapter6 || !GameDatabase::checkChapterUnlocked(chapter6->ID)) {
            o.talk("啊，你是第一次来到这里吧~");
            o.talk("增加教程内容");
        }
        o.talk("准备好踏上旅程了吗，来选择你的初始卡组吧~");
        o.HideDialogue();
        o.HideBlocker();
        o.ownActionOnMainThread([this] {
            GameDatabase::SetBasicInformation("duringChoosing", "1");
            // Listening starts before the choose-one window opens, so that its first pick is
            // heard.
            listenToChoosing();
            UIManager::Instance().ShowWindow<ChooseOneUI>();
        });
    };
}

void TravelChapterUI::giveRunDeckToBattle() {
    if (m_deck) client::ClientController::Instance().InitPlayerData(m_deck);
}
