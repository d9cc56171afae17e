#pragma once
// A click-priority system: clickable behaviours stack up, and a press acts only on the one whose
// priority equals the top entry's; Escape goes to the top of the escape stack. Listeners hear every
// change. (No template carries it in this build.)

#include <string>
#include <vector>

#include "engine/Events.h"
#include "engine/Node.h"

struct ClickSystemEvent {
    enum EventType {
        click = 0,
        esc = 1,
        click_enable = 2,
        esc_enable = 3,
        click_disable = 4,
        esc_disable = 5
    };
    std::string identity;
    EventType type = click;
};

class ClickSystemListener {
  public:
    virtual ~ClickSystemListener() = default;
    virtual void eventCallback(const ClickSystemEvent& evt) = 0;
};

class ClickableMono;

class ClickEventSystem : public engine::Behaviour {
  public:
    ~ClickEventSystem() override;
    void start() override;
    void update() override;

    // The live system (none before one has started).
    static ClickEventSystem* esce();
    static void registerListener(ClickSystemListener* l);
    static void unregisterListener(ClickSystemListener* l);
    static void callEvent(const ClickSystemEvent& evt);

    static void click_add(ClickableMono* c);
    static void esc_add(ClickableMono* c);
    static void click_remove(ClickableMono* c);
    static void esc_remove(ClickableMono* c);
    static int getTopPiority();

    std::vector<ClickableMono*> st, esct;  // the top is last
};

class ClickableMono : public engine::Behaviour, public engine::IPointerDownHandler {
  public:
    virtual void onClicked() {}
    virtual void onEsc() {}
    virtual std::string identity() const;
    virtual int piority() const = 0;

    void click_enable();
    void esc_enable();
    void disable();
    bool isEnable = false;

    void onPointerDown(engine::PointerEventData& e) override;
    void onDisable() override;
    void onDestroy() override;
};
