/*
 * Records input as it arrives in two forms: sets and flags that answer questions about the current
 * frame, and an ordered event list that keeps each pointer change with its position. endFrame()
 * clears both, while held keys, the pointer position and the pressed state carry over.
 */
#include "engine/Input.h"

#include <algorithm>

namespace engine {

void Input::keyDown(Key k) {
    k = norm(k);
    // A repeated down call for a key still held does not count as a new press.
    if (!held_.count(k)) down_.insert(k);
    held_.insert(k);
}

void Input::keyUp(Key k) {
    k = norm(k);
    // A release counts only if the key was held; erase() returns 0 otherwise.
    if (held_.erase(k)) up_.insert(k);
}

void Input::pointerMove(Vec2 p) {
    pointer_ = p;
    events_.push_back({PointerEvent::Kind::Move, p, 0, {}});
}

void Input::pointerPress(Vec2 p, int button) {
    pointer_ = p;
    pressed_ = true;
    pointerDown_ = true;
    events_.push_back({PointerEvent::Kind::Press, p, button, {}});
}

void Input::pointerRelease(Vec2 p, int button) {
    pointer_ = p;
    pressed_ = false;
    pointerUp_ = true;
    events_.push_back({PointerEvent::Kind::Release, p, button, {}});
}

void Input::scroll(Vec2 d) {
    scroll_ += d;
    events_.push_back({PointerEvent::Kind::Scroll, pointer_, 0, d});
}

void Input::setScreenSize(int w, int h) {
    // At least 1, because the screen conversions divide by a scale derived from these sizes.
    width_ = std::max(1, w);
    height_ = std::max(1, h);
}

void Input::setResolution(int w, int h, bool full) {
    // With a handler the stored size stays as it is until setScreenSize() reports the real one;
    // only the full-screen flag changes here.
    if (resolutionHandler_) {
        resolutionHandler_(w, h, full);
        fullScreen_ = full;
        return;
    }
    setScreenSize(w, h);
    fullScreen_ = full;
}

double Input::canvasScale() const {
    // The smaller ratio keeps the whole reference area visible: 1280x1024 gives min(0.667, 0.948)
    // = 0.667.
    return std::min(width_ / kRefW, height_ / kRefH);
}

Vec2 Input::screenToCanvas(Vec2 s) const {
    const double k = canvasScale();
    // In a 960x540 window the scale is 0.5, so screen (0, 0) becomes canvas (-960, 540).
    return {(s.x - width_ / 2.0) / k, (height_ / 2.0 - s.y) / k};
}

Vec2 Input::canvasToScreen(Vec2 c) const {
    const double k = canvasScale();
    return {c.x * k + width_ / 2.0, height_ / 2.0 - c.y * k};
}

void Input::setClipboard(std::string text) {
    if (clipSet_) clipSet_(text);
    clipboard_ = std::move(text);
}

std::string Input::clipboard() const {
    return clipGet_ ? clipGet_() : clipboard_;
}

void Input::setClipboardHandler(std::function<void(const std::string&)> set,
                                std::function<std::string()> get) {
    clipSet_ = std::move(set);
    clipGet_ = std::move(get);
}

void Input::endFrame() {
    down_.clear();
    up_.clear();
    pointerDown_ = pointerUp_ = false;
    scroll_ = {};
    events_.clear();
    typed_.clear();
}

}  // namespace engine
