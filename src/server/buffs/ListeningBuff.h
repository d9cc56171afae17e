#pragma once
// A buff whose effect is listening to battle events: enabling registers it on its match's bus for
// each of the event classes, disabling unregisters it. The class defines onEventCallBack for each
// event class and one piority() for all of them.
//
//   class Curse final : public buffs::ListeningBuff<buffs::Buff, MinorDamagedEvent> { ... };

#include "server/buffs/Buff.h"

namespace server::buffs {

template <class Base, class... Events>
class ListeningBuff : public Base, public ActionListener<Events>... {
  protected:
    void onBuffEnable() override { (this->template listen<Events>(this), ...); }
    void onBuffDisable() override { (this->template unlisten<Events>(this), ...); }
};

}  // namespace server::buffs
