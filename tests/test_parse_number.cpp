// The one number reader: the whole text is the number, or nothing is read.

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/parse_number.h"

// An empty optional means refused. The limit is exact: 2147483647 is read and one more is not.
// Leading spaces and a plus sign are refused, though many readers accept them.
TEST(ParseNumber, IntegersTakeTheWholeTextInRange) {
  struct Case {
    const char* text;
    std::optional<int32_t> want;
  } cases[] = {
      {"0", 0},          {"-12", -12},       {"2147483647", 2147483647}, {"2147483648", std::nullopt},
      {"", std::nullopt}, {"12x", std::nullopt}, {" 12", std::nullopt},   {"+12", std::nullopt},
      {"1.5", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(plat::ParseNumber<int32_t>(c.text), c.want) << '"' << c.text << '"';
  EXPECT_EQ(plat::ParseNumber<long long>("1766540000"), 1766540000LL);
}

// The words nan and inf are refused, as is 1e999, which is too large for a double. The accepted
// values are exact in binary, so comparing with == is sound.
TEST(ParseNumber, FloatingPointIsFiniteAndWhole) {
  struct Case {
    const char* text;
    std::optional<double> want;
  } cases[] = {
      {"1.5", 1.5},  {"-0.25", -0.25},      {"3e2", 300.0},        {"1.50", 1.5},
      {"", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt}, {"1e999", std::nullopt},
      {"2s", std::nullopt}, {" 1", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(plat::ParseNumber<double>(c.text), c.want) << '"' << c.text << '"';
  // 1e39 fits a double, so the range checked is that of the requested type.
  EXPECT_EQ(plat::ParseNumber<float>("1e39"), std::nullopt);  // beyond float
}
