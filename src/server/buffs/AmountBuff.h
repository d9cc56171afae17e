#pragma once
// Base of the buffs that change one number of their card by an amount while they are enabled
// (power, maximum health, maximum cooldown), optionally only on cards of one group.

#include <optional>

#include "server/buffs/Buff.h"

namespace server::buffs {

class AmountBuff : public Buff {
  public:
    int getAmount() const { return m_amount; }
    const std::optional<int>& getGroupLimit() const { return m_group; }

  protected:
    AmountBuff(int amount, std::optional<int> group, BuffTag tag);
    // Changes the card's number by delta.
    virtual void change(Minor& card, int delta) = 0;
    // Whether the effect reaches this card (no group limit, or the card's group).
    bool applies(const Minor& card) const;

    void onBuffEnable() override;
    void onBuffDisable() override;

    int m_amount;
    std::optional<int> m_group;
};

// An amount buff whose namesakes merge by summing: only one with the same duration, tag, keep flag
// and group limit is accepted; its amount joins the host's and the card changes at once.
class SummingBuff : public AmountBuff {
  protected:
    using AmountBuff::AmountBuff;
    bool onDuplicated(Buff& donor) override;
    void onUnDuplicated(Buff& donor) override;
};

}  // namespace server::buffs
