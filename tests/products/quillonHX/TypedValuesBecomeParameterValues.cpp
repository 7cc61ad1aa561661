// What a user types into a value field under an edit knob, read as a number
// and then as the parameter value that knob sends.
#include <gtest/gtest.h>

#include <string>

#include "ParseNumberText.h"
#include "QuillonHXTextToValue.h"

namespace {

struct NumberCase {
  const char* text;
  double number;
};

TEST(ParseNumberText, ReadsSignDigitsAndOneMark) {
  const NumberCase cases[] = {
      {"1.05", 1.05},
      {"1,5", 1.5},
      {"-0.25", -0.25},
      {".5", 0.5},
      {"12", 12.0},
      {"1.50", 1.5},
      {"0.007", 0.007},
      {"2k", 2000.0},
      {"2k5", 2500.0},
      {"2k05", 2050.0},
      {"1k2345", 1234.0},
      {"-3k2", -3200.0},
      {"5 dB", 5.0},
      {"1.2.3", 1.2},
      {"+6", 0.0},
      {" 6", 0.0},
      {"-", 0.0},
      {"", 0.0},
      {"dB", 0.0},
      {"k5", 500.0},
      // A run of ten or more digits: the whole part saturates, the fraction
      // keeps its first nine digits.
      {"12345678901", 2147483647.0},
      {"99999999999k", 2147483647000.0},
      {"1.12345678901", 1.123456789},
      {"0.000000000000", 0.0},
  };
  for (const NumberCase& c : cases) EXPECT_DOUBLE_EQ(parseNumberText(c.text), c.number) << '"' << c.text << '"';
}

TEST(ParseNumberText, LooksAtTheFirst32CharactersOnly) {
  const std::string inside = "0." + std::string(29, '0') + "9";  // the 9 is character 32
  EXPECT_GT(parseNumberText(inside.c_str()), 0.0);
  const std::string padded = "0." + std::string(30, '0') + "9";  // the 9 is character 33
  EXPECT_EQ(parseNumberText(padded.c_str()), 0.0);
  EXPECT_EQ(parseNumberText(nullptr), 0.0);
}

constexpr int kRatio = 7, kCompression = 8, kMakeup = 9, kDry = 11, kWet = 13;

// The sent value is single precision.
double sent(double v) { return double(float(v)); }

struct EntryCase {
  int parameter;
  const char* text;
  double value;
};

TEST(QuillonHXTextToValue, ConvertsByEachParametersUnits) {
  const EntryCase cases[] = {
      // Ratio: the step a number falls in; 1.4 and 1.7 land on either side of
      // their thresholds once held in single precision.
      {kRatio, "1", 0.0},
      {kRatio, "1.15", 0.0},
      {kRatio, "1.2", 0.125},
      {kRatio, "1.4", 0.25},
      {kRatio, "1.5", 0.375},
      {kRatio, "1.7", 0.5},
      {kRatio, "3", 0.625},
      {kRatio, "3.5", 0.75},
      {kRatio, "6", 0.875},
      {kRatio, "8", 1.0},
      {kRatio, "2:1", 0.5},
      {kRatio, "", 0.0},
      // Compression: tenths of the 0..10 scale on a 1/200 grid.
      {kCompression, "4.5", 0.45},
      {kCompression, "4.53", 0.455},
      {kCompression, "10", 1.0},
      {kCompression, "300000000", 1.0},
      {kCompression, "2k05", 1.0},
      {kCompression, "-3", 0.0},
      {kCompression, "", 0.0},
      // Make-up: dB / 30 on a 0.1 dB grid.
      {kMakeup, "6", 0.2},
      {kMakeup, "5 dB", 50 / 300.0},
      {kMakeup, "1,5", 15 / 300.0},
      {kMakeup, "31", 1.0},
      {kMakeup, "12345678901", 1.0},
      {kMakeup, "-1", 0.0},
      {kMakeup, "", 0.0},
      // Dry and Wet: (dB + 24) / 30; the plus sign ends the number.
      {kWet, "0", 0.8},
      {kWet, "+6", 0.8},
      {kWet, "6", 1.0},
      {kWet, "-24", 0.0},
      {kWet, "-1k2345", 0.0},
      {kWet, "", 0.8},
      {kDry, "-6.5", 175 / 300.0},
      {kDry, "1k2345", 1.0},
      {kDry, "", 0.8},
  };
  for (const EntryCase& c : cases) {
    double value = -1.0;
    ASSERT_TRUE(quillonHXTextToValue(c.parameter, c.text, &value)) << c.parameter << " \"" << c.text << '"';
    EXPECT_EQ(value, sent(c.value)) << c.parameter << " \"" << c.text << '"';
  }
}

TEST(QuillonHXTextToValue, RefusesParametersWithoutTypedEntry) {
  for (int parameter : {-1, 0, 1, 6, 10, 12, 14, 17, 56}) {
    double value = 0.25;
    EXPECT_FALSE(quillonHXTextToValue(parameter, "1", &value)) << parameter;
    EXPECT_EQ(value, 0.25);
  }
  EXPECT_FALSE(quillonHXTextToValue(kRatio, "1", nullptr));
}

}  // namespace
