#pragma once
// Input state and the device around the game: keys, the pointer, the wheel, typed text, multi-touch,
// the screen (size, full screen), platform and device names, the clipboard. The drawn backend feeds
// it from its events; tests inject the same calls. "This frame" means since the previous frame ended.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class Key {
    Unknown,
    Escape,
    Return,
    Backspace,
    Tab,
    Space,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    F1,
    Back
};

class Input {
  public:
    // A pointer change as it came, for the event system (which sees every press and release, even a
    // press and release in one frame).
    struct PointerEvent {
        enum class Kind { Move, Press, Release, Scroll } kind;
        Vec2 position;  // screen pixels
        int button = 0;
        Vec2 scroll;
    };

    // Keys. The phone's back key counts as Escape.
    bool getKeyDown(Key k) const { return down_.count(norm(k)) > 0; }
    bool getKey(Key k) const { return held_.count(norm(k)) > 0; }
    bool getKeyUp(Key k) const { return up_.count(norm(k)) > 0; }
    void keyDown(Key k);
    void keyUp(Key k);
    // Presses and releases in one go (what a test means by "press Escape").
    void tapKey(Key k) {
        keyDown(k);
        keyUp(k);
    }

    // The pointer (screen pixels, origin at the top left, y down).
    Vec2 pointerPosition() const { return pointer_; }
    bool pointerPressed() const { return pressed_; }
    bool pointerDownThisFrame() const { return pointerDown_; }
    bool pointerUpThisFrame() const { return pointerUp_; }
    Vec2 scrollDelta() const { return scroll_; }
    void pointerMove(Vec2 screen);
    void pointerPress(Vec2 screen, int button = 0);
    void pointerRelease(Vec2 screen, int button = 0);
    void scroll(Vec2 delta);
    // The same in canvas units (origin at the centre, y up), for tests.
    void pointerMoveCanvas(Vec2 p) { pointerMove(canvasToScreen(p)); }
    void pointerPressCanvas(Vec2 p) { pointerPress(canvasToScreen(p)); }
    void pointerReleaseCanvas(Vec2 p) { pointerRelease(canvasToScreen(p)); }
    const std::vector<PointerEvent>& pointerEvents() const { return events_; }

    // Text typed this frame (UTF-8).
    void typeText(std::string utf8) { typed_ += utf8; }
    const std::string& typedText() const { return typed_; }

    bool multiTouchEnabled() const { return multiTouch_; }
    void setMultiTouchEnabled(bool on) { multiTouch_ = on; }

    // Screen.
    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }
    bool fullScreen() const { return fullScreen_; }
    // What the window now is (the backend calls this when the window changes).
    void setScreenSize(int w, int h);
    // Asks for a resolution; the backend's handler applies it (headless it is taken at once).
    void setResolution(int w, int h, bool fullScreen);
    void setFullScreen(bool on) { setResolution(width_, height_, on); }
    void setResolutionHandler(std::function<void(int, int, bool)> h) { resolutionHandler_ = std::move(h); }
    // Reference units per screen pixel and back.
    double canvasScale() const;
    Vec2 screenToCanvas(Vec2 screen) const;
    Vec2 canvasToScreen(Vec2 canvas) const;

    // Platform.
    std::string platform = "Linux";  // "Android" on a phone
    std::string deviceModel = "PC";
    void setClipboard(std::string text);
    std::string clipboard() const;
    void setClipboardHandler(std::function<void(const std::string&)> set, std::function<std::string()> get);

    // Ends the frame: forgets what happened this frame (the engine calls it after the updates).
    void endFrame();

  private:
    static constexpr double kRefW = 1920, kRefH = 1080;
    static Key norm(Key k) { return k == Key::Back ? Key::Escape : k; }
    std::set<Key> down_, held_, up_;
    Vec2 pointer_;
    bool pressed_ = false, pointerDown_ = false, pointerUp_ = false;
    Vec2 scroll_;
    std::vector<PointerEvent> events_;
    std::string typed_;
    bool multiTouch_ = true;
    int width_ = 1920, height_ = 1080;
    bool fullScreen_ = false;
    std::function<void(int, int, bool)> resolutionHandler_;
    std::string clipboard_;
    std::function<void(const std::string&)> clipSet_;
    std::function<std::string()> clipGet_;
};

}  // namespace engine
