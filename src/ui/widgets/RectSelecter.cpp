/*
 * Turns a press or drag into a rectangle and copies it as text. RectSelecterMono, found or added
 * on the blocker in OnInit, tracks begin and end and shapes the lighter node it shares with the
 * window. OnSure reads the numbers from that node and uses begin and end just to tell a tap from a
 * drag.
 */
#include "ui/widgets/RectSelecter.h"

#include <algorithm>

#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "ui/UIFormat.h"
#include "ui/UIManager.h"

void RectSelecterMono::onPointerDown(engine::PointerEventData& e) {
    begin = end = UIManager::ScreenToCanvas(e.position);
    if (!lighter) return;
    lighter->setLocalPosition({begin.x, begin.y, 0});
    lighter->setSize({50, 50});
}

void RectSelecterMono::onDrag(engine::PointerEventData& e) {
    end = UIManager::ScreenToCanvas(e.position);
    if (!lighter) return;
    // Takes the smaller x and larger y whichever way the drag runs: from (40, -5) to (10, 20)
    // gives position (10, 20) and size 30 by 25.
    lighter->setLocalPosition({std::min(begin.x, end.x), std::max(begin.y, end.y), 0});
    lighter->setSize({std::max(begin.x, end.x) - std::min(begin.x, end.x),
                      std::max(begin.y, end.y) - std::min(begin.y, end.y)});
}

void RectSelecterMono::onEndDrag(engine::PointerEventData&) {
    // OnSure then compares begin with (0, 0) after a drag, while a tap leaves end equal to begin.
    end = {0, 0};
}

void RectSelecter::OnInit(engine::Node* instance) {
    m_rectLighter = FindChild("m_rectLighter");
    m_btnBlocker = FindChildComponent<engine::Button>("m_btnBlocker");
    m_btnSure = FindChildComponent<engine::Button>("m_btnSure");
    m_btnCancel = FindChildComponent<engine::Button>("m_btnCancel");
    if (engine::Node* b = FindChild("m_btnBlocker")) {
        m_mono = b->getComponent<RectSelecterMono>();
        if (!m_mono) m_mono = b->addComponent<RectSelecterMono>();
        m_mono->lighter = m_rectLighter;
    }
    if (m_btnSure) m_btnSure->onClick.add([this] { OnSure(); });
    if (m_btnCancel) m_btnCancel->onClick.add([] { UIManager::Instance().HideWindow<RectSelecter>(); });
}

std::string RectSelecter::OnSure() {
    if (!m_mono || !m_rectLighter) return {};
    const engine::Vec3 p = m_rectLighter->localPosition();
    const engine::Vec2 s = m_rectLighter->size();
    const engine::Vec2 d = m_mono->begin - m_mono->end;
    // The cast drops the fraction towards zero: -12.7 prints as -12.
    auto i = [](double v) { return std::to_string(static_cast<long long>(v)); };
    std::string text = d.x * d.x + d.y * d.y < 1e-10
                           ? ui::format("{0},{1}", {i(p.x), i(p.y)})
                           : ui::format("{0},{1},{2},{3}", {i(p.x), i(p.y), i(s.x), i(s.y)});
    if (engine::Engine* e = engine::Engine::current()) e->input().setClipboard(text);
    m_rectLighter->setSize({0, 0});
    return text;
}
