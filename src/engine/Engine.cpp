/*
 * Drives the game frame by frame and owns the node tree, the behaviour lists and the hooks. An
 * active node that comes under a root wakes its behaviours, which go into behaviours_ for the
 * passes and into toStart_ to be started in a coming frame. On the way out, destroy queues a node,
 * destroyImmediate runs the callbacks and parks it in graveyard_, and finishDestroy lets it go.
 * The passes walk behaviours_ by index, so entries become null during a pass and are removed
 * between passes. Behaviour callbacks and hooks run through guard, so a throw ends that one call,
 * not the frame.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <atomic>
#include <exception>

#include "engine/Audio.h"
#include "engine/EngineLog.h"
#include "engine/EventSystemCore.h"
#include "engine/Input.h"
#include "engine/Physics2D.h"
#include "engine/Template.h"

namespace engine {

namespace {
std::atomic<Engine*> g_current{nullptr};
}

Engine::Engine(std::shared_ptr<Clock> clock)
    : clock_(clock ? std::move(clock) : engine::clockPtr()), mainThread_(std::this_thread::get_id()) {
    lastClock_ = clock_->now();
    previous_ = g_current.exchange(this);
    EngineLog::setMainThread(mainThread_);
    input_ = std::make_unique<Input>();
    audio_ = std::make_unique<NullAudioOutput>();
    // Its constructor adds the frame hook that handles pointer events, so the hook lists must be
    // usable here, and that hook runs ahead of those added later.
    events_ = std::make_unique<EventSystemCore>(*this);
    physics_ = std::make_unique<Physics2D>(*this);
}

void Engine::setAudioOutput(std::unique_ptr<AudioOutput> out) {
    audio_ = out ? std::move(out) : std::make_unique<NullAudioOutput>();
}

Engine::~Engine() {
    playing_ = false;
    // Free the tree without running game callbacks: the engine is going away.
    for (Behaviour* b : behaviours_)
        if (b) b->owner_ = nullptr;
    for (Behaviour* b : toStart_)
        if (b) b->owner_ = nullptr;
    for (Behaviour* b : starting_)
        if (b) b->owner_ = nullptr;
    roots_.clear();
    graveyard_.clear();
    physics_.reset();
    events_.reset();
    Engine* self = this;
    // Restores the earlier engine only if this one is still current; a newer engine keeps its
    // place.
    g_current.compare_exchange_strong(self, previous_);
}

Engine* Engine::current() {
    return g_current.load();
}

bool Engine::guard(const char* where, const std::function<void()>& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        EngineLog::exception(std::string(e.what()), stackTrace(2));
    } catch (...) {
        EngineLog::exception(std::string("unknown exception in ") + where, stackTrace(2));
    }
    return false;
}

Node* Engine::createObject(std::string name) {
    return addRoot(Node::create(std::move(name)));
}

Node* Engine::addRoot(std::shared_ptr<Node> node) {
    Node* raw = node.get();
    if (raw->parent_) raw->setParent(nullptr);
    if (raw->engine_ == this) return raw;
    roots_.push_back(std::move(node));
    raw->setEngineRecursive(this);
    nodeJoined(raw);
    return raw;
}

void Engine::dontDestroyOnLoad(Node* node) {
    if (!node) return;
    Node* r = node->root();
    if (!isPersistent(r)) persistent_.push_back(r);
}

bool Engine::isPersistent(const Node* node) const {
    return std::find(persistent_.begin(), persistent_.end(), node) != persistent_.end();
}

void Engine::destroy(Node* node) {
    if (node && !node->destroyed_) toDestroy_.push_back(NodeRef(node));
}

void Engine::destroyTree(Node* node) {
    // children first, then the node itself
    for (auto& c : node->children_) destroyTree(c.get());
    for (auto& c : node->components_) {
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
            if (b->awoken_) {
                // A behaviour that never woke gets no callbacks but is still dropped from the
                // lists; one that woke but is disabled or inactive gets onDestroy alone.
                if (b->enabled_ && node->activeInHierarchy()) guard("onDisable", [b] { b->onDisable(); });
                guard("onDestroy", [b] { b->onDestroy(); });
            }
            forgetBehaviour(b);
        }
    }
    node->destroyed_ = true;
}

void Engine::destroyImmediate(Node* node) {
    if (!node || node->destroyed_) return;
    // Holds the node while the tree lets go of it; the pointer then moves to graveyard_, so raw
    // pointers to it stay usable for now.
    auto keep = node->shared_from_this();
    destroyTree(node);
    if (node->parent_) {
        auto& sib = node->parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), keep), sib.end());
        node->parent_ = nullptr;
    } else {
        roots_.erase(std::remove(roots_.begin(), roots_.end(), keep), roots_.end());
        persistent_.erase(std::remove(persistent_.begin(), persistent_.end(), node), persistent_.end());
    }
    node->setEngineRecursive(nullptr);
    graveyard_.push_back(std::move(keep));  // memory stays valid until the frame ends
}

Node* Engine::findObject(std::string_view name) const {
    return Node::findDeepIn(roots_, name);
}

void Engine::registerScene(std::string name, SceneBuilder build) {
    scenes_[std::move(name)] = std::move(build);
}

void Engine::setSceneLoader(std::function<bool(Engine&, const std::string&)> loader) {
    sceneLoader_ = std::move(loader);
}

void Engine::loadScene(std::string name) {
    pendingScene_ = std::move(name);
    hasPendingScene_ = true;
}

void Engine::loadSceneNow(const std::string& name) {
    hasPendingScene_ = false;
    // The old scene ends: every object not marked to survive is destroyed with its callbacks.
    std::vector<Node*> doomed;
    // Collected first, since destroyImmediate erases from roots_. A root destroyed early by
    // another's callback waits in graveyard_ and is skipped on its turn.
    for (auto& r : roots_)
        if (!isPersistent(r.get())) doomed.push_back(r.get());
    for (Node* n : doomed) destroyImmediate(n);
    sceneName_ = name;
    auto it = scenes_.find(name);
    if (it != scenes_.end()) {
        // A builder that throws is logged by guard and still counts as found: neither the loader
        // nor the resources are tried.
        guard("scene", [&] { it->second(*this); });
    } else if (!(sceneLoader_ ? sceneLoader_(*this, name) : loadSceneFromResources(*this, name))) {
        EngineLog::error("Scene '" + name + "' couldn't be loaded");
    }
}

void Engine::nodeJoined(Node* node) {
    if (node->activeInHierarchy()) wake(node);
}

void Engine::wake(Node* node) {
    // An inactive node stops the walk, so its subtree is not woken even where the children are
    // active themselves.
    if (node->destroyed_ || !node->active_) return;
    // Copy: an awake may add components or children.
    std::vector<Behaviour*> bs;
    for (auto& c : node->components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) bs.push_back(b);
    for (Behaviour* b : bs) registerBehaviour(b);
    std::vector<Node*> kids;
    for (auto& c : node->children_) kids.push_back(c.get());
    for (Node* k : kids)
        if (k->parent_ == node) wake(k);
}

void Engine::forgetBehaviour(Behaviour* b) {
    // Set to null, not erased, here and in starting_, because a loop may be walking those lists by
    // index; toStart_ is not walked, so it can shrink.
    if (b->slot_ < behaviours_.size() && behaviours_[b->slot_] == b) behaviours_[b->slot_] = nullptr;
    toStart_.erase(std::remove(toStart_.begin(), toStart_.end(), b), toStart_.end());
    std::replace(starting_.begin(), starting_.end(), b, static_cast<Behaviour*>(nullptr));
    b->owner_ = nullptr;
}

void Engine::registerBehaviour(Behaviour* b) {
    if (b->registered_) return;
    // registered_ and awoken_ are both set before awake runs: waking again does nothing, and a
    // behaviour that throws in its awake still gets onDestroy later.
    b->registered_ = true;
    b->owner_ = this;
    b->slot_ = behaviours_.size();
    behaviours_.push_back(b);
    toStart_.push_back(b);
    b->awoken_ = true;
    guard("awake", [b] { b->awake(); });
}

void Engine::compactBehaviours() {
    // Indexes must hold while a pass runs. Otherwise [A, null, C] becomes [A, C] and C's slot_
    // goes from 2 to 1.
    if (passDepth_ > 0) return;
    behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr), behaviours_.end());
    for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->slot_ = i;
}

std::vector<Behaviour*> Engine::liveBehaviours() {
    compactBehaviours();
    std::vector<Behaviour*> out;
    for (Behaviour* b : behaviours_)
        if (b) out.push_back(b);
    return out;
}

void Engine::eachRunning(const char* where, void (Behaviour::*callback)()) {
    compactBehaviours();
    ++passDepth_;
    // By index: behaviours that wake during the pass wait for the next one; destroyed ones are null.
    const size_t n = behaviours_.size();
    for (size_t i = 0; i < n && i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->started_ && b->isActiveAndEnabled()) guard(where, [b, callback] { (b->*callback)(); });
    }
    --passDepth_;
}

void Engine::runList(const std::vector<std::pair<int, std::function<void()>>>& hooks) {
    // A hook may add or remove hooks: an added one first runs next time, and one removed by an
    // earlier hook still runs this once.
    auto copy = hooks;
    for (auto& [t, h] : copy) guard("hook", h);
}

void Engine::runFixedStep() {
    ++fixedCount_;
    fixedTime_ += kFixedStep;
    eachRunning("fixedUpdate", &Behaviour::fixedUpdate);
    runList(fixedHooks_);
}

void Engine::runFrame() {
    ++frameCount_;
    if (hasPendingScene_) loadSceneNow(pendingScene_);

    // Start what woke since the last frame (an object woken by a start starts in the next frame).
    starting_ = std::move(toStart_);
    toStart_.clear();
    for (size_t i = 0; i < starting_.size(); ++i) {
        Behaviour* b = starting_[i];
        if (!b) continue;  // destroyed by an earlier start
        if (!b->isActiveAndEnabled()) {
            toStart_.push_back(b);  // starts when it is first active
            continue;
        }
        // Set before the call, so a behaviour whose start throws still gets its updates.
        b->started_ = true;
        guard("start", [b] { b->start(); });
    }
    starting_.clear();

    // Time and the fixed steps owed to it.
    const Clock::Duration nowClock = clock_->now();
    const long long elapsed = std::max<long long>(0, (nowClock - lastClock_).count());
    lastClock_ = nowClock;
    // With 50 ms elapsed and a timeScale_ of 0.5, scaled is 25,000,000 and deltaTime_ 0.025; if
    // nothing was owed before, one fixed step runs and 5 ms stay owed.
    const long long scaled = static_cast<long long>(static_cast<double>(elapsed) * timeScale_);
    deltaTime_ = static_cast<double>(scaled) / 1e9;
    time_ += deltaTime_;
    owedFixedNs_ += scaled;
    // Must equal kFixedStep in nanoseconds, as must the literals in runFixedSteps.
    constexpr long long stepNs = 20'000'000;
    int steps = 0;
    while (owedFixedNs_ >= stepNs) {
        owedFixedNs_ -= stepNs;
        // At normal speed a stall of 1.5 s owes 75 steps: 50 run and 25 are dropped, so fixedTime_
        // gains 1.0 s while time_ gains the full 1.5.
        if (++steps > 50) {  // after a long stall, drop what is owed rather than spiral
            owedFixedNs_ = 0;
            break;
        }
        runFixedStep();
    }

    runList(frameHooks_);
    eachRunning("update", &Behaviour::update);
    eachRunning("lateUpdate", &Behaviour::lateUpdate);
    runList(lateHooks_);
    input_->endFrame();

    finishDestroy();
    EngineLog::pump();
}

void Engine::finishDestroy() {
    // An onDestroy may queue more nodes, so batches run until the queue is empty; only then is
    // graveyard_ released.
    while (!toDestroy_.empty()) {
        auto batch = std::move(toDestroy_);
        toDestroy_.clear();
        for (auto& ref : batch)
            if (Node* n = ref.get()) destroyImmediate(n);
    }
    graveyard_.clear();
}

void Engine::runFrames(int n, double dt) {
    auto* manual = dynamic_cast<ManualClock*>(clock_.get());
    for (int i = 0; i < n; ++i) {
        // dt counts only with a manual clock; otherwise a frame takes whatever time its clock
        // shows. A sixtieth of a second gives 16,666,666 ns, so from zero the first frame runs no
        // fixed step and the second runs one.
        if (manual) manual->advance(std::chrono::nanoseconds(static_cast<long long>(dt * 1e9)));
        runFrame();
    }
}

void Engine::runFixedSteps(int n) {
    auto* manual = dynamic_cast<ManualClock*>(clock_.get());
    for (int i = 0; i < n; ++i) {
        // With 5 ms owed the clock moves 15 ms, which at a timeScale_ of 1 makes one step and
        // leaves nothing owed. Other clocks can't be moved from here, so the fixed pass runs
        // alone, without starts, updates or deferred destruction.
        if (manual) {
            // exactly one step's worth of time, whatever is owed already
            manual->advance(std::chrono::nanoseconds(20'000'000 - owedFixedNs_ % 20'000'000));
            runFrame();
        } else {
            runFixedStep();
        }
    }
}

bool Engine::pumpUntil(const std::function<bool()>& pred, int maxFrames, double dt) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        runFrames(1, dt);
    }
    return pred();
}

namespace {
using HookList = std::vector<std::pair<int, std::function<void()>>>;
// The three lists share one counter, so a token names one hook among them all; removing with a
// token from another list does nothing.
int addHook(HookList& list, int& next, std::function<void()> hook) {
    list.emplace_back(next, std::move(hook));
    return next++;
}
void removeHook(HookList& list, int token) {
    std::erase_if(list, [token](auto& p) { return p.first == token; });
}
}  // namespace

int Engine::addFrameHook(std::function<void()> hook) {
    return addHook(frameHooks_, nextHook_, std::move(hook));
}
void Engine::removeFrameHook(int token) {
    removeHook(frameHooks_, token);
}
int Engine::addLateHook(std::function<void()> hook) {
    return addHook(lateHooks_, nextHook_, std::move(hook));
}
void Engine::removeLateHook(int token) {
    removeHook(lateHooks_, token);
}
int Engine::addFixedHook(std::function<void()> hook) {
    return addHook(fixedHooks_, nextHook_, std::move(hook));
}
void Engine::removeFixedHook(int token) {
    removeHook(fixedHooks_, token);
}

void Engine::applicationExit() {
    if (exited_) return;
    // Set first, so a callback that calls this again returns at once; playing_ falls only
    // afterwards, so isPlaying() still holds in the callbacks.
    exited_ = true;
    for (Behaviour* b : liveBehaviours())
        if (b && b->awoken_) guard("onApplicationQuit", [b] { b->onApplicationQuit(); });
    playing_ = false;
}

}  // namespace engine
