#include "ui/BackGround.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "core/Loom.h"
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
    std::thread([this, clock] {
        for (int k = 1; k <= 64; ++k) {
            clock->sleepMs(50);
            const double a = std::min(1.0, k * 4 / 255.0);
            Loom::QueueOnMainThread([this, a] { setAlpha(a); });
        }
        --g_fades;
    }).detach();
}

void BackGround::OnHide() {
    setAlpha(0);
}
