/*
 * Registers the plug-in with a host that fails one chosen call or hands out one null object, and
 * checks what the description makes of it. Each table row pairs a failure plan with the expected
 * result, assert records and trace. Some failures end the registration with an error, some only
 * leave assert records, and some go unnoticed.
 */
#include "KRVHostPlugin.h"
#include "TestEditionHost.h"

namespace {

struct FailureCase {
  const char* what;
  KRVHostFailurePlan plan;
  AAX_Result result;
  std::vector<std::string> conditions;  // the assert records, in order
  bool traced;
};

// The result -7 is easy to recognise: the row where AddEffect is refused expects that same number
// back, so the host's error is passed on unchanged.
KRVHostFailurePlan failing(const char* call) {
  KRVHostFailurePlan plan;
  plan.failingCall = call;
  plan.failingResult = -7;
  return plan;
}

// The records add up over both components, so a check made once per component appears twice, as
// with refused audio input. The rows that expect a trace are exactly those whose registration
// returns an error.
std::vector<FailureCase> failureCases() {
  KRVHostFailurePlan nullDescriptor;
  nullDescriptor.nullDescriptor = true;
  KRVHostFailurePlan nullComponent;
  nullComponent.nullComponentDescriptor = true;
  KRVHostFailurePlan nullMeterMap;
  nullMeterMap.nullMeterPropertyMapAt = 40;
  KRVHostFailurePlan nullProperties;
  nullProperties.nullComponentPropertyMap = true;
  const std::vector<std::string> none;
  return {
      {"no effect descriptor", nullDescriptor, AAX_ERROR_NULL_OBJECT, none, true},
      {"no component descriptor", nullComponent, AAX_ERROR_NULL_OBJECT, {"result == AAX_SUCCESS"}, true},
      {"no meter property map", nullMeterMap, AAX_ERROR_NULL_OBJECT, {"result == AAX_SUCCESS"}, true},
      {"no component property map", nullProperties, AAX_SUCCESS, {"properties", "properties"}, false},
      {"audio input refused", failing("AddAudioIn"), AAX_SUCCESS, {"err == AAX_SUCCESS", "err == AAX_SUCCESS"}, false},
      {"MIDI nodes refused",
       failing("AddMIDINode"),
       AAX_SUCCESS,
       {"err == 0", "err == 0", "err == 0", "err == 0"},
       false},
      {"every factory refused",
       failing("AddProcPtr"),
       AAX_SUCCESS,
       {"err == AAX_SUCCESS", "err == AAX_SUCCESS", "err == AAX_SUCCESS"},
       false},
      {"the effect refused", failing("AddEffect"), -7, {"result == AAX_SUCCESS"}, true},
      {"a component refused",
       failing("AddComponent"),
       AAX_SUCCESS,
       {"err == AAX_SUCCESS", "err == AAX_SUCCESS"},
       false},
      {"render procedure refused",
       failing("AddProcessProc_Native"),
       AAX_SUCCESS,
       {"err == AAX_SUCCESS", "err == AAX_SUCCESS"},
       false},
      // Per component only the bypass port is looked at, never the H host ports.
      {"data ports refused",
       failing("AddDataInPort"),
       AAX_SUCCESS,
       {"err == AAX_SUCCESS", "err == AAX_SUCCESS"},
       false},
      {"private data refused", failing("AddPrivateData"), AAX_SUCCESS,
       std::vector<std::string>(8, "err == AAX_SUCCESS"), false},
      // Results the description does not look at.
      {"name refused", failing("AddName"), AAX_SUCCESS, none, false},
      {"category refused", failing("AddCategory"), AAX_SUCCESS, none, false},
      {"page tables refused", failing("AddResourceInfo"), AAX_SUCCESS, none, false},
      {"meter description refused", failing("AddMeterDescription"), AAX_SUCCESS, none, false},
  };
}

}  // namespace

TEST(DescriptionFailuresAreReported, EachInjectedFailureGivesItsResultAndAssertRecords) {
  for (const FailureCase& c : failureCases()) {
    // Each row gets a new plug-in, so asserts and traces from one failure do not count towards the
    // next.
    auto plugin = KRVHostPlugin::fromEntryPoints(testEditionEntryPoints());
    EXPECT_EQ(plugin->registerPlugin(c.plan), c.result) << c.what;
    std::vector<std::string> conditions;
    for (const KRVHostAssert& a : plugin->services().asserts) {
      conditions.push_back(a.condition);
      EXPECT_EQ(a.file, "KRV_AAX_Describe") << c.what;
      EXPECT_GT(a.line, 0) << c.what;
    }
    EXPECT_EQ(conditions, c.conditions) << c.what;
    // Only the start of the first trace is compared, because the text after the colon may vary.
    // Checking for an empty list first keeps traces[0] valid.
    const bool traced = !plugin->services().traces.empty() &&
                        plugin->services().traces[0].rfind("AAXRegisterPlugin exception caught: ", 0) == 0;
    EXPECT_EQ(traced, c.traced) << c.what;
    // The package is named whatever the effect's fate.
    EXPECT_EQ(plugin->package().packageVersion, 2210u) << c.what;
    EXPECT_EQ(plugin->package().packageNames.size(), 3u) << c.what;
  }
}

// A null property map costs a component its properties and its render procedure, but the component
// is still registered with its fields.
TEST(DescriptionFailuresAreReported, AComponentWithoutPropertiesHasNoRenderProcedure) {
  KRVHostFailurePlan plan;
  plan.nullComponentPropertyMap = true;
  auto plugin = KRVHostPlugin::fromEntryPoints(testEditionEntryPoints());
  ASSERT_EQ(plugin->registerPlugin(plan), AAX_SUCCESS);
  ASSERT_EQ(plugin->effect()->components.size(), 2u);
  for (const KRVHostComponent& c : plugin->effect()->components) {
    EXPECT_FALSE(c.hasProcessProc);
    EXPECT_TRUE(c.properties.empty());
    // One field index is left undeclared on purpose, so the count is one below kKRVFieldCount here
    // too.
    EXPECT_EQ(int(c.fields.size()), kKRVFieldCount - 1);
  }
}
