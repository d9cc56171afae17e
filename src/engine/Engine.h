#pragma once
// The loop: scenes by name, behaviour callbacks, fixed steps owed to the elapsed time, engine time,
// deferred destruction, application exit. Every call into game code is an exception boundary.
//
// runFrame():
//   1. finish a pending scene load (destroy the old scene's objects, build the new one);
//   2. start the behaviours that woke since the last frame;
//   3. run the fixed steps owed to the elapsed engine time (0.02 s each);
//   4. run the frame hooks (the event system), then every behaviour's update;
//   5. every behaviour's lateUpdate (layout groups rebuild there), the late hooks; forget this frame's input;
//   6. destroy what was destroyed during the frame; deliver log lines from other threads.
//
// The engine owns the input state, the pointer event processing, the 2D trigger world and the audio
// output; templates and pictures come from the process-wide resource store (Resources.h).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Clock.h"
#include "engine/Node.h"

namespace engine {

class Input;
class EventSystemCore;
class Physics2D;
class AudioOutput;

class Engine {
  public:
    static constexpr double kFixedStep = 0.02;

    explicit Engine(std::shared_ptr<Clock> clock = engine::clockPtr());
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine made last and not yet destroyed (the game has one; tests make one per case).
    static Engine* current();

    // Objects.
    // A new root object in the current scene.
    Node* createObject(std::string name);
    // Puts a detached node (and its subtree) into the current scene as a root; its behaviours wake.
    Node* addRoot(std::shared_ptr<Node> node);
    const std::vector<std::shared_ptr<Node>>& roots() const { return roots_; }
    // Marks a root object (or the root of a node) to survive scene changes; null is ignored.
    void dontDestroyOnLoad(Node* node);
    bool isPersistent(const Node* node) const;
    // Destroys at the end of the frame.
    void destroy(Node* node);
    // Destroys now: onDisable and onDestroy of the subtree's behaviours, then the node leaves the tree.
    void destroyImmediate(Node* node);
    // The first live object with this name, searching every root depth first.
    Node* findObject(std::string_view name) const;

    // Scenes.
    using SceneBuilder = std::function<void(Engine&)>;
    void registerScene(std::string name, SceneBuilder build);
    // Used when no builder is registered for a name (templates from the resource store, for one);
    // answers false when it knows no such scene.
    void setSceneLoader(std::function<bool(Engine&, const std::string&)> loader);
    // Loads at the start of the next frame.
    void loadScene(std::string name);
    // Loads now (what the first frame of the application does).
    void loadSceneNow(const std::string& name);
    const std::string& sceneName() const { return sceneName_; }

    // The loop.
    void runFrame();
    // Frames of dt seconds each; with a manual clock the clock is advanced by dt before each frame.
    void runFrames(int n, double dt = 1.0 / 60.0);
    // n frames that each run exactly one fixed step.
    void runFixedSteps(int n);
    // Runs frames until pred() holds or maxFrames have run; answers pred().
    bool pumpUntil(const std::function<bool()>& pred, int maxFrames = 10000, double dt = 1.0 / 60.0);
    // Called in step 4 before the behaviours' updates (input and the event system register here).
    int addFrameHook(std::function<void()> hook);
    void removeFrameHook(int token);
    // Called after every behaviour's lateUpdate.
    int addLateHook(std::function<void()> hook);
    void removeLateHook(int token);
    // Called after each fixed step's behaviours (trigger overlap registers here).
    int addFixedHook(std::function<void()> hook);
    void removeFixedHook(int token);

    // Time.
    double time() const { return time_; }            // scaled seconds since the engine started
    double deltaTime() const { return deltaTime_; }  // of the current frame
    double fixedTime() const { return fixedTime_; }
    long long frameCount() const { return frameCount_; }
    long long fixedStepCount() const { return fixedCount_; }
    double timeScale() const { return timeScale_; }
    void setTimeScale(double s) { timeScale_ = s < 0 ? 0 : s; }
    Clock& clock() const { return *clock_; }
    std::shared_ptr<Clock> clockPtr() const { return clock_; }
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // Services.
    Input& input() const { return *input_; }
    EventSystemCore& events() const { return *events_; }
    Physics2D& physics() const { return *physics_; }
    // Where audio sources play (a recording null output until the drawn backend installs its own).
    AudioOutput& audio() const { return *audio_; }
    void setAudioOutput(std::unique_ptr<AudioOutput> out);

    // Playing and quitting.
    bool isPlaying() const { return playing_; }
    std::thread::id mainThread() const { return mainThread_; }
    bool isMainThread() const { return std::this_thread::get_id() == mainThread_; }
    // Asks the loop to end (the drawn backend's run loop and the application watch it).
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // Runs onApplicationQuit of every live behaviour once; further calls do nothing.
    void applicationExit();

    // Runs f as a call into game code: an exception is logged with its text and a stack trace.
    // Answers false when f threw.
    static bool guard(const char* where, const std::function<void()>& f);

  private:
    friend class Node;
    friend class Behaviour;
    void nodeJoined(Node* node);  // a subtree came under a root
    void wake(Node* node);
    void registerBehaviour(Behaviour* b);
    void forgetBehaviour(Behaviour* b);
    void runFixedStep();
    void finishDestroy();
    void destroyTree(Node* node);
    void runList(const std::vector<std::pair<int, std::function<void()>>>& hooks);
    std::vector<Behaviour*> liveBehaviours();
    void compactBehaviours();
    void eachRunning(const char* where, void (Behaviour::*callback)());

    std::shared_ptr<Clock> clock_;
    std::thread::id mainThread_;
    std::vector<std::shared_ptr<Node>> roots_;
    std::vector<Node*> persistent_;
    std::vector<Behaviour*> behaviours_;  // in the order they woke
    std::vector<Behaviour*> toStart_;
    std::vector<Behaviour*> starting_;  // being started this frame
    int passDepth_ = 0;
    std::vector<NodeRef> toDestroy_;
    std::vector<std::shared_ptr<Node>> graveyard_;  // freed at the end of the frame
    std::map<std::string, SceneBuilder> scenes_;
    std::function<bool(Engine&, const std::string&)> sceneLoader_;
    std::string sceneName_;
    std::string pendingScene_;
    bool hasPendingScene_ = false;
    std::vector<std::pair<int, std::function<void()>>> frameHooks_, fixedHooks_, lateHooks_;
    int nextHook_ = 1;

    Clock::Duration lastClock_{0};
    long long owedFixedNs_ = 0;
    double time_ = 0, deltaTime_ = 0, fixedTime_ = 0, timeScale_ = 1;
    long long frameCount_ = 0, fixedCount_ = 0;
    int targetFrameRate_ = -1;
    bool playing_ = true;
    bool quitRequested_ = false;
    bool exited_ = false;
    Engine* previous_ = nullptr;
    std::unique_ptr<Input> input_;
    std::unique_ptr<AudioOutput> audio_;
    std::unique_ptr<EventSystemCore> events_;
    std::unique_ptr<Physics2D> physics_;
};

}  // namespace engine
