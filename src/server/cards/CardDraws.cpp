/*
 * Answers random draws either from a script bound to the source or from the source itself. A draw
 * first looks up its source in a shared map; if a script is found it counts the draw and takes the
 * front of its queue, and an empty queue falls through to the real source. Scripts enter the map
 * on construction and leave it on destruction, with the map touched only under one mutex and an
 * atomic count sparing that lock when no script exists.
 */
#include "server/cards/CardDraws.h"

#include <atomic>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>

namespace server {

namespace {
std::mutex& scriptsLock() {
    static std::mutex m;
    return m;
}
std::map<engine::Random*, CardDraws::Script*>& scripts() {
    static std::map<engine::Random*, CardDraws::Script*> s;
    return s;
}
// Scripts installed anywhere; the game never installs one, so its draws skip the lock.
std::atomic<int> installed{0};
}  // namespace

CardDraws::Script* CardDraws::scriptFor(engine::Random* source) {
    // The count is raised after the map entries are in and lowered before they go, so zero lets a
    // draw skip both mutex and map.
    if (installed.load(std::memory_order_acquire) == 0) return nullptr;
    std::lock_guard<std::mutex> lk(scriptsLock());
    auto& s = scripts();
    if (s.empty()) return nullptr;
    auto it = s.find(source);
    return it == s.end() ? nullptr : it->second;
}

int CardDraws::next(engine::Random& source, int n) {
    return next(source, 0, n);
}

int CardDraws::next(engine::Random& source, int a, int b) {
    // An empty range returns before the script lookup, so it neither uses up a scripted value nor
    // counts in made_: next(source, 5, 5) gives 5.
    if (b <= a) return a;
    if (Script* s = scriptFor(&source)) {
        // Counted before the queue is tried, so draws made after the script has run out still show
        // in drawsMade().
        ++s->made_;
        int v = 0;
        if (s->takeInt(a, b, v)) return v;
    }
    return source.Next(a, b);
}

double CardDraws::nextDouble(engine::Random& source) {
    if (Script* s = scriptFor(&source)) {
        ++s->made_;
        double v = 0;
        if (s->takeReal(v)) return v;
    }
    return source.NextDouble();
}

CardDraws::Script::Script(std::initializer_list<engine::Random*> sources) : sources_(sources) {
    std::lock_guard<std::mutex> lk(scriptsLock());
    // All or nothing: a refused script leaves no entry behind that would outlive it.
    for (engine::Random* r : sources_)
        if (scripts().count(r)) throw std::logic_error("a draw script already covers this source");
    // A source listed twice passes the check above, since nothing is inserted until now, and ends
    // up as one map entry; the destructor's find() then misses on the second pass.
    for (engine::Random* r : sources_) scripts()[r] = this;
    ++installed;
}

CardDraws::Script::~Script() {
    --installed;
    std::lock_guard<std::mutex> lk(scriptsLock());
    for (engine::Random* r : sources_) {
        auto it = scripts().find(r);
        if (it != scripts().end() && it->second == this) scripts().erase(it);
    }
}

CardDraws::Script& CardDraws::Script::then(int value) {
    values_.push_back({false, static_cast<double>(value)});
    return *this;
}

CardDraws::Script& CardDraws::Script::then(std::initializer_list<int> values) {
    for (int v : values) then(v);
    return *this;
}

CardDraws::Script& CardDraws::Script::thenReal(double value) {
    values_.push_back({true, value});
    return *this;
}

size_t CardDraws::Script::pending() const {
    return values_.size();
}

void CardDraws::Script::clear() {
    values_.clear();
}

bool CardDraws::Script::takeInt(int lo, int hi, int& out) {
    if (values_.empty()) return false;
    // Integers and reals share one queue, so they must be scripted in the order the rule draws
    // them. The value is removed before it is checked, so one that throws is used up too.
    Value v = values_.front();
    values_.pop_front();
    const int i = static_cast<int>(v.v);
    // For the range [1, 4) a scripted 3 passes and a 4 throws, as does any value added with
    // thenReal().
    if (v.real || i < lo || i >= hi)
        throw std::logic_error("scripted draw " + std::to_string(v.v) + " does not fit the range [" +
                               std::to_string(lo) + ", " + std::to_string(hi) + ")");
    out = i;
    return true;
}

bool CardDraws::Script::takeReal(double& out) {
    if (values_.empty()) return false;
    Value v = values_.front();
    values_.pop_front();
    if (!v.real || v.v < 0 || v.v >= 1)
        throw std::logic_error("scripted real draw " + std::to_string(v.v) + " does not fit [0, 1)");
    out = v.v;
    return true;
}

}  // namespace server
