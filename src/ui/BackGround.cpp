/*
 * Fades the picture in by changing only its alpha. A worker thread keeps the time and works out
 * each step, and the write itself is queued, so the image is touched on the main thread.
 */
#include "ui/BackGround.h"

#include <algorithm>
#include <atomic>

#include "core/Loom.h"
#include "core/ThreadOwner.h"
#include "engine/Clock.h"
#include "engine/Ui.h"

namespace {
std::atomic<int> g_fades{0};
}

int BackGround::fadesRunning() {
    return g_fades.load();
}

void BackGround::OnInit(engine::Node*) {
    m_imgBackground = FindChildComponent<engine::Image>("m_imgBackground");
    img_ = engine::ComponentRef<engine::Image>(m_imgBackground);
    // The picture's own red, green and blue are kept, because setAlpha writes the whole colour
    // back.
    if (m_imgBackground) alpha = m_imgBackground->color;
    setAlpha(0);
}

void BackGround::setAlpha(double a) {
    alpha.a = a;
    if (engine::Image* img = img_.get()) img->color = alpha;
}

void BackGround::OnShow() {
    setAlpha(0);
    auto clock = engine::clockPtr();
    // The window lives for the whole run, so the fade may keep a plain pointer.
    ++g_fades;
    ThreadOwner::process().spawn("fade", [this, clock](std::stop_token stop) {
        for (int k = 1; k <= 64; ++k) {
            if (!clock->sleepMsOrStop(50, stop)) break;
            // Step 1 gives 4/255, step 63 gives 252/255, and step 64 would give 256/255, which the
            // minimum cuts to 1.
            const double a = std::min(1.0, k * 4 / 255.0);
            Loom::QueueOnMainThread([this, a] { setAlpha(a); });
        }
        --g_fades;
    });
}

void BackGround::OnHide() {
    setAlpha(0);
}
