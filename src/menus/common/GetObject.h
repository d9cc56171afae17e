#pragma once
// The reward window: every gain of coins, cards and hero core skills, one at a time, with a counter
// ("2/3") and a continue button over the whole window. It collects the gains itself from the moment
// it is created, by listening to the economy's events (on whatever thread fires them):
//
//   USERINFO_EVENT.CoinChange  a positive change: "获得金币 *<n>" with the picture "moneybag"
//   USERINFO_EVENT.ExpChange   a positive change is kept in m_gainexp; nothing is queued
//   USERINFO_EVENT.GetMinor    "获得随从 " + the card's Display, with the card itself
//   USERINFO_EVENT.GetSkill    "获得核心技能 " + the hero's Display, with "SkillIcons/<Name>_sk"
//
// Code that pays a reward changes the economy and then shows the window; showing it with nothing
// queued hides it at once. Gains that arrive while it shows join the queue and raise the total.
//
// The animator (controller "Animations/GetObject") plays a gain in on the trigger "toshow" and out
// on "toleave"; the way out ends with the animation event "ShowNext", taken by GetObject::SS on the
// window's instance. The bool "isend" is set once the queue is empty.

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "core/EventSubscriptions.h"
#include "data/MinorData.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "ui/UIWindow.h"

namespace engine {
class Animator;
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

class GetObject : public UIWindow {
    UI_CLASS(GetObject, UIWindow)
  public:
    // One queued gain: its line, its picture (may be none) and its card (cards only).
    struct Item {
        std::string display;
        std::shared_ptr<const engine::Sprite> img;
        MinorDataPtr data;
    };

    // Takes the animation event "ShowNext" on the window's instance.
    class SS : public engine::Behaviour {
      public:
        SS();
        GetObject* o = nullptr;
    };

    int SortOrder() const override { return 21; }
    void OnInit(engine::Node* instance) override;
    void OnDestroy() override;
    void OnShow() override;
    void OnHide() override {}

    // Main thread: the next gain, or the end of the showing ("isend", hidden) when none is left.
    void ShowNext();
    // Any thread: queues a gain with the picture at "Image/" + picture (none when missing).
    void AddToPlay(const std::string& picture, const std::string& text);
    // What the continue button does: the gain leaves (trigger "toleave").
    void OnClickContinue();

    // Gains waiting, and the counter's total of the current showing.
    size_t queued() const;
    int number() const;
    int gainexp() const { return m_gainexp.load(); }

    static constexpr const char* kCoinPicture = "moneybag";

    engine::Slider* m_sliderLevel = nullptr;
    engine::Text* m_textLevelUp = nullptr;
    engine::Text* m_textLevelNow = nullptr;
    engine::Text* m_textGainExp = nullptr;
    engine::Image* m_imgItem = nullptr;
    engine::Node* m_goCard = nullptr;
    engine::Text* m_textNumber = nullptr;
    engine::Text* m_textInfo = nullptr;
    engine::Button* m_btnContinue = nullptr;
    engine::Animator* m_animator = nullptr;

  private:
    void onCoinChange(int change);
    void onExpChange(int change);
    void onGetMinor(int id);
    void onGetSkill(int id);
    void listen();
    void enqueue(Item item);
    void bindCard(const MinorDataPtr& data);

    // The queue and the counter's total change together: listeners run on the firing thread.
    mutable std::mutex m_;
    std::deque<Item> m_keylists;
    int m_number = 0;
    std::atomic<int> m_gainexp{0};
    EventSubscriptions subscriptions_;
};
