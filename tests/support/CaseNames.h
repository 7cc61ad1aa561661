// Names of parameterised cases from their own label: the text their PrintTo
// writes, cut to letters, digits and underscores. So CTest lists a case as
// ".../slot_0_at_0_74" and keeps the name from one build to the next.
//
//   INSTANTIATE_TEST_SUITE_P(Slots, DisplayText, testing::ValuesIn(kCases), CaseNames());
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

// "low-pass DC" -> "low_pass_DC", "-0.5" -> "minus0_5".
inline std::string caseName(const std::string& label) {
  std::string name;
  for (size_t i = 0; i < label.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(label[i]);
    const bool signOfNumber = c == '-' && i + 1 < label.size() &&
                              (std::isdigit(static_cast<unsigned char>(label[i + 1])) || label[i + 1] == '.');
    if (std::isalnum(c))
      name += static_cast<char>(c);
    else if (signOfNumber)
      name += "minus";
    else if (!name.empty() && name.back() != '_')
      name += '_';
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name;
}

struct CaseNames {
  template <typename T>
  std::string operator()(const testing::TestParamInfo<T>& info) const {
    return caseName(testing::PrintToString(info.param));
  }
};
