#pragma once
#include "server/cards/The_White.h"

namespace server {

// 白·影: the rules of The_White under its own id.
class The_WhiteX : public The_White {
  public:
    int A_cardID() const override { return 44; }
};

}  // namespace server
