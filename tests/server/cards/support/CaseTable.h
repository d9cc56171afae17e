#pragma once
// Tables of cases on the card fixture: one parameterised suite per behaviour family, one row per case.
//
//   const cardtest::Case kHeals[] = {
//       {"PriestHealsADamagedAlly", [](CardMatch& t) { ... EXPECT_...; }},
//   };
//   CARD_CASES(Heals, kHeals);

#include <functional>
#include <string>

#include "CardMatch.h"

namespace cardtest {

struct Case {
    const char* name;
    std::function<void(CardMatch&)> body;
};

// gtest prints a case by its name (in failures), not as bytes.
inline void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

inline std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

}  // namespace cardtest

#define CARD_CASES(Family, table)                                                                           \
    class Family : public ::cardtest::CardMatch, public ::testing::WithParamInterface<::cardtest::Case> {}; \
    TEST_P(Family, Case) {                                                                                  \
        GetParam().body(*this);                                                                             \
    }                                                                                                       \
    INSTANTIATE_TEST_SUITE_P(Cards, Family, ::testing::ValuesIn(table), ::cardtest::caseName)
