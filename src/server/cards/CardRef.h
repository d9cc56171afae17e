#pragma once
// A card's remembered reference to another card of its match that never dangles: it keeps the card's id
// and finds the card again through the match's card lookup, so a card that has left play (died, sold,
// removed) or was never in the lookup (a side's hero) reads as none.

#include <string>

#include "server/GameController.h"
#include "server/Minor.h"
#include "server/ServerDeckPool.h"

namespace server {

class CardRef {
  public:
    // Remembers the card (none, or a card that has left play, forgets).
    void set(const Minor* m) { id_ = m && !m->isDestroyed() ? m->getUniqueId() : std::string(); }
    void clear() { id_.clear(); }
    bool empty() const { return id_.empty(); }
    // The card while it is still in play in that match, else none.
    Minor* get(GameController* match) const {
        if (id_.empty() || !match || !match->minorPool) return nullptr;
        Minor* m = match->minorPool->getMinor(id_);
        return m && !m->isDestroyed() ? m : nullptr;
    }

  private:
    std::string id_;
};

}  // namespace server
