#pragma once
// The press behaviour of a card tile in the card editor (not the toolkit's engine::Selectable). A tap
// adds one copy of the tile's card to the open deck, within the card's copy limit by rarity; a press
// held past 30 fixed steps opens the card detail window instead and adds nothing. The tile's glow
// shows whether the deck holds the card; its badge shows the copies in the deck over the copies
// owned, the copies coloured when they reach the limit.

#include <optional>
#include <string>

#include "data/DeckMinorInfo.h"
#include "engine/Events.h"
#include "engine/Node.h"

namespace engine {
class Animator;
}
class MinorObject;

class Selectable : public engine::Behaviour,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler {
  public:
    // Fixed steps after which a held press opens the detail window (it opens on the step after).
    static constexpr int kLongPressSteps = 30;

    // Stores the entry, sets the glow to match whether the deck holds the card (firing "light_yellow"
    // or "light_stop" only on a change) and writes the badge.
    void UpDateInfo(const DeckMinorInfo& info);

    void onPointerDown(engine::PointerEventData& e) override;
    void onPointerUp(engine::PointerEventData& e) override;
    void fixedUpdate() override;

    // The badge text: copies + "/" + owned, the copies wrapped in "<color=#ff4500ff>" at the limit.
    static std::string amountText(const DeckMinorInfo& info);

    std::optional<DeckMinorInfo> m_deckminorinfo;
    MinorObject* obj = nullptr;
    engine::Animator* m_lightanimator = nullptr;
    int m_count = 0;
    bool m_clicking = false;

  private:
    void setGlow(bool on);
    void tap();
};
