#pragma once
// The full-screen picture behind the story window, faded in over about 3.2 s on a thread of its
// own (64 steps of 50 ms, each handed to the main thread) every time it shows.

#include "engine/Math.h"
#include "engine/Node.h"
#include "ui/UIWindow.h"

namespace engine {
class Image;
}

class BackGround : public UIWindow {
    UI_CLASS(BackGround, UIWindow)
  public:
    int SortOrder() const override { return 5; }
    void OnInit(engine::Node* instance) override;
    void OnDestroy() override {}
    void OnShow() override;
    void OnHide() override;

    // Fade threads still running (their last step may still wait for the main thread).
    static int fadesRunning();

    engine::Image* m_imgBackground = nullptr;
    engine::Color alpha;

  private:
    void setAlpha(double a);
    engine::ComponentRef<engine::Image> img_;  // the fade's steps may come after a reload
};
