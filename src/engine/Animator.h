#pragma once
// Animators driven by JSON controllers ("Animations/<name>", format in src/engine/README.md): bool and
// trigger parameters, states with a length in fixed steps, position, scale, alpha and active tracks on
// the animated node or its children, transitions on parameters or at a state's end, and animation
// events that call a named method on the behaviours of the animated node. Animators advance on the
// fixed step, drawn or headless alike.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Math.h"
#include "engine/Node.h"

namespace engine {

class AnimatorController {
  public:
    enum class Param { Bool, Trigger };
    enum class Property { Position, Scale, Alpha, Active };
    struct Key {
        int step;
        Vec3 value;  // alpha and active use x
    };
    struct Track {
        std::string path;  // "" for the animated node
        Property property;
        std::vector<Key> keys;
        Vec3 at(double step) const;
    };
    struct Event {
        int step;
        std::string method;
    };
    struct Transition {
        int to = -1;
        std::string boolParam;
        bool boolValue = true;
        std::string trigger;
        bool atEnd = false;
    };
    struct State {
        std::string name;
        int length = 0;
        bool loop = false;
        std::vector<Track> tracks;
        std::vector<Event> events;
        std::vector<Transition> transitions;
    };

    // Parses a controller; errors are logged with the path and the bad parts left out.
    static std::shared_ptr<AnimatorController> fromJson(const nlohmann::json& j, const std::string& path);

    std::string path;
    std::map<std::string, Param, std::less<>> parameters;
    std::vector<State> states;
    std::vector<Transition> anyState;
    int defaultState = 0;
    int stateIndex(std::string_view name) const;
};

class Animator : public Behaviour {
  public:
    void fields(FieldVisitor& v) override;
    void awake() override;
    void fixedUpdate() override;

    void setController(std::shared_ptr<const AnimatorController> c);
    const AnimatorController* controller() const { return controller_.get(); }

    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool triggerSet(std::string_view name) const;
    // Enters the named state from its start (its step-0 values and events apply at once).
    void play(std::string_view state);

    std::string currentState() const;
    int stateStep() const { return step_; }
    bool isInState(std::string_view name) const { return currentState() == name; }
    // Advances one fixed step (what the engine does each step).
    void step();

  private:
    bool known(std::string_view name, AnimatorController::Param kind) const;
    void enter(int state);
    void apply();
    void fire(int step);
    bool holds(const AnimatorController::Transition& t) const;
    std::shared_ptr<const AnimatorController> controller_;
    std::string controllerPath_;
    std::map<std::string, bool, std::less<>> bools_, triggers_;
    int state_ = -1;
    int step_ = 0;
};

}  // namespace engine
