/*
 * Hands out integer ids from a mutex-guarded, sorted list of free ones. acquire takes the entry at
 * a random index, release puts an id back in its place, and a lease remembers what it drew so that
 * it can return everything at once.
 */
#include "server/IdPool.h"

#include <algorithm>
#include <string>

namespace server {

IdPool::IdPool(int lo, int hi) : lo_(lo), hi_(hi) {
    for (int i = lo; i <= hi; ++i) free_.push_back(i);
}

int IdPool::acquire(engine::Random& r) {
    std::lock_guard<std::mutex> lk(m_);
    if (free_.empty())
        throw IdRangeExhausted("no free id left between " + std::to_string(lo_) + " and " +
                               std::to_string(hi_));
    size_t at = static_cast<size_t>(r.Next(static_cast<int>(free_.size())));
    int id = free_[at];
    free_.erase(free_.begin() + static_cast<long>(at));
    return id;
}

void IdPool::release(int id) {
    // lo_ and hi_ do not change after construction, so they are read without the lock.
    if (id < lo_ || id > hi_) return;
    std::lock_guard<std::mutex> lk(m_);
    auto it = std::lower_bound(free_.begin(), free_.end(), id);
    // An id that is already free is not inserted again, so releasing twice cannot hand it to two
    // holders.
    if (it == free_.end() || *it != id) free_.insert(it, id);
}

int IdPool::freeCount() const {
    std::lock_guard<std::mutex> lk(m_);
    return static_cast<int>(free_.size());
}

bool IdPool::isTaken(int id) const {
    std::lock_guard<std::mutex> lk(m_);
    return id >= lo_ && id <= hi_ && !std::binary_search(free_.begin(), free_.end(), id);
}

IdPool& IdPool::cards() {
    // Never deleted, so a lease destroyed late in process exit still finds its pool.
    static IdPool* p = new IdPool(100, 999);
    return *p;
}

IdPool& IdPool::buffs() {
    static IdPool* p = new IdPool(1000, 9998);
    return *p;
}

int IdLease::acquire(engine::Random& r) {
    int id = pool_->acquire(r);
    std::lock_guard<std::mutex> lk(m_);
    ids_.push_back(id);
    return id;
}

void IdLease::releaseAll() {
    // The ids are swapped out first, so a second call returns nothing twice and the two locks are
    // never held together.
    std::vector<int> ids;
    {
        std::lock_guard<std::mutex> lk(m_);
        ids.swap(ids_);
    }
    for (int id : ids) pool_->release(id);
}

size_t IdLease::size() const {
    std::lock_guard<std::mutex> lk(m_);
    return ids_.size();
}

}  // namespace server
