/*
 * Queues gains from the economy's events and plays them back one by one. Listeners add items on
 * the firing thread under m_; the main thread takes them out in ShowNext and alone touches the
 * widgets. OnShow starts the chain, the continue button lets the current gain leave, and the event
 * at the end of that animation calls ShowNext again until the queue is empty.
 */
#include "menus/common/GetObject.h"

#include "client/MinorDataLoader.h"
#include "core/EventCenter.h"
#include "core/Log.h"
#include "core/Loom.h"
#include "data/GameDatabase.h"
#include "engine/Animator.h"
#include "engine/Controls.h"
#include "engine/Ui.h"
#include "ui/ResourceLoader.h"
#include "ui/UIManager.h"

using Events = EventCenter::USERINFO_EVENT;

GetObject::SS::SS() {
    addMethod("ShowNext", [this] {
        if (o) o->ShowNext();
    });
}

void GetObject::OnInit(engine::Node* instance) {
    m_animator = instance->getComponent<engine::Animator>();
    m_sliderLevel = FindChildComponent<engine::Slider>("AnimObj/m_sliderLevel");
    m_textLevelUp = FindChildComponent<engine::Text>("AnimObj/m_sliderLevel/m_textLevelUp");
    m_textLevelNow = FindChildComponent<engine::Text>("AnimObj/m_sliderLevel/m_textLevelNow");
    m_textGainExp = FindChildComponent<engine::Text>("AnimObj/m_sliderLevel/m_textGainExp");
    m_imgItem = FindChildComponent<engine::Image>("AnimObj/award/m_imgItem");
    m_goCard = FindChild("AnimObj/award/m_goCard");
    m_textNumber = FindChildComponent<engine::Text>("AnimObj/info/m_textNumber");
    m_textInfo = FindChildComponent<engine::Text>("AnimObj/info/m_textInfo");
    m_btnContinue = FindChildComponent<engine::Button>("m_btnContinue");
    if (m_btnContinue) m_btnContinue->onClick.add([this] { OnClickContinue(); });
    listen();
    auto* ss = instance->getComponent<SS>();
    if (!ss) ss = instance->addComponent<SS>();
    ss->o = this;
}

void GetObject::OnDestroy() {
    subscriptions_.clear();
    m_animator = nullptr;
    m_sliderLevel = nullptr;
    m_textLevelUp = m_textLevelNow = m_textGainExp = m_textNumber = m_textInfo = nullptr;
    m_imgItem = nullptr;
    m_goCard = nullptr;
    m_btnContinue = nullptr;
}

void GetObject::listen() {
    // A second set of subscriptions would queue every gain twice.
    if (!subscriptions_.empty()) return;
    subscriptions_.add<int>(Events::CoinChange, {this, &GetObject::onCoinChange});
    subscriptions_.add<int>(Events::ExpChange, {this, &GetObject::onExpChange});
    subscriptions_.add<int>(Events::GetMinor, {this, &GetObject::onGetMinor});
    subscriptions_.add<int>(Events::GetSkill, {this, &GetObject::onGetSkill});
}

void GetObject::onCoinChange(int change) {
    // Spending and zero changes are not gains and queue nothing.
    if (change > 0) AddToPlay(kCoinPicture, "获得金币 *" + std::to_string(change));
}

void GetObject::onExpChange(int change) {
    // Replaces the former value, so m_gainexp holds the latest positive change and not a sum.
    if (change > 0) m_gainexp.store(change);
}

void GetObject::onGetMinor(int id) {
    MinorDataPtr card = GameDatabase::LoadMinor(id);
    if (!card) {
        Log::Assertion("奖励窗口未找到卡牌" + std::to_string(id));
        return;
    }
    // A card gain carries no picture; ShowNext draws it from the record.
    enqueue({"获得随从 " + card->Display(), nullptr, card});
}

void GetObject::onGetSkill(int id) {
    MinorDataPtr hero = GameDatabase::LoadMinor(id);
    if (!hero) {
        Log::Assertion("奖励窗口未找到核心技能的卡牌" + std::to_string(id));
        return;
    }
    // Players read the hero's Chinese name; the picture's path is built from the class name.
    AddToPlay("SkillIcons/" + hero->Name() + "_sk", "获得核心技能 " + hero->Display());
}

void GetObject::AddToPlay(const std::string& picture, const std::string& text) {
    // The picture is loaded before enqueue takes the lock, so a slow load doesn't block the other
    // users of the queue.
    enqueue({text, ResourceLoader::LoadImage(picture), nullptr});
}

void GetObject::enqueue(Item item) {
    // The item and the total change under one lock, because ShowNext works out the position from
    // their difference.
    std::lock_guard<std::mutex> lk(m_);
    m_keylists.push_back(std::move(item));
    ++m_number;
}

// Only a snapshot: another thread may queue a gain right after the lock is released.
size_t GetObject::queued() const {
    std::lock_guard<std::mutex> lk(m_);
    return m_keylists.size();
}

int GetObject::number() const {
    std::lock_guard<std::mutex> lk(m_);
    return m_number;
}

void GetObject::OnShow() {
    if (queued() == 0) {
        UIManager::Instance().HideWindow<GetObject>();
        return;
    }
    Loom::QueueOnMainThreadIfAsync([this] {
        // The last showing left this set, so it is cleared before a new gain plays.
        if (m_animator) m_animator->setBool("isend", false);
        {
            std::lock_guard<std::mutex> lk(m_);
            // Drops gains already shown from the total. After a showing of three, two new gains
            // bring m_number to 5; the reset to 2 makes the counter start at "1/2".
            m_number = static_cast<int>(m_keylists.size());
        }
        // Called after the lock's block has closed, since ShowNext locks m_ itself and a
        // std::mutex can't be locked twice by one thread.
        ShowNext();
    });
}

void GetObject::ShowNext() {
    // Hidden meanwhile (another screen hid every window while a gain was leaving): the rest of the
    // queue waits for the next showing instead of being taken unseen.
    if (!IsShowing()) return;
    Item item;
    // A total of 0 after the block means the queue was empty, as taking an item implies a total of
    // at least 1.
    int shown = 0, total = 0;
    {
        std::lock_guard<std::mutex> lk(m_);
        if (!m_keylists.empty()) {
            item = std::move(m_keylists.front());
            m_keylists.pop_front();
            total = m_number;
            // With three queued, the first pop leaves two: 3 - 2 = 1, shown as "1/3". If a gain
            // arrives now, the total becomes 4 and the next pop again leaves two, giving "2/4".
            shown = m_number - static_cast<int>(m_keylists.size());
        }
    }
    if (total == 0) {
        if (m_animator) m_animator->setBool("isend", true);
        UIManager::Instance().HideWindow<GetObject>();
        return;
    }
    // Everything the previous gain may have shown is switched off first, so a card doesn't stay
    // beside the next gain's picture.
    if (m_sliderLevel) m_sliderLevel->node()->setActive(false);
    if (m_imgItem) m_imgItem->node()->setActive(false);
    if (m_goCard) m_goCard->setActive(false);
    if (m_textInfo) m_textInfo->setText(item.display);
    if (m_textNumber) m_textNumber->setText(std::to_string(shown) + "/" + std::to_string(total));
    // The card takes precedence over a picture. A gain with neither shows its text alone.
    if (item.data) {
        bindCard(item.data);
    } else if (item.img && m_imgItem) {
        m_imgItem->setSprite(item.img);
        m_imgItem->node()->setActive(true);
    }
    if (m_animator) {
        // A press that came while the last gain was leaving belongs to that gain.
        m_animator->resetTrigger("toleave");
        // Set after the reset above; a leftover "toleave" would send this gain out unread.
        m_animator->setTrigger("toshow");
    }
}

void GetObject::bindCard(const MinorDataPtr& data) {
    if (!m_goCard) return;
    // Filled before it is activated, so the previous card isn't seen.
    if (auto* view = m_goCard->getComponent<client::MinorDataLoader>()) view->setId(data, false);
    m_goCard->setActive(true);
}

// Only starts the way out; the queue moves on when the animation's "ShowNext" event arrives.
void GetObject::OnClickContinue() {
    if (m_animator)
        m_animator->setTrigger("toleave");
    else
        ShowNext();  // without an animator nothing would end the gain
}
