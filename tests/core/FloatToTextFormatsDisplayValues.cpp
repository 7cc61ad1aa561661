/*
 * Pins down how floatToText rounds, shortens and refuses values. Each test fills the buffer with a
 * known pattern first, so that missing, extra or unwanted writes show up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "KRVFloatToText.h"

namespace {

struct Case {
  float value;
  const char* text;
};

// The filler shows up in the result if the terminator is missing, and the zero in the last byte
// keeps the string bounded even then.
std::string format(float value) {
  char text[16];
  std::memset(text, '#', sizeof text);
  text[15] = '\0';
  floatToText(value, text);
  return text;
}

}  // namespace

// Two decimals are shown while eight characters suffice; beyond that the end is cut, and a minus
// counts too: 123456 keeps one decimal, -123456 only the point.
TEST(FloatToText, FormatsTheDocumentedCases) {
  const Case cases[] = {
      {0.0f, "0.00"},       {1.25f, "1.25"},        {0.005f, "0.01"},        {-1.5f, "-1.50"},
      {123.456f, "123.46"}, {-0.001f, "-0.00"},     {2.675f, "2.68"},        {0.004f, "0.00"},
      {2.999f, "3.00"},     {12345.0f, "12345.00"}, {123456.0f, "123456.0"}, {1234567.0f, "1234567."},
      {-12.5f, "-12.50"},   {0.5f, "0.50"},         {99.99f, "99.99"},       {-123456.0f, "-123456."},
  };
  for (const Case& c : cases) EXPECT_EQ(format(c.value), c.text) << "value " << c.value;
}

// 100000000 and -10000000 would each need nine characters.
TEST(FloatToText, RefusesWhatItCannotShow) {
  const float refused[] = {100000000.0f, -10000000.0f, std::numeric_limits<float>::quiet_NaN(),
                           std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
  for (float v : refused) {
    char text[16] = "untouched";
    floatToText(v, text);
    EXPECT_STREQ(text, "untouched") << v;
  }
}

TEST(FloatToText, NeverWritesMoreThanEightCharacters) {
  const float values[] = {99999992.0f, 12345678.0f, -9999999.0f, -1234567.0f, 9999999.5f,
                          -999999.99f, 0.0001f,     1e-30f,      -1e-30f,     5555555.5f};
  for (float v : values) {
    char text[32];
    std::memset(text, 'x', sizeof text);
    floatToText(v, text);
    // Searching nine bytes allows eight characters plus the terminator; the tenth byte must keep
    // its filler.
    const void* nul = std::memchr(text, '\0', 9);
    ASSERT_NE(nul, nullptr) << v;
    EXPECT_LE(std::strlen(text), 8u) << v;
    EXPECT_EQ(text[9], 'x') << v;
  }
}

TEST(FloatToText, ShowsLargeMagnitudesAsWholeNumbers) {
  EXPECT_EQ(format(12345678.0f), "12345678");
  EXPECT_EQ(format(-1234567.0f), "-1234567");
}
