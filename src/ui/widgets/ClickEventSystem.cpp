/*
 * Keeps one stack of objects for presses and one for Escape, and tells the registered listeners
 * about each change. Objects enter through click_enable and esc_enable and leave through disable.
 * The static functions reach the stacks through live(), so adding and removing do nothing until a
 * system has started. The stacks hold plain pointers, so an enabled object takes itself out when
 * it is disabled or destroyed.
 */
#include "ui/widgets/ClickEventSystem.h"

#include <algorithm>

#include "core/Log.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "ui/UIComponent.h"

namespace {
ClickEventSystem*& live() {
    static ClickEventSystem* s = nullptr;
    return s;
}
std::vector<ClickSystemListener*>& listeners() {
    static std::vector<ClickSystemListener*> l;
    return l;
}
void moveToTop(std::vector<ClickableMono*>& stack, ClickableMono* c) {
    // Erasing first keeps an object in the stack at most once; enabling it again only moves it to
    // the top.
    std::erase(stack, c);
    stack.push_back(c);
}
bool contains(const std::vector<ClickableMono*>& stack, ClickableMono* c) {
    return std::find(stack.begin(), stack.end(), c) != stack.end();
}
}  // namespace

ClickEventSystem::~ClickEventSystem() {
    // A system started later may have taken over, and its entry must stay.
    if (live() == this) live() = nullptr;
}

void ClickEventSystem::start() {
    live() = this;
}

ClickEventSystem* ClickEventSystem::esce() {
    return live();
}

void ClickEventSystem::registerListener(ClickSystemListener* l) {
    listeners().push_back(l);
}

void ClickEventSystem::unregisterListener(ClickSystemListener* l) {
    std::erase(listeners(), l);
}

void ClickEventSystem::callEvent(const ClickSystemEvent& evt) {
    // Loops over a copy, so a callback may register or unregister listeners without disturbing the
    // loop; the change counts from the next event.
    const auto copy = listeners();
    for (auto* l : copy) l->eventCallback(evt);
}

void ClickEventSystem::click_add(ClickableMono* c) {
    if (!live()) return;
    moveToTop(live()->st, c);
    callEvent({c->identity(), ClickSystemEvent::click_enable});
}

void ClickEventSystem::esc_add(ClickableMono* c) {
    if (!live()) return;
    moveToTop(live()->esct, c);
    callEvent({c->identity(), ClickSystemEvent::esc_enable});
}

void ClickEventSystem::click_remove(ClickableMono* c) {
    if (!live() || !contains(live()->st, c)) return;
    // Sent before the erase, so listeners still find the object in the stack; the add functions
    // send theirs after the change.
    callEvent({c->identity(), ClickSystemEvent::click_disable});
    std::erase(live()->st, c);
}

void ClickEventSystem::esc_remove(ClickableMono* c) {
    if (!live() || !contains(live()->esct, c)) return;
    callEvent({c->identity(), ClickSystemEvent::esc_disable});
    std::erase(live()->esct, c);
}

int ClickEventSystem::getTopPiority() {
    ClickEventSystem* s = live();
    // With no entries the answer is 0, so objects of priority 0 still react to a press.
    if (!s || s->st.empty()) return 0;
    Log::Message("current Top Click: " + s->st.back()->identity());
    if (!s->esct.empty()) Log::Message("current Top Esc: " + s->esct.back()->identity());
    return s->st.back()->piority();
}

void ClickEventSystem::update() {
    engine::Engine* e = node() ? node()->engine() : nullptr;
    if (!e || !e->input().getKeyDown(engine::Key::Escape) || esct.empty()) return;
    // Read before onEsc, which may disable the object and change the stack; the object itself must
    // outlive the call, as its identity is needed afterwards.
    ClickableMono* top = esct.back();
    top->onEsc();
    callEvent({top->identity(), ClickSystemEvent::esc});
}

std::string ClickableMono::identity() const {
    // typeid gives the derived class, so objects of one class share an identity unless they
    // override this.
    return simpleTypeName(typeid(*this));
}

void ClickableMono::click_enable() {
    isEnable = true;
    ClickEventSystem::click_add(this);
}

void ClickableMono::esc_enable() {
    isEnable = true;
    ClickEventSystem::esc_add(this);
}

void ClickableMono::disable() {
    isEnable = false;
    // Each call ignores an object that is not in its stack, so this works whether it was in one or
    // both.
    ClickEventSystem::click_remove(this);
    ClickEventSystem::esc_remove(this);
}

void ClickableMono::onPointerDown(engine::PointerEventData&) {
    // Compares priorities, not objects: with a top entry of priority 5, a pressed object of
    // priority 5 reacts even if it is not that entry.
    if (ClickEventSystem::getTopPiority() != piority()) return;
    onClicked();
    ClickEventSystem::callEvent({identity(), ClickSystemEvent::click});
}

void ClickableMono::onDisable() {
    if (isEnable) disable();
}

void ClickableMono::onDestroy() {
    // After onDisable has run isEnable is false, so nothing is removed or announced twice.
    if (isEnable) disable();
}
