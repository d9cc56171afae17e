#pragma once
// A button behaviour of the first scene that opens the developer console (method "onClick").

#include "engine/Node.h"

class TstCaller : public engine::Behaviour {
  public:
    TstCaller();
    void onClick();
};
