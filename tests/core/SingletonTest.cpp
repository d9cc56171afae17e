/*
 * Checks that a type gets one instance, made by Init or on first use, even when threads race for
 * it or its constructor asks for itself, and that closures can share a boxed value. Singleton
 * state outlasts a test, so each singleton test has a type of its own.
 */
#include <gtest/gtest.h>

#include <thread>

#include "core/Box.h"
#include "core/Singleton.h"

namespace {
struct Counter : Singleton<Counter> {
    static inline std::atomic<int> made{0};
    Counter() { ++made; }
};
struct Other : Singleton<Other> {};
}  // namespace

TEST(Singleton, InitOnceThenFalseAndInstanceIsTheFirst) {
    EXPECT_TRUE(Singleton<Other>::Init());
    Other* first = &Singleton<Other>::Instance();
    EXPECT_FALSE(Singleton<Other>::Init());
    EXPECT_EQ(&Singleton<Other>::Instance(), first);
}

TEST(Singleton, ConcurrentFirstUseCreatesOne) {
    std::vector<std::thread> ts;
    std::vector<Counter*> seen(8);
    // Each thread writes its own slot, so the vector needs no lock.
    for (int i = 0; i < 8; ++i) ts.emplace_back([&, i] { seen[i] = &Counter::Instance(); });
    for (auto& t : ts) t.join();
    EXPECT_EQ(Counter::made.load(), 1);
    for (auto* p : seen) EXPECT_EQ(p, seen[0]);
    EXPECT_FALSE(Counter::Init());
}

TEST(Box, SharedBetweenClosures) {
    auto flag = std::make_shared<Box<bool>>(false);
    auto set = [flag] { flag->value = true; };
    set();
    EXPECT_TRUE(flag->value);
}

namespace {
struct Resettable : Singleton<Resettable> {
    int value = 0;
};
struct SelfAsking : Singleton<SelfAsking> {
    SelfAsking() { SelfAsking::Instance(); }
};
}  // namespace

TEST(Singleton, InstanceWithoutInitCreatesThenInitIsFalse) {
    Resettable& first = Resettable::Instance();
    EXPECT_FALSE(Resettable::Init());
    first.value = 5;
    Resettable::Reset();
    // The old object still exists, so the new one cannot land on its address and comparing
    // addresses is sound.
    EXPECT_NE(&Resettable::Instance(), &first);
    EXPECT_EQ(Resettable::Instance().value, 0);
    EXPECT_EQ(first.value, 5);  // the old one stays valid for whoever still holds it
}

TEST(Singleton, AConstructorAskingForItsOwnInstanceFailsInsteadOfMakingTwo) {
    EXPECT_THROW(SelfAsking::Instance(), std::logic_error);
    // The failed attempt leaves no half-made instance behind.
    EXPECT_FALSE(SelfAsking::Exists());
}
