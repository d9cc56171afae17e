#pragma once
// The eight-slot chooser window: a subclass says what the items are (loadPage, pageCount) and what
// choosing one does (confirm); the chooser owns the slots, the selection marker, the open and close
// animation and the start button. Subclasses have no template of their own: they use "ItemChooser".
//
//   hidden -> shown ("show" true, page 1 loaded, nothing chosen, start off)
//          -> a slot chosen (marker beside it, start on) -> closing ("show" false) -> hidden
//
// The closing animation ends with the event HideCallback, taken by ItemChooser::Callback on the
// window's instance. Start acts once per opening: a second tap while the window closes does nothing.

#include <array>
#include <vector>

#include "engine/Node.h"
#include "ui/UIWindow.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

class ItemChooser : public UIWindow {
    UI_CLASS(ItemChooser, UIWindow)
  public:
    static constexpr int kSlots = 8;

    // Takes the closing animation's event on the window's instance.
    class Callback : public engine::Behaviour {
      public:
        Callback();
        void HideCallback();
        ItemChooser* cs = nullptr;
    };

    int SortOrder() const override { return 25; }
    void ComponentInit() override;
    void OnInit(engine::Node* instance) override;
    void OnDestroy() override {}
    void OnShow() override;
    void OnHide() override {}

    // Appends the item elements of page `page` (from 1) to list: at most eight.
    virtual void loadPage(int page, std::vector<UIComponent*>& list) = 0;
    virtual int pageCount() = 0;
    // Acts on the chosen item element.
    virtual void confirm(UIComponent* selected) = 0;
    // The line over the slots.
    virtual const char* title() const { return "请选择"; }

    // Destroys the shown elements, loads page `page` and puts element i into slot i.
    void reload(int page);
    // Chooses slot k (from 0) when it holds an element.
    void showTarget(int k);
    void nextPage();
    void lastPage();
    // Hides the window (the closing animation's end).
    void HideCallback();
    // The start button: closes and confirms the chosen element (once per opening).
    void Start();
    void Back();

    engine::Button* m_btnBack = nullptr;
    engine::Button* m_btnStart = nullptr;
    engine::Button* m_btnLastPage = nullptr;
    engine::Button* m_btnNextPage = nullptr;
    engine::Node* m_goItemList = nullptr;
    std::array<engine::Button*, kSlots> elements{};
    engine::Node* m_tfTarget = nullptr;
    engine::Node* m_goNoUserTip = nullptr;
    std::vector<UIComponent*> icons;
    int sel = -1;
    engine::Animator* m_animator = nullptr;
    int page = 1;

  private:
    bool started_ = false;  // Start has acted in this opening
};
