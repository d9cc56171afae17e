/*
 * Binds the battle display's widgets by path once in OnInit, then copies the match state from
 * GameDataManager into them on each OnUpdate. Pointers are tested before a method is called on
 * them, so a widget that wasn't found is passed over. Hero pictures take a separate path,
 * refreshHeroes, which OnShow and OnUpdate both call and which remembers the last names to avoid
 * reloading. Button listeners are added in OnInit as well, so it should run once for a set of
 * widgets.
 */
#include "client/UIInGame.h"

#include "client/FightRecorder.h"
#include "client/GameDataManager.h"
#include "client/GamePause.h"
#include "client/InformationCard.h"
#include "client/Pictures.h"
#include "client/Requests.h"
#include "data/GameDatabase.h"
#include "engine/Animator.h"
#include "engine/Controls.h"
#include "engine/Resources.h"
#include "engine/Ui.h"
#include "ui/AudioController.h"
#include "ui/ResourceLoader.h"
#include "ui/UIManager.h"
#include "ui/system/SkillShower.h"
#include "ui/widgets/AnimationText.h"

namespace client {

// One flag for the whole class, not one per window: hiding or destroying any instance clears it.
// It is atomic because showingNow reads it without a lock.
std::atomic<bool> UIInGame::s_showing{false};

// The paths spell out every parent and must match the template's hierarchy; a node moved there
// needs its path changed here.
void UIInGame::OnInit(engine::Node*) {
    m_btnPause = FindChildComponent<engine::Button>("m_btnPause");
    m_btnOpenRecord = FindChildComponent<engine::Button>("m_btnOpenRecord");
    m_textCoinAmount = FindChildComponent<engine::Text>("Coin/m_textCoinAmount");
    m_goTimer = FindChild("m_goTimer");
    m_textRoundTimeLeft = FindChildComponent<engine::Text>("m_goTimer/bg/m_textRoundTimeLeft");
    m_btnReadyForFight = FindChildComponent<engine::Button>("m_goTimer/bg/m_btnReadyForFight");
    m_animEnemyUser = FindChildComponent<engine::Animator>("m_animEnemyUser");
    m_imgP2Hero = FindChildComponent<engine::Image>("m_animEnemyUser/mask/m_imgP2Hero");
    m_anitextP2Health = FindChildComponent<AnimationText>("m_animEnemyUser/health/m_anitextP2Health");
    m_goEnemySkillIcon = FindChild("m_animEnemyUser/m_goEnemySkillIcon");
    m_imgP2Skill = FindChildComponent<engine::Image>("m_animEnemyUser/m_goEnemySkillIcon/mask/m_imgP2Skill");
    m_goP2SkillShower = FindChild("m_animEnemyUser/m_goEnemySkillIcon/mask/m_goP2SkillShower");
    m_textEnemyDamage = FindChildComponent<engine::Text>("m_animEnemyUser/DamagedSprite/m_textEnemyDamage");
    m_animOwnUser = FindChildComponent<engine::Animator>("m_animOwnUser");
    m_imgP1Hero = FindChildComponent<engine::Image>("m_animOwnUser/mask/m_imgP1Hero");
    m_anitextP1Health = FindChildComponent<AnimationText>("m_animOwnUser/health/m_anitextP1Health");
    m_goSkillIcon = FindChild("m_animOwnUser/m_goSkillIcon");
    m_imgP1Skill = FindChildComponent<engine::Image>("m_animOwnUser/m_goSkillIcon/mask/m_imgP1Skill");
    m_textOwnDamage = FindChildComponent<engine::Text>("m_animOwnUser/DamagedSprite/m_textOwnDamage");

    if (m_btnPause) m_btnPause->onClick.add([] { UIManager::Instance().ShowWindow<GamePause>(); });
    if (m_btnOpenRecord)
        m_btnOpenRecord->onClick.add([] { UIManager::Instance().ShowWindow<FightRecorder>(); });
    if (m_btnReadyForFight)
        m_btnReadyForFight->onClick.add([this] {
            // The ready button is a descendant of the timer panel, so moving the panel off screen
            // takes the button with it before the request goes out. The listener captures this
            // window and must not run after it is gone.
            setTimerPosition(kTimerAfterReady);
            sendToServer(request(proto::id::Controller, proto::type::StartFight));
        });
}

void UIInGame::OnDestroy() {
    s_showing = false;
}

void UIInGame::OnShow() {
    s_showing = true;
    // TouchGrid gives up when GetWindow finds no InformationCard, so the window has to exist
    // before the first tap on a cell.
    UIManager::Instance().InitWindow<InformationCard>();  // hidden, ready for a tap
    refreshHeroes();
}

void UIInGame::OnHide() {
    s_showing = false;
}

void UIInGame::OnEscape() {
    UIManager::Instance().ShowWindow<GamePause>();
}

void UIInGame::setTimerPosition(engine::Vec2 p) {
    if (m_goTimer) m_goTimer->setAnchoredPosition(p);
}

void UIInGame::OnUpdate() {
    const auto& data = GameDataManager::Instance();
    if (m_textCoinAmount) m_textCoinAmount->setText(std::to_string(data.p1Coin));
    if (m_anitextP1Health) m_anitextP1Health->changeText(std::to_string(data.p1Health));
    if (m_anitextP2Health) m_anitextP2Health->changeText(std::to_string(data.p2Health));
    if (m_textRoundTimeLeft) {
        m_textRoundTimeLeft->setText(std::to_string(data.roundTimeLeft));
        // The time and the ready button exclude each other by scale, and both nodes stay active.
        // With gameMode 0 the text gets scale 0 and the button 1; with any other value it is the
        // reverse.
        m_textRoundTimeLeft->node()->setLocalScale(data.gameMode != 0 ? 1 : 0);
    }
    if (m_btnReadyForFight) m_btnReadyForFight->node()->setLocalScale(data.gameMode != 0 ? 0 : 1);
    refreshHeroes();
}

// An empty name means no hero is known yet and leaves the pictures alone. A new name is noted
// before loading, so a later refresh with the same name does no loading, even if a picture was not
// found.
void UIInGame::refreshHeroes() {
    const auto& data = GameDataManager::Instance();
    const std::string p1 = data.p1User();
    if (!p1.empty() && p1 != shownP1_) {
        shownP1_ = p1;
        setPicture(m_imgP1Hero, ResourceLoader::LoadImage("Characters", p1));
        setPicture(m_imgP1Skill, ResourceLoader::LoadImage("SkillIcons", p1 + "_sk"));
    }
    const std::string& p2 = data.p2User;
    if (!p2.empty() && p2 != shownP2_) {
        shownP2_ = p2;
        // When the hero has no sprite, the picture already in place stays.
        if (auto sprite = engine::resources().loadSprite("Image/Characters/" + p2))
            setPicture(m_imgP2Hero, sprite);
        // The skill's picture (the hover only swaps a sprite), or 无 for a hero without a skill, as
        // the hero chooser shows it.
        const auto skill = GameDatabase::LoadSkill(p2);
        // The + binds tighter than the ?:, so the choice is between two whole paths: a hero "A"
        // with a skill loads "Image/SkillIcons/A_sk", one without loads "Image/Views/NoEnv".
        setPicture(m_imgP2Skill, engine::resources().loadSprite(skill ? "Image/SkillIcons/" + p2 + "_sk"
                                                                      : "Image/Views/NoEnv"));
        if (skill && m_goP2SkillShower)
            if (auto* shower = m_goP2SkillShower->getComponent<SkillShower>()) shower->Reset(skill);
    }
}

// The caller passes the bare amount, and "12" is shown as "-12". The text is set before the
// animation starts, so the pop-up opens with this hit's number.
void UIInGame::UserDamaged(bool isP1, const std::string& dmg) {
    AudioController::Instance().PlaySound("damaged");
    if (engine::Text* text = isP1 ? m_textOwnDamage : m_textEnemyDamage) text->setText("-" + dmg);
    if (engine::Animator* hero = isP1 ? m_animOwnUser : m_animEnemyUser) hero->play("damaged");
}

}  // namespace client
