/*
 * Turns a JSON controller into states, tracks and transitions, and plays one state at a time on a
 * node. The parsed controller is shared as const through the store's cache, while each animator
 * keeps its own bools, triggers, current state and step. A fixed step takes one transition,
 * advances by one, or rests at the end of a state. After a move the track values are written first
 * and the events fire second, so event methods see the new pose. A state index of -1 means that no
 * state has been entered yet.
 */
#include "engine/Animator.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/Fields.h"
#include "engine/JsonValues.h"
#include "engine/Resources.h"
#include "engine/Ui.h"

namespace engine {

using nlohmann::json;

// Needs keys sorted by step, because it stops at the first key at or after s. Before the first key
// and after the last one the value is held. With keys at steps 2 and 6, s = 4 gives t = (4 - 2) /
// 4 = 0.5, halfway between the two values.
Vec3 AnimatorController::Track::at(double s) const {
    if (keys.empty()) return {};
    if (s <= keys.front().step) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i)
        if (s <= keys[i].step) {
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            const double t = b.step == a.step ? 1 : (s - a.step) / static_cast<double>(b.step - a.step);
            return lerp(a.value, b.value, t);
        }
    return keys.back().value;
}

int AnimatorController::stateIndex(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

namespace {
// Target names become indices into the state list here, so names must hold one entry per state in
// the same order. A transition to an unknown name is logged and dropped; with duplicate names the
// first one wins.
void parseTransitions(const json& list, std::vector<AnimatorController::Transition>& out,
                      const std::vector<std::string>& names, const std::string& where) {
    if (!list.is_array()) {
        EngineLog::error(where + ": transitions are not a list");
        return;
    }
    for (auto& t : list) {
        AnimatorController::Transition tr;
        const std::string to = t.value("to", "");
        auto it = std::find(names.begin(), names.end(), to);
        if (it == names.end()) {
            EngineLog::error(where + ": transition to the unknown state " + to);
            continue;
        }
        tr.to = static_cast<int>(it - names.begin());
        tr.boolParam = t.value("bool", "");
        tr.boolValue = t.value("is", true);
        tr.trigger = t.value("trigger", "");
        tr.atEnd = t.value("atEnd", false);
        out.push_back(tr);
    }
}

// On an unknown name p is left unset, so the caller has to drop the track when this returns false.
bool parseProperty(const std::string& s, AnimatorController::Property& p) {
    using P = AnimatorController::Property;
    if (s == "position")
        p = P::Position;
    else if (s == "scale")
        p = P::Scale;
    else if (s == "alpha")
        p = P::Alpha;
    else if (s == "active")
        p = P::Active;
    else
        return false;
    return true;
}
}  // namespace

// Never returns null: unusable input yields a controller with no states, which the animator checks
// for before it enters one.
std::shared_ptr<AnimatorController> AnimatorController::fromJson(const json& j, const std::string& path) {
    auto c = std::make_shared<AnimatorController>();
    c->path = path;
    if (!j.is_object()) {
        EngineLog::error("Animation controller " + path + " is not a JSON object");
        return c;
    }
    if (auto p = j.find("parameters"); p != j.end() && p->is_object())
        for (auto& [name, kind] : p->items()) {
            if (kind == "bool")
                c->parameters[name] = Param::Bool;
            else if (kind == "trigger")
                c->parameters[name] = Param::Trigger;
            else
                EngineLog::error("Animation controller " + path + ": parameter " + name +
                                 " has an unknown kind");
        }
    auto states = j.find("states");
    if (states == j.end() || !states->is_array()) {
        EngineLog::error("Animation controller " + path + " has no list of states");
        return c;
    }
    // All names are gathered before any state is parsed, so that a transition can point forward to
    // a state later in the list.
    std::vector<std::string> names;
    for (auto& s : *states) names.push_back(s.is_object() ? s.value("name", "") : "");
    for (auto& s : *states) {
        State st;
        st.name = s.is_object() ? s.value("name", "") : "";
        const std::string where = "Animation controller " + path + ", state " + st.name;
        if (!s.is_object()) {
            EngineLog::error(where + " is not a JSON object");
            // The broken state still takes its place in the list. Skipping it would shift the
            // later states away from the indices that transitions got from names.
            c->states.push_back(st);
            continue;
        }
        st.length = std::max(0, s.value("length", 0));
        st.loop = s.value("loop", false);
        if (auto tr = s.find("tracks"); tr != s.end() && tr->is_array())
            for (auto& t : *tr) {
                Track track;
                track.path = t.value("path", "");
                if (!parseProperty(t.value("property", ""), track.property)) {
                    EngineLog::error(where + ": a track has an unknown property");
                    continue;
                }
                for (auto& k : t.value("keys", json::array())) {
                    if (!k.is_array() || k.size() != 2 || !k[0].is_number()) {
                        EngineLog::error(where + ": a key is not [step, value]");
                        continue;
                    }
                    Key key{k[0].get<int>(), {}};
                    if (k[1].is_number()) {
                        const double v = k[1].get<double>();
                        // One number scales x and y alike, so 2 becomes (2, 2, 1). For a position
                        // it sets x and puts y at 0, and for alpha and active only x matters.
                        key.value = track.property == Property::Scale ? Vec3{v, v, 1} : Vec3{v, 0, 0};
                    } else if (k[1].is_boolean()) {
                        key.value = {k[1].get<bool>() ? 1.0 : 0.0, 0, 0};
                    } else if (!jv::read(k[1], key.value)) {
                        EngineLog::error(where + ": a key value is not a number or [x, y]");
                        continue;
                    } else if (track.property == Property::Scale && k[1].size() == 2) {
                        key.value.z = 1;
                    }
                    track.keys.push_back(key);
                }
                // Track::at relies on this order; the file may list its keys in any order.
                std::sort(track.keys.begin(), track.keys.end(),
                          [](const Key& a, const Key& b) { return a.step < b.step; });
                st.tracks.push_back(std::move(track));
            }
        if (auto ev = s.find("events"); ev != s.end() && ev->is_array())
            for (auto& e : *ev) st.events.push_back({e.value("step", 0), e.value("method", "")});
        if (auto tr = s.find("transitions"); tr != s.end())
            parseTransitions(*tr, st.transitions, names, where);
        c->states.push_back(std::move(st));
    }
    if (auto any = j.find("anyState"); any != j.end())
        parseTransitions(*any, c->anyState, names, "Animation controller " + path + ", any state");
    // Without this entry the default stays at index 0, the first state, and an unknown name falls
    // back to it too.
    if (auto d = j.find("defaultState"); d != j.end() && d->is_string()) {
        c->defaultState = c->stateIndex(d->get<std::string>());
        if (c->defaultState < 0) {
            EngineLog::error("Animation controller " + path + ": unknown default state");
            c->defaultState = 0;
        }
    }
    return c;
}

// The lock is not held while the file is loaded and parsed, so two threads may both parse the same
// path. emplace then keeps the entry that came first, and both callers get that one. A failed load
// is not cached, so the next call tries again.
std::shared_ptr<const AnimatorController> ResourceStore::loadController(std::string_view path) {
    {
        std::lock_guard lock(m_);
        if (auto it = controllers_.find(path); it != controllers_.end()) return it->second;
    }
    auto j = loadJson(path);
    if (!j) return nullptr;
    std::shared_ptr<const AnimatorController> c = AnimatorController::fromJson(*j, std::string(path));
    std::lock_guard lock(m_);
    return controllers_.emplace(std::string(path), std::move(c)).first->second;
}

void Animator::fields(FieldVisitor& v) {
    const std::string before = controllerPath_;
    v.field("controller", controllerPath_);
    // Reloads only when the visitor has changed the path. The state goes back to -1, which lets
    // awake enter the new controller's default state.
    if (controllerPath_ != before) {
        auto c = controllerPath_.empty() ? nullptr : resources().loadController(controllerPath_);
        if (!c && !controllerPath_.empty())
            EngineLog::warning("Animation controller " + controllerPath_ + " not found");
        controller_ = std::move(c);
        state_ = -1;
    }
}

void Animator::setController(std::shared_ptr<const AnimatorController> c) {
    controller_ = std::move(c);
    controllerPath_ = controller_ ? controller_->path : std::string{};
    // Parameter values belong to the old controller and are dropped before the default state is
    // entered, since its step-0 events may already set new ones.
    bools_.clear();
    triggers_.clear();
    state_ = -1;
    if (controller_ && !controller_->states.empty()) enter(controller_->defaultState);
}

void Animator::awake() {
    // A state entered earlier, for example through setController, is kept and not restarted.
    if (controller_ && state_ < 0 && !controller_->states.empty()) enter(controller_->defaultState);
}

// A parameter of the right name but the wrong kind is refused as well, so setBool on a trigger
// changes nothing and logs a warning. Without a controller the refusal is silent.
bool Animator::known(std::string_view name, AnimatorController::Param kind) const {
    if (!controller_) return false;
    auto it = controller_->parameters.find(name);
    if (it != controller_->parameters.end() && it->second == kind) return true;
    EngineLog::warning("Animator of " + (node() ? node()->name() : std::string("?")) + ": no " +
                       (kind == AnimatorController::Param::Bool ? "bool" : "trigger") + " parameter " +
                       std::string(name));
    return false;
}

void Animator::setBool(std::string_view name, bool value) {
    if (known(name, AnimatorController::Param::Bool)) bools_[std::string(name)] = value;
}

// A bool that was never set reads as false, so a transition that asks for false can hold from the
// start.
bool Animator::getBool(std::string_view name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::setTrigger(std::string_view name) {
    if (known(name, AnimatorController::Param::Trigger)) triggers_[std::string(name)] = true;
}

void Animator::resetTrigger(std::string_view name) {
    if (auto it = triggers_.find(name); it != triggers_.end()) it->second = false;
}

bool Animator::triggerSet(std::string_view name) const {
    auto it = triggers_.find(name);
    return it != triggers_.end() && it->second;
}

// Ignores transitions and their conditions. Naming the current state restarts it, and an unknown
// name leaves the current state running.
void Animator::play(std::string_view name) {
    const int i = controller_ ? controller_->stateIndex(name) : -1;
    if (i < 0) {
        EngineLog::warning("Animator of " + (node() ? node()->name() : std::string("?")) + ": no state " +
                           std::string(name));
        return;
    }
    enter(i);
}

std::string Animator::currentState() const {
    return controller_ && state_ >= 0 && state_ < static_cast<int>(controller_->states.size())
               ? controller_->states[state_].name
               : std::string{};
}

// Step 0 is applied and fired here because step() increases the counter before it applies, and so
// never plays step 0 itself.
void Animator::enter(int state) {
    state_ = state;
    step_ = 0;
    apply();
    fire(0);
}

// All the conditions given must hold together, and a transition without any holds at once. With
// atEnd and a length of 3, three steps bring the counter to 3 and the fourth call takes the
// transition. This works for looping states too, since step() looks at transitions before it
// wraps.
bool Animator::holds(const AnimatorController::Transition& t) const {
    if (t.atEnd && step_ < controller_->states[state_].length) return false;
    if (!t.boolParam.empty() && getBool(t.boolParam) != t.boolValue) return false;
    if (!t.trigger.empty() && !triggerSet(t.trigger)) return false;
    return true;
}

void Animator::fixedUpdate() {
    step();
}

void Animator::step() {
    if (!controller_ || state_ < 0 || controller_->states.empty()) return;
    // Transitions: any state first (a parameter-only one never re-enters the current state), then the current
    // state's.
    const AnimatorController::Transition* taken = nullptr;
    for (auto& t : controller_->anyState)
        if ((t.to != state_ || !t.trigger.empty()) && holds(t)) {
            taken = &t;
            break;
        }
    if (!taken)
        for (auto& t : controller_->states[state_].transitions)
            if (holds(t)) {
                taken = &t;
                break;
            }
    if (taken) {
        // The trigger is cleared before entering, so that a step-0 event of the new state can set
        // it again without losing it. Other triggers stay set until they are used or reset.
        if (!taken->trigger.empty()) triggers_[taken->trigger] = false;
        enter(taken->to);
        return;
    }
    const auto& st = controller_->states[state_];
    if (step_ >= st.length) {
        // A state that does not loop rests on its last step. A loop wraps to 0 and moves on to 1
        // in the same call: length 3 runs 0, 1, 2, 3, 1, 2, 3. Step-0 events thus fire on entry
        // only, while those at step 3 fire in each round.
        if (!st.loop || st.length == 0) return;
        step_ = 0;
    }
    ++step_;
    apply();
    fire(step_);
}

void Animator::apply() {
    Node* self = node();
    if (!self) return;
    for (auto& tr : controller_->states[state_].tracks) {
        Node* target = tr.path.empty() ? self : self->find(tr.path);
        // A path that matches no node is skipped without a warning, and the other tracks still
        // apply.
        if (!target) continue;
        const Vec3 v = tr.at(step_);
        switch (tr.property) {
            case AnimatorController::Property::Position:
                target->setAnchoredPosition(v.xy());
                break;
            case AnimatorController::Property::Scale:
                target->setLocalScale(v);
                break;
            case AnimatorController::Property::Alpha:
                for (auto* g : target->getComponents<Graphic>()) g->setAlpha(v.x);
                break;
            case AnimatorController::Property::Active:
                // Values between keys are interpolated, so going from 0 at step 0 to 1 at step 10
                // switches the node on at step 5.
                target->setActive(v.x >= 0.5);
                break;
        }
    }
}

void Animator::fire(int s) {
    Node* self = node();
    if (!self) return;
    const int state = state_;
    // The copied pointer also keeps the event list being walked alive if a handler replaces the
    // controller.
    const auto keep = controller_;  // an event may set another controller
    for (auto& e : keep->states[state].events) {
        if (e.step != s) continue;
        // A handler may destroy the animated node and this animator with it, so alive is tested
        // before any member is read again.
        NodeRef alive(self);
        if (self->sendMessage(e.method) == 0)
            EngineLog::warning("Animation event " + e.method + " of " + self->name() + " has no receiver");
        if (!alive || state_ != state || controller_ != keep)
            return;  // the event destroyed the node or changed the state
    }
}

}  // namespace engine
