/*
 * Checks that saved state arrives intact by three routes: a chunk passed between two sessions in
 * this process, a file passed between separate krvhost runs, and a controls chunk with one value
 * overwritten by a NaN. The session tests read values from the instance, while the process test
 * recovers them from the printed text through slotLines.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "KRVHostSession.h"
#include "KrvhostProcess.h"

namespace {

// Runs krvhost and answers its exit code and what it printed.
int runTool(const std::string& arguments, std::string* out) {
  // The leading :: selects the function from KrvhostProcess.h, which this overload's name would
  // otherwise hide. Output is appended, so one string can collect several runs.
  const ToolRun run = ::runTool(arguments);
  *out += run.out;
  return run.code;
}

std::map<int, double> slotLines(const std::string& text) {
  std::map<int, double> values;
  std::istringstream lines(text);
  std::string line;
  // A line counts only if both numbers are read; %*s skips the name without being counted. For
  // example, "2 NAME 0.75" sets values[2] to 0.75. Other lines are ignored, and a repeated slot
  // keeps its last value.
  while (std::getline(lines, line)) {
    int slot;
    double value;
    // "  SLOT  NAME  VALUE  "TEXT""
    if (std::sscanf(line.c_str(), "%d %*s %lf", &slot, &value) == 2) values[slot] = value;
  }
  return values;
}

}  // namespace

TEST(StateTravelsBetweenInstances, TheAllChunkIs1905BytesAndRestoresEveryStoredValue) {
  std::string error;
  auto source = KRVHostSession::open(hxBundle(), false, &error);
  ASSERT_NE(source, nullptr) << error;
  ASSERT_TRUE(source->selectPreset(4, &error));
  // Gives slots 2, 8 and 13 the values 0.1, 0.4 and 0.65 on top of the preset.
  for (int32_t slot : {2, 8, 13}) ASSERT_TRUE(source->setSlot(slot, 0.1 * slot / 2, &error)) << error;
  std::vector<uint8_t> all;
  ASSERT_EQ(source->instance().saveChunk(AAX_FourCC("All "), &all), AAX_SUCCESS);
  EXPECT_EQ(all.size(), 1905u);
  EXPECT_EQ(std::string(all.begin() + 4, all.begin() + 8), "HQPK");

  auto target = KRVHostSession::open(hxBundle(), false, &error);
  ASSERT_NE(target, nullptr) << error;
  ASSERT_EQ(target->instance().restoreChunk(AAX_FourCC("All "), all), AAX_SUCCESS);
  for (int32_t slot = 0; slot < 14; ++slot) {
    const std::string id = source->slotId(slot);
    EXPECT_EQ(float(target->instance().value(id)), float(source->instance().value(id))) << id;
  }
}

TEST(StateTravelsBetweenInstances, AStateSavedByOneProcessRestoresInAnother) {
  const std::string chunk = ::testing::TempDir() + "krv-state-" + std::to_string(getpid()) + ".chunk";
  std::string out;
  ASSERT_EQ(runTool("state save " + q(hxBundle()) + " " + q(chunk) + " --preset 6 --param 2=0.75 --param 9=0.4", &out),
            0);
  // Opening at the end makes tellg the file's size; if the file is missing it answers -1 and the
  // check fails.
  std::ifstream file(chunk, std::ios::binary | std::ios::ate);
  EXPECT_EQ(int(file.tellg()), 1905);

  std::string loaded;
  ASSERT_EQ(runTool("state load " + q(hxBundle()) + " " + q(chunk), &loaded), 0);
  const std::map<int, double> values = slotLines(loaded);
  EXPECT_EQ(values.size(), 14u);
  EXPECT_NEAR(values.at(2), 0.75, 1e-6);
  EXPECT_NEAR(values.at(9), 0.4, 1e-6);

  // The preset's other values came along: a fresh process without the state differs.
  std::string fresh;
  const std::string blank = ::testing::TempDir() + "krv-blank-" + std::to_string(getpid()) + ".chunk";
  ASSERT_EQ(runTool("state save " + q(hxBundle()) + " " + q(blank), &fresh), 0);
  ASSERT_EQ(runTool("state load " + q(hxBundle()) + " " + q(blank), &fresh), 0);
  EXPECT_NE(slotLines(fresh), values);
}

TEST(StateTravelsBetweenInstances, AControlsChunkValueThatIsNoNumberLeavesTheParameterAsItWas) {
  std::string error;
  auto session = KRVHostSession::open(hxBundle(), false, &error);
  ASSERT_NE(session, nullptr) << error;
  KRVHostInstance& instance = session->instance();
  const std::string id = session->slotId(8);
  ASSERT_TRUE(session->setSlot(8, 0.7, &error)) << error;
  std::vector<uint8_t> controls;
  ASSERT_EQ(instance.saveChunk(AAX_FourCC("elck"), &controls), AAX_SUCCESS);
  // Per parameter: a length byte, the identifier, a little-endian double.
  size_t at = 0;
  // Each step skips a whole entry: with a 5-character identifier that is 1 + 5 + 8 = 14 bytes.
  while (at < controls.size() && std::string(controls.begin() + at + 1, controls.begin() + at + 1 + controls[at]) != id)
    at += 1 + controls[at] + 8;
  // A search without a match ends at or past the end, and the memcpy below would then write
  // outside the buffer.
  ASSERT_LT(at, controls.size()) << id;
  const double nan = std::nan("");
  std::memcpy(controls.data() + at + 1 + id.size(), &nan, sizeof nan);

  // The restore still reports success: the NaN is passed over for that parameter and does not make
  // the chunk fail.
  ASSERT_EQ(instance.restoreChunk(AAX_FourCC("elck"), controls), AAX_SUCCESS);
  EXPECT_FLOAT_EQ(float(instance.value(id)), 0.7f);
  AAX_CString text;
  instance.parameters()->GetParameterStringFromValue(id.c_str(), instance.value(id), &text, -1);
  EXPECT_STREQ(text.Get(), "7.00");
  // The state saved next carries the same value.
  std::vector<uint8_t> all;
  ASSERT_EQ(instance.saveChunk(AAX_FourCC("All "), &all), AAX_SUCCESS);
  auto other = KRVHostSession::open(hxBundle(), false, &error);
  ASSERT_NE(other, nullptr) << error;
  ASSERT_EQ(other->instance().restoreChunk(AAX_FourCC("All "), all), AAX_SUCCESS);
  EXPECT_EQ(float(other->instance().value(id)), float(instance.value(id)));
}
