// Costs of the core services on their hot paths: firing an event, queuing and dispatching
// main-thread work, a fixed step's callback pass, comparing delegates, and a background item on the
// thread owner's pool beside a thread started for it.

#include <benchmark/benchmark.h>

#include <future>
#include <memory>
#include <thread>

#include "core/EventCenter.h"
#include "core/Log.h"
#include "core/Loom.h"
#include "core/MonoUpdateManager.h"
#include "core/ThreadOwner.h"
#include "engine/Clock.h"
#include "engine/Engine.h"

namespace {
struct Sink {
    long long total = 0;
    void onInt(int v) { total += v; }
};
}  // namespace

static void BM_EventTriggerIntTwoListenersAndSpectator(benchmark::State& state) {
    EventCenter bus;
    Sink a, b;
    long long seen = 0;
    bus.AddEventListener<int>(EventCenter::USERINFO_EVENT::CoinChange, {&a, &Sink::onInt});
    bus.AddEventListener<int>(EventCenter::USERINFO_EVENT::CoinChange, {&b, &Sink::onInt});
    bus.AddSpectator([&](int, const EventArg& arg) { seen += arg.hasValue(); });
    for (auto _ : state) bus.EventTrigger(EventCenter::USERINFO_EVENT::CoinChange, 1);
    benchmark::DoNotOptimize(seen);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EventTriggerIntTwoListenersAndSpectator);

static void BM_EventTriggerStringNoListener(benchmark::State& state) {
    EventCenter bus;
    for (auto _ : state) bus.EventTrigger(EventCenter::UI_EVENT::OnWindowShow, std::string("MainMenu"));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EventTriggerStringNoListener);

// One frame's dispatch of N actions queued from this thread.
static void BM_LoomQueueAndDispatch(benchmark::State& state) {
    auto clock = std::make_shared<engine::ManualClock>();
    engine::Engine eng(clock);
    eng.createObject("Loom")->addComponent<Loom>();
    eng.runFrames(1);
    const int n = static_cast<int>(state.range(0));
    long long ran = 0;
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) Loom::QueueOnMainThread([&ran] { ++ran; });
        eng.runFrames(1);
    }
    benchmark::DoNotOptimize(ran);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_LoomQueueAndDispatch)->Arg(1)->Arg(1000);

static void BM_LogMessageOnMainThread(benchmark::State& state) {
    auto clock = std::make_shared<engine::ManualClock>();
    engine::Engine eng(clock);
    eng.createObject("Loom")->addComponent<Loom>();
    LogSink::instance().setReceiver([](const LogLine&) {});
    for (auto _ : state) Log::Message("a line of the log");
    LogSink::instance().setReceiver({});
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LogMessageOnMainThread);

static void BM_FixedStepPassOf16Callbacks(benchmark::State& state) {
    CallbackList<> list;
    long long n = 0;
    for (int i = 0; i < 16; ++i) list.add(Delegate<>([&n] { ++n; }));
    for (auto _ : state) list.invoke();
    benchmark::DoNotOptimize(n);
    state.SetItemsProcessed(state.iterations() * 16);
}
BENCHMARK(BM_FixedStepPassOf16Callbacks);

static void BM_DelegateEqualityBoundMember(benchmark::State& state) {
    Sink s;
    Delegate<int> a(&s, &Sink::onInt), b(&s, &Sink::onInt);
    bool eq = false;
    for (auto _ : state) {
        eq ^= (a == b);
        benchmark::DoNotOptimize(eq);
    }
}
BENCHMARK(BM_DelegateEqualityBoundMember);

// One background item handed over and waited for: on the owner's pool (a worker reused) and on a
// thread of its own, as the match tasks ran before.
void BM_PooledItemRoundTrip(benchmark::State& state) {
    ThreadOwner owner;
    for (auto _ : state) {
        std::promise<void> done;
        owner.post([&] { done.set_value(); });
        done.get_future().wait();
    }
}
BENCHMARK(BM_PooledItemRoundTrip);

void BM_ThreadPerItemRoundTrip(benchmark::State& state) {
    for (auto _ : state) {
        std::thread t([] { benchmark::ClobberMemory(); });
        t.join();
    }
}
BENCHMARK(BM_ThreadPerItemRoundTrip);
