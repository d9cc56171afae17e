#pragma once
// Fills a card view from one card record. The view's children are named after the card's columns
// ("name", "power", "health", "cooldown", "level", "description", "story", "group" for texts, plain
// or animated; "image", "rare", "group_image" and "glow" for images), found by name anywhere below the
// view. Without a card the texts show fixed fallbacks. The view follows later changes of the record:
// on a battle card (animated mode) the numbers change through their animation, everywhere else at once.
//
//   auto* view = node->addComponent<client::MinorDataLoader>();
//   view->setId(GameDatabase::LoadMinor(5), false);

#include <memory>
#include <string>

#include "data/MinorData.h"
#include "engine/Node.h"

namespace engine {
struct Sprite;
}

namespace client {

class MinorDataLoader : public engine::Behaviour {
  public:
    // Binds a record (or none) in the given mode and fills the view at once. Main thread.
    void setId(MinorDataPtr data, bool AnimLoad);
    // Fills every child at once: plain and animated texts alike (the latter without animation), and
    // the three pictures. Main thread.
    void reload();
    // The record's change callback: hands a refresh to the main thread's next frame. Any thread.
    void valueChanged();
    void onDestroy() override;

    const MinorDataPtr& data() const { return m_data; }
    bool animLoad() const { return m_animLoad; }
    const std::shared_ptr<const engine::Sprite>& sp() const { return m_sp; }
    const std::shared_ptr<const engine::Sprite>& rareSp() const { return m_rareSp; }
    const std::shared_ptr<const engine::Sprite>& groupSp() const { return m_groupSp; }
    const std::string& inGroup() const { return in_group; }

    // The colour a card's glow takes for its rarity.
    static engine::Color glowColor(int rare);

  private:
    enum class Fill { Both, PlainOnly, AnimatedOnly };
    static void queueRefresh(engine::ComponentRef<MinorDataLoader> self);
    void refresh();
    void fillTexts(Fill which, bool animateNumbers);
    void fillImages();
    void detach();

    MinorDataPtr m_data;
    int m_token = 0;  // the change callback on m_data, 0 when none
    bool m_animLoad = false;
    std::shared_ptr<const engine::Sprite> m_sp, m_rareSp, m_groupSp;
    std::string in_group = "无";
};

}  // namespace client
