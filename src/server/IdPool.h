#pragma once
// Process-wide pools of card ids (100..999) and buff ids (1000..9998). An id is drawn at random among
// the free ones, so the draw never loops; when none is left the draw fails. Ids are unique among live
// matches and given back when a match is released (IdLease).

#include <cstdint>
#include <mutex>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/Random.h"

namespace server {

class IdRangeExhausted : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class IdPool {
  public:
    IdPool(int lo, int hi);  // inclusive
    // A free id drawn with r (uniform among the free ids, in ascending order); throws when none is left.
    int acquire(engine::Random& r);
    void release(int id);
    int freeCount() const;
    bool isTaken(int id) const;

    static IdPool& cards();
    static IdPool& buffs();

  private:
    mutable std::mutex m_;
    int lo_, hi_;
    std::vector<int> free_;  // kept sorted
};

// The ids one match has drawn from a pool; gives them all back when released or destroyed.
class IdLease {
  public:
    explicit IdLease(IdPool& pool) : pool_(&pool) {}
    ~IdLease() { releaseAll(); }
    IdLease(const IdLease&) = delete;
    IdLease& operator=(const IdLease&) = delete;

    int acquire(engine::Random& r);
    void releaseAll();
    size_t size() const;

  private:
    IdPool* pool_;
    mutable std::mutex m_;
    std::vector<int> ids_;
};

}  // namespace server
