/*
 * Keeps a card record's values and tells listeners when a shown one changes. Those setters store
 * first and then call changed(), so a listener already reads the new value. The mutex guards the
 * listener list only, not the values.
 */
#include "data/MinorData.h"

#include <algorithm>

namespace {
const std::shared_ptr<const MinorData::Listener>& doNothing() {
    // Allocated once and never freed, so records destroyed during program exit can still hold it.
    static const auto* f =
        new std::shared_ptr<const MinorData::Listener>(std::make_shared<MinorData::Listener>([] {}));
    return *f;
}
}  // namespace

MinorData::MinorData() {
    // Token 0 marks this entry; nextToken_ starts at 1, so a fresh record counts one listener.
    a.emplace_back(0, doNothing());
}

MinorData::~MinorData() {
    std::lock_guard<std::mutex> lk(listenersMutex_);
    a.clear();
}

void MinorData::changed() {
    std::vector<std::shared_ptr<const Listener>> copy;
    {
        // Listeners run on a copy after unlocking, because one that adds or removes a trigger
        // would otherwise lock this mutex twice. One removed meanwhile still runs this round.
        std::lock_guard<std::mutex> lk(listenersMutex_);
        copy.reserve(a.size());
        for (auto& p : a) copy.push_back(p.second);
    }
    for (auto& f : copy) (*f)();
}

void MinorData::setDisplay(std::string v) {
    Display_ = std::move(v);
    changed();
}
void MinorData::setPower(int v) {
    Power_ = v;
    changed();
}
void MinorData::setHealth(int v) {
    Health_ = v;
    changed();
}
void MinorData::setCooldown(int v) {
    Cooldown_ = v;
    changed();
}
void MinorData::setDescription(std::string v) {
    Description_ = std::move(v);
    changed();
}

int MinorData::AddValueChangeTrigger(Listener action) {
    std::lock_guard<std::mutex> lk(listenersMutex_);
    int token = nextToken_++;
    a.emplace_back(token, std::make_shared<const Listener>(std::move(action)));
    return token;
}

void MinorData::RemoveValueChangeTrigger(int token) {
    std::lock_guard<std::mutex> lk(listenersMutex_);
    // Token 0 or an unknown token removes nothing.
    a.erase(std::remove_if(a.begin(), a.end(), [&](auto& p) { return p.first == token && token != 0; }),
            a.end());
}

size_t MinorData::listenerCount() const {
    std::lock_guard<std::mutex> lk(listenersMutex_);
    return a.size();
}

std::shared_ptr<MinorData> MinorData::clone() const {
    auto m = std::make_shared<MinorData>();
    m->setChessID(ChessID_);
    m->setName(Name_);
    m->setDisplay(Display_);
    m->setPower(Power_);
    m->setHealth(Health_);
    m->setCooldown(Cooldown_);
    m->setDescription(Description_);
    m->setLevel(Level_);
    m->setInGroup(InGroup_);
    m->setSource(Source_);
    m->setSkillType(SkillType_);
    m->setStory(Story_);
    m->setRare(Rare_);
    return m;
}

// Level 1, InGroup 5 sorts after Level 1, InGroup 4, whatever the names.
int MinorData::CompareTo(const MinorData& o) const {
    if (Level_ != o.Level_) return Level_ < o.Level_ ? -1 : 1;
    if (InGroup_ != o.InGroup_) return InGroup_ < o.InGroup_ ? -1 : 1;
    return Name_.compare(o.Name_) < 0 ? -1 : (Name_ == o.Name_ ? 0 : 1);
}

void sortMinors(std::vector<MinorDataPtr>& list) {
    // Entries must not be null; equal cards keep their order.
    std::stable_sort(list.begin(), list.end(),
                     [](const MinorDataPtr& x, const MinorDataPtr& y) { return *x < *y; });
}
