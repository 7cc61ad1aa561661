/*
 * Loads the built plug-in through the host classes and checks what it says about itself before any
 * audio is rendered. One test loads it by bundle and by library path; the others open a stereo
 * session and question its instance. The full description is compared with a stored text, while
 * parameter types, step counts and the meter's display text are asked for through the AAX
 * parameter interface. Each test opens its own plug-in or session, so none depends on another.
 */
#include <gtest/gtest.h>

#include "DeliverableSupport.h"
#include "GoldenText.h"
#include "KRVHostParameterText.h"
#include "KRVHostSession.h"
#include "QuillonHXEffect.h"

TEST(DeliverableDescribesItself, TheBundleAndItsLibraryBothLoad) {
  for (const std::string& path : {hxBundle(), hxLibrary()}) {
    std::string error;
    auto plugin = KRVHostPlugin::load(path, &error);
    ASSERT_NE(plugin, nullptr) << path << ": " << error;
    EXPECT_EQ(plugin->registerPlugin(), AAX_SUCCESS) << path;
  }
  std::string error;
  EXPECT_EQ(KRVHostPlugin::load("/nonexistent/KRV none.aaxplugin", &error), nullptr);
  EXPECT_NE(error.find("cannot find"), std::string::npos) << error;
}

TEST(DeliverableDescribesItself, TheDescriptionMatchesItsGoldenText) {
  std::string error;
  auto session = KRVHostSession::open(hxBundle(), false, &error);
  ASSERT_NE(session, nullptr) << error;
  // What "krvhost describe --verbose" prints.
  std::string text = krvHostDescribeText(*session, true);
  // The engine's size is the engine's business; the golden text names it.
  const std::string engineSize = "private data, " + std::to_string(sizeof(QuillonHXEffect)) + " bytes";
  // The search restarts from the beginning after each replacement. It ends because the new text
  // has no digits where the size stood and so cannot match again.
  for (size_t at = text.find(engineSize); at != std::string::npos; at = text.find(engineSize))
    text.replace(at, engineSize.size(), "private data, sizeof(QuillonHXEffect) bytes");
  EXPECT_EQ(text, readGolden("tests/host/golden/quillonHX-description.txt", text));
  // Describing the plug-in must not have raised an assertion in the host services either.
  EXPECT_TRUE(session->plugin().services().asserts.empty());
}

TEST(DeliverableDescribesItself, FifteenParametersWithTheirSteps) {
  std::string error;
  auto session = KRVHostSession::open(hxBundle(), false, &error);
  ASSERT_NE(session, nullptr) << error;
  KRVHostInstance& instance = session->instance();
  ASSERT_EQ(instance.parameterIds().size(), 15u);
  struct Case {
    int32_t slot;
    AAX_EParameterType type;
    int32_t steps;
  };
  const Case cases[] = {
      {0, AAX_eParameterType_Continuous, 0},   {3, AAX_eParameterType_Continuous, 0},
      {4, AAX_eParameterType_Discrete, 2},     {7, AAX_eParameterType_Continuous, 0},
      {8, AAX_eParameterType_Continuous, 100}, {9, AAX_eParameterType_Continuous, 300},
      {10, AAX_eParameterType_Discrete, 2},    {11, AAX_eParameterType_Continuous, 300},
      {12, AAX_eParameterType_Discrete, 2},    {13, AAX_eParameterType_Continuous, 300},
  };
  for (const Case& c : cases) {
    const std::string id = session->slotId(c.slot);
    // Stops before an empty identifier is passed on as a parameter name, which would make the
    // answers below meaningless.
    ASSERT_FALSE(id.empty()) << c.slot;
    AAX_EParameterType type;
    // -1 is none of the expected counts (0, 2, 100, 300), so a call that leaves the output
    // untouched fails the comparison.
    int32_t steps = -1;
    instance.parameters()->GetParameterType(id.c_str(), &type);
    instance.parameters()->GetParameterNumberOfSteps(id.c_str(), &steps);
    EXPECT_EQ(type, c.type) << id;
    EXPECT_EQ(steps, c.steps) << id;
  }
  EXPECT_EQ(session->slotId(0), "0: Process");
  EXPECT_TRUE(session->slotId(14).empty()) << "slot 14 is no host parameter";
}

TEST(DeliverableDescribesItself, TheMeterSlotsTextCarriesItsUnit) {
  std::string error;
  auto session = KRVHostSession::open(hxBundle(), false, &error);
  ASSERT_NE(session, nullptr) << error;
  // The meter slot is not published, but the host may still ask for its text.
  AAX_CString text;
  ASSERT_EQ(session->instance().parameters()->GetParameterStringFromValue("17: Gain Reduction Meter", 0.5, &text, -1),
            AAX_SUCCESS)
      << "slot 17's identifier";
  const std::string shown = text.Get();
  // With fewer than four characters, size() - 4 would wrap round and substr would throw instead of
  // reporting a failed check.
  ASSERT_GE(shown.size(), 4u);
  EXPECT_EQ(shown.substr(shown.size() - 4), " dB ");
}
