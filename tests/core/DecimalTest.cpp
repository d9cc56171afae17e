// The one strict reader of whole numbers: what it takes and what it refuses, at the ends of a range.

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "core/Decimal.h"

namespace {

// One row of the table. Both ends of the range are inclusive, and nullopt in expected means the
// text is refused.
struct DecimalCase {
    const char* name;
    std::string text;
    int min, max;
    std::optional<int> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DecimalCase. Failure messages then show the row's name instead of the raw bytes of the struct.
void PrintTo(const DecimalCase& c, std::ostream* os) {
    *os << c.name;
}

class Decimal : public ::testing::TestWithParam<DecimalCase> {};

// Comparing whole optionals keeps a refusal apart from a zero: "-0" must give a present 0, while
// "-" must give nullopt.
TEST_P(Decimal, TakesDigitsWithAnOptionalMinusAndNothingElse) {
    const auto& c = GetParam();
    EXPECT_EQ(parseDecimal(c.text, c.min, c.max), c.expected) << '"' << c.text << '"';
}

// With the full int range, a row is refused for its text or for overflow, not for a narrower
// limit.
constexpr int kMin = INT_MIN, kMax = INT_MAX;

// The rows come in pairs around each limit: 65535 is taken and 65536 refused for the range 1 to
// 65535, and 2147483647 is taken while 2147483648 must be refused rather than wrap. The last
// argument turns the name field into the test name, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, Decimal,
    ::testing::Values(DecimalCase{"Empty", "", kMin, kMax, std::nullopt},
                      DecimalCase{"MinusAlone", "-", kMin, kMax, std::nullopt},
                      DecimalCase{"LeadingSpace", " 5", kMin, kMax, std::nullopt},
                      DecimalCase{"TrailingSpace", "5 ", kMin, kMax, std::nullopt},
                      DecimalCase{"Plus", "+5", kMin, kMax, std::nullopt},
                      DecimalCase{"TrailingLetter", "5a", kMin, kMax, std::nullopt},
                      DecimalCase{"Fraction", "5.0", kMin, kMax, std::nullopt},
                      DecimalCase{"Hexadecimal", "0x10", kMin, kMax, std::nullopt},
                      DecimalCase{"FullWidthDigit", "５", kMin, kMax, std::nullopt},
                      DecimalCase{"Negative", "-12", kMin, kMax, -12},
                      DecimalCase{"MinusZero", "-0", kMin, kMax, 0},
                      DecimalCase{"LeadingZeros", "007", kMin, kMax, 7},
                      DecimalCase{"LowestInt", "-2147483648", kMin, kMax, kMin},
                      DecimalCase{"HighestInt", "2147483647", kMin, kMax, kMax},
                      DecimalCase{"OnePastHighestInt", "2147483648", kMin, kMax, std::nullopt},
                      DecimalCase{"OnePastLowestInt", "-2147483649", kMin, kMax, std::nullopt},
                      DecimalCase{"TwentyDigits", "12345678901234567890", kMin, kMax, std::nullopt},
                      DecimalCase{"RangeLowEnd", "1", 1, 65535, 1},
                      DecimalCase{"RangeHighEnd", "65535", 1, 65535, 65535},
                      DecimalCase{"BelowTheRange", "0", 1, 65535, std::nullopt},
                      DecimalCase{"AboveTheRange", "65536", 1, 65535, std::nullopt},
                      DecimalCase{"NegativeRangeEnd", "-100", -100, 100, -100},
                      DecimalCase{"PastNegativeRangeEnd", "-101", -100, 100, std::nullopt}),
    [](const ::testing::TestParamInfo<DecimalCase>& i) { return std::string(i.param.name); });

}  // namespace
