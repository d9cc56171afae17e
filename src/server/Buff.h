#pragma once
// What a card, a cell and the fight loop ask of a buff. The buff classes (with ids, merging,
// fight-end listeners and messages) derive from this; a buff gives itself to a card with setOwner,
// which adds it to the card's list (Minor::addBuff) and takes it out again (Minor::removeBuff).

#include <memory>
#include <string>

namespace server {

class Minor;

enum class BuffTag { Positive = 0, Negative = 1, Neutral = 2, Locked = 3 };

class Buff {
  public:
    virtual ~Buff() = default;

    // The kind name by which namesakes on a card are found.
    virtual std::string name() const = 0;
    // Gives the buff to a card (enables it there), or with none takes it away.
    virtual void setOwner(Minor* owner) = 0;
    virtual Minor* getOwner() const = 0;
    // Ends the buff's effect on its card.
    virtual void disableBuff() = 0;
    // One turn of the owner has ended.
    virtual void actionFinish() = 0;
    // Ends the buff for good (its card leaves play).
    virtual void destroy() = 0;
    virtual void setKeepWhenFinishFight(bool keep) = 0;
    virtual BuffTag getTag() const = 0;
};

}  // namespace server
