/*
 * Plays a coin animation on the card's picture, which grows while rising and then shrinks while
 * falling towards a point below its start. The timing thread is held in coins_, and onDestroy asks
 * it to stop.
 */
#include "client/cards/I_FuZhouShangFan.h"

#include <memory>

#include "client/Units.h"
#include "core/Loom.h"
#include "engine/Clock.h"

namespace client {

void I_FuZhouShangFan::C_useSkill() {
    engine::Node* pic = animPic();
    if (!pic) return;
    pic->setActive(true);
    const engine::Vec3 from = pic->worldPosition();
    // Five world units are 500 canvas units. The target is fixed here, before the growing steps
    // raise the picture by 5 units each.
    const engine::Vec3 target{from.x, from.y - 5 * kWorldUnit, from.z};
    const engine::NodeRef handle(pic);
    auto clock = engine::clockPtr();
    // The worker only times the steps; each one runs on the main thread, in order, on the picture
    // while it exists.
    coins_ = ThreadOwner::process().spawn("coin animation", [handle, target, clock](std::stop_token stop) {
        for (int i = 0; i < kGrowSteps; ++i) {
            if (!clock->sleepMsOrStop(kGrowMs, stop)) return;
            Loom::QueueOnMainThread([handle, i] {
                engine::Node* p = handle.get();
                if (!p) return;
                p->setLocalScale(1 + 0.1 * i);
                engine::Vec3 at = p->worldPosition();
                at.y += 0.05 * kWorldUnit;
                p->setWorldPosition(at);
            });
        }
        for (int i = 0; i < kFlySteps; ++i) {
            if (!clock->sleepMsOrStop(kFlyMs, stop)) return;
            Loom::QueueOnMainThread([handle, target, i] {
                engine::Node* p = handle.get();
                if (!p) return;
                p->setLocalScale((kFlySteps - i) * 0.06);
                const engine::Vec3 at = p->worldPosition();
                const double k = i * 0.05;
                // Each step covers a share of the distance still left, not of the whole: none at i
                // = 0, half of the remainder at i = 10, so the fall speeds up.
                p->setWorldPosition({at.x + (target.x - at.x) * k, at.y + (target.y - at.y) * k, at.z});
            });
        }
    });
}

void I_FuZhouShangFan::onDestroy() {
    // A stop request ends the worker's wait early; steps already queued find the handle empty once
    // the picture is gone.
    if (coins_) coins_->requestStop();
    Minor::onDestroy();
}

}  // namespace client
