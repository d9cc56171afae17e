#pragma once
// The UI toolkit's controls: button, toggle and toggle group, slider, scrollbar, scroll view,
// drop-down and input field. Each is a behaviour driven by the event system (Events.h).

#include <string>
#include <vector>

#include "engine/Events.h"
#include "engine/Node.h"
#include "engine/Signal.h"

namespace engine {

class Text;
class Graphic;

// Something that can be selected by pressing it and switched off as a whole.
class Selectable : public Behaviour, public IPointerDownHandler {
  public:
    bool interactable = true;
    void fields(FieldVisitor& v) override;
    // A press stops here (so a control's press is not taken by a parent); the event system selects it.
    void onPointerDown(PointerEventData&) override {}
    // Interactable, enabled and on an active node.
    bool isInteractable() const { return interactable && isActiveAndEnabled(); }
};

// Calls named methods on behaviours of other nodes: lists of targets and method names set in
// templates ("onClickTargets": [{"ref": "a/b"}], "onClickMethods": ["Close"]).
struct MethodWiring {
    std::vector<NodeRef> targets;
    std::vector<std::string> methods;
    void fields(FieldVisitor& v, std::string_view prefix);
    void invoke() const;
};

class Button : public Selectable, public IPointerClickHandler {
  public:
    Signal<> onClick;
    void fields(FieldVisitor& v) override;
    void onPointerClick(PointerEventData& e) override;
    // What a click does: the wired methods, then the listeners (when interactable).
    void press();

  private:
    MethodWiring wiring_;
};

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
  public:
    Signal<bool> onValueChanged;
    ToggleGroup* group = nullptr;
    NodeRef graphic;  // shown while on

    void fields(FieldVisitor& v) override;
    void awake() override;
    void onDestroy() override;
    bool isOn() const { return isOn_; }
    // Fires onValueChanged only when the value changes; switching on turns the group's others off.
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);
    void setGroup(ToggleGroup* g);
    void onPointerClick(PointerEventData& e) override;

  private:
    void apply(bool on, bool notify);
    bool isOn_ = false;
};

class ToggleGroup : public Behaviour {
  public:
    bool allowSwitchOff = false;
    void fields(FieldVisitor& v) override;
    const std::vector<Toggle*>& toggles() const { return toggles_; }
    Toggle* activeToggle() const;
    bool anyTogglesOn() const { return activeToggle() != nullptr; }
    void setAllTogglesOff();

  private:
    friend class Toggle;
    void registerToggle(Toggle* t);
    void unregisterToggle(Toggle* t);
    void notifyOn(Toggle* t);
    std::vector<Toggle*> toggles_;
};

// A value set by pressing or dragging along the rectangle in one of four directions, shown by a
// handle (the slider and the scrollbar).
class DirectionalControl : public Selectable, public IDragHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    Signal<double> onValueChanged;
    Direction direction;
    NodeRef handleRect;  // placed at the value

    double value() const { return value_; }
    // Fires onValueChanged only when the value changes.
    void setValue(double v) { apply(v, true); }
    void setValueWithoutNotify(double v) { apply(v, false); }
    void onPointerDown(PointerEventData& e) override { fromPointer(e); }
    void onDrag(PointerEventData& e) override { fromPointer(e); }

  protected:
    explicit DirectionalControl(Direction d) : direction(d) {}
    // The direction's field, and the value's (read last: it is applied, without notifying, to what the
    // other fields set).
    void directionField(FieldVisitor& v);
    void valueField(FieldVisitor& v);
    // Sets the value and shows it; fires onValueChanged when notifying and the value changed.
    virtual void apply(double v, bool notify) = 0;
    // The value for a pointer at t (0..1) along the direction.
    virtual void setFromPointer(double t) = 0;
    // Anchors spanning [a, b] of the rectangle along the direction and all of it across.
    void span(Node& n, double a, double b) const;
    double value_ = 0;

  private:
    void fromPointer(const PointerEventData& e);
};

// A value between minValue and maxValue, set by dragging along the rectangle.
class Slider : public DirectionalControl {
  public:
    double minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    NodeRef fillRect;  // stretched from the start to the value

    Slider() : DirectionalControl(Direction::LeftToRight) {}
    void fields(FieldVisitor& v) override;
    double normalizedValue() const;
    void setNormalizedValue(double t);

  private:
    void apply(double v, bool notify) override;
    void setFromPointer(double t) override;
};

class Scrollbar : public DirectionalControl {
  public:
    double size = 0.2;  // the handle's share of the track

    Scrollbar() : DirectionalControl(Direction::BottomToTop) {}
    void fields(FieldVisitor& v) override;

  private:
    void apply(double v, bool notify) override;
    void setFromPointer(double t) override;
};

// A content rectangle moved inside a viewport by dragging, the wheel or its scrollbars. Normalized
// positions: 0 is the bottom (vertical) or the left (horizontal), 1 the top or the right.
class ScrollRect : public Behaviour,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  public:
    Signal<Vec2> onValueChanged;
    NodeRef content;
    NodeRef viewport;  // the scroll view's own node when unset
    bool horizontal = false, vertical = true;
    double scrollSensitivity = 30;
    Scrollbar* horizontalScrollbar = nullptr;
    Scrollbar* verticalScrollbar = nullptr;

    void fields(FieldVisitor& v) override;
    // Both put a RectMask on the viewport unless it has one.
    void awake() override;
    void start() override;
    void update() override;
    double verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(double t);
    double horizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(double t);
    void onBeginDrag(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void onEndDrag(PointerEventData& e) override;
    void onScroll(PointerEventData& e) override;

  private:
    Node* view() const;
    void maskView();
    double normalizedOn(int axis) const;  // 0: x, 1: y
    void setNormalizedOn(int axis, double t);
    Rect contentInView() const;  // the content's rectangle in the viewport's space
    Vec2 overflow() const;       // how far the content can move on each axis
    void moveContent(Vec2 delta);
    void clamp();
    void syncBars();
    Vec2 dragStartPointer_, dragStartContent_;
    Vec2 lastNormalized_{-1, -1};
    int barTokenH_ = 0, barTokenV_ = 0;
};

// A choice among option texts. A click opens a list of the options on top of everything; a click on
// an option chooses it, a click anywhere else closes the list.
class Dropdown : public Selectable, public IPointerClickHandler {
  public:
    Signal<int> onValueChanged;
    std::vector<std::string> options;
    Text* captionText = nullptr;
    double itemHeight = 40;

    void fields(FieldVisitor& v) override;
    void start() override;
    int value() const { return value_; }
    // Fires onValueChanged only when the value changes; out-of-range values are clamped.
    void setValue(int v);
    void setValueWithoutNotify(int v);
    void refreshShownValue();
    void show();
    void hide();
    bool expanded() const { return list_.alive(); }
    // The opened list's node (none while closed).
    Node* listNode() const { return list_.get(); }
    void onPointerClick(PointerEventData& e) override;

  private:
    int value_ = 0;
    NodeRef list_, blocker_;
};

// Typed text. Pressing it gives it the focus (it becomes the selected object); typed characters and
// Backspace edit it while it has the focus; Return ends the edit.
class InputField : public Selectable, public IPointerClickHandler {
  public:
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;
    Text* textComponent = nullptr;
    Graphic* placeholder = nullptr;
    int characterLimit = 0;  // code points; 0 for none

    void fields(FieldVisitor& v) override;
    void update() override;
    const std::string& text() const { return text_; }
    void setText(std::string t);
    bool isFocused() const;
    void activate();
    void deactivate();
    void onPointerClick(PointerEventData& e) override;

  private:
    void show();
    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
