/*
 * Checks when two delegates count as equal and what calling one does, for member functions, free
 * functions, lambdas, keyed callables and empty delegates. Equality is tried through a table of
 * pairs. Calls are observed through values that the targets store, each changed in its own way so
 * that a wrong target would show.
 */
#include <gtest/gtest.h>

#include "core/Delegate.h"

namespace {
struct Target {
    int got = 0;
    void onInt(int v) { got = v; }
    void other(int v) { got = -v; }
    void byRef(const int& v) { got = v * 10; }
};
// Has no members of its own, so binding its address to a member of Target exercises the conversion
// to the base.
struct Derived : Target {};
int g_free = 0;
void freeFn(int v) {
    g_free = v;
}
void freeFn2(int v) {
    g_free = -v;
}
}  // namespace

TEST(Delegate, EqualityIsSameTargetAndSameOperation) {
    Target a, b;
    // Held in a variable so that the table can copy it twice; copies of one delegate stay equal,
    // while two separately written lambdas do not.
    auto lambda = Delegate<int>([](int) {});
    struct Case {
        const char* what;
        Delegate<int> x, y;
        bool equal;
    };
    const Case cases[] = {
        {"same object, same member", {&a, &Target::onInt}, {&a, &Target::onInt}, true},
        {"same object, other member", {&a, &Target::onInt}, {&a, &Target::other}, false},
        {"other object, same member", {&a, &Target::onInt}, {&b, &Target::onInt}, false},
        {"same free function", {&freeFn}, {&freeFn}, true},
        {"other free function", {&freeFn}, {&freeFn2}, false},
        {"a lambda and its copy", lambda, lambda, true},
        {"two lambdas made alike", Delegate<int>([](int) {}), Delegate<int>([](int) {}), false},
        {"same key", Delegate<int>::keyed(&a, "k", [](int) {}), Delegate<int>::keyed(&a, "k", [](int) {}),
         true},
        {"same key, other target", Delegate<int>::keyed(&a, "k", [](int) {}),
         Delegate<int>::keyed(&b, "k", [](int) {}), false},
        {"key against member", Delegate<int>::keyed(&a, "k", [](int) {}), {&a, &Target::onInt}, false},
        {"two empty", {}, {}, true},
    };
    // The row's text is printed on failure, since the loop gives no other hint which pair broke.
    for (const auto& c : cases) EXPECT_EQ(c.x == c.y, c.equal) << c.what;
}

TEST(Delegate, CallsReachTheirTarget) {
    Derived d;
    Delegate<int>(&d, &Target::onInt)(7);
    EXPECT_EQ(d.got, 7);
    // The delegate's argument type is int but the member takes a const reference; 2 must arrive
    // and be stored as 2 * 10 = 20.
    Delegate<int>(&d, &Target::byRef)(2);
    EXPECT_EQ(d.got, 20);
    Delegate<int>{&freeFn}(3);
    EXPECT_EQ(g_free, 3);
    Delegate<int> empty;
    EXPECT_FALSE(empty);
    empty(1);  // does nothing
    // Wrapping an empty std::function must give an empty delegate, not one that looks set and
    // throws when called.
    Delegate<int> fromEmptyFunction{std::function<void(int)>()};
    EXPECT_FALSE(fromEmptyFunction);
    // The pointer is typed so that the member constructor is chosen; a null object makes the
    // delegate empty.
    Target* none = nullptr;
    EXPECT_FALSE(Delegate<int>(none, &Target::onInt));
}
