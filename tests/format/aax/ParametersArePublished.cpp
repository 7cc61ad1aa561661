/*
 * Checks what a host can ask about the parameters: their order and identifiers, type, steps,
 * default, name and display text. Lookups go by identifier, and the host bit of a slot decides
 * whether it is listed after the master bypass. The last test closes the loop by rendering once
 * and comparing the engine's values with the ones the host sees.
 */
#include <cstring>

#include "KRVParameterTables.h"
#include "KRVProductHooks.h"
#include "TestEditionHost.h"

using ParametersArePublished = TestEditionHost;

TEST_F(ParametersArePublished, BypassFirstThenEveryHostKindSlotWithItsStepsAndDefault) {
  auto instance = makeInstance();
  const std::vector<std::string> ids = instance->parameterIds();
  // Test edition: slots 0..5 carry the host bit.
  ASSERT_EQ(ids.size(), 7u);
  EXPECT_EQ(ids[0], "MasterBypassID");
  // The bypass takes position 0, so slot i is found at position i + 1, for example slot 5 at
  // ids[6].
  for (int i = 0; i < 6; ++i) EXPECT_EQ(ids[size_t(i) + 1], gParameterIds[i]);

  AAX_IEffectParameters& p = *instance->parameters();
  struct Case {
    const char* id;
    AAX_EParameterType type;
    int32_t steps;
    double defaultValue;
  };
  const Case cases[] = {
      {"MasterBypassID", AAX_eParameterType_Discrete, 2, 0.0},
      {gParameterIds[0], AAX_eParameterType_Continuous, 0, double(0.1f)},  // factory preset 0
      {gParameterIds[2], AAX_eParameterType_Discrete, 2, double(0.12f)},   // a switch: fine = coarse = 1
      {gParameterIds[5], AAX_eParameterType_Continuous, 0, 0.5},           // not stored: the slot default
  };
  for (const Case& c : cases) {
    AAX_EParameterType type;
    // Starting values that no case expects. The results of the next three getters are not checked,
    // so a getter that wrote nothing shows up in the comparisons below.
    int32_t steps = -1;
    double def = -1.0;
    AAX_CString name;
    ASSERT_EQ(p.GetParameterType(c.id, &type), AAX_SUCCESS) << c.id;
    p.GetParameterNumberOfSteps(c.id, &steps);
    p.GetParameterDefaultNormalizedValue(c.id, &def);
    p.GetParameterName(c.id, &name);
    EXPECT_EQ(type, c.type) << c.id;
    EXPECT_EQ(steps, c.steps) << c.id;
    EXPECT_DOUBLE_EQ(def, c.defaultValue) << c.id;
    // Host slots use their identifier as the name; only the bypass has a separate one.
    EXPECT_STREQ(name.Get(), std::strcmp(c.id, "MasterBypassID") == 0 ? "Master Bypass" : c.id);
  }
}

TEST_F(ParametersArePublished, DisplayTextsComeFromTheHookWithTheMeterUnitAndTheLengthLimit) {
  auto instance = makeInstance();
  AAX_IEffectParameters& p = *instance->parameters();
  struct Case {
    int32_t slot;
    double value;
    int32_t maxLength;
    const char* text;
  };
  // A limit of -1 means no limit. Otherwise the finished text, unit included, is cut to that many
  // characters: "0.50 dB " with a limit of 3 becomes "0.5", and with 0 it becomes empty.
  const Case cases[] = {
      {1, 0.25, -1, "0.25"},
      {kKRVMeterSlot, 0.5, -1, "0.50 dB "},
      {kKRVMeterSlot, 0.5, 3, "0.5"},
      {kKRVMeterSlot, 0.5, 0, ""},
      // The hook writes nothing for this value: the text must be empty, not stale.
      {1, 1e12, -1, ""},
      {kKRVMeterSlot, 1e12, -1, " dB "},
  };
  for (const Case& c : cases) {
    // Prefilled, so that a call which succeeds without writing the text is caught.
    AAX_CString text("stale");
    ASSERT_EQ(p.GetParameterStringFromValue(gParameterIds[c.slot], c.value, &text, c.maxLength), AAX_SUCCESS);
    EXPECT_STREQ(text.Get(), c.text) << "slot " << c.slot << " value " << c.value;
  }
}

TEST_F(ParametersArePublished, TheBypassAndUnknownIdentifiersHaveNoSlotText) {
  auto instance = makeInstance();
  AAX_CString text;
  EXPECT_EQ(instance->parameters()->GetParameterStringFromValue("MasterBypassID", 1.0, &text, -1),
            AAX_ERROR_INVALID_PARAMETER_ID);
  EXPECT_EQ(instance->parameters()->GetParameterStringFromValue("3: Delt", 0.5, &text, -1),
            AAX_ERROR_INVALID_PARAMETER_ID);
  EXPECT_EQ(TestParameters::findParameterIndex(gParameterIds[4]), 4);
  // A null identifier is accepted and answered like an unknown one, with -1.
  EXPECT_EQ(TestParameters::findParameterIndex(nullptr), -1);
}

TEST_F(ParametersArePublished, EveryPublishedValueIsPostedToItsPortBeforeTheFirstRender) {
  auto instance = makeInstance();
  renderSilence(*instance);
  TestEditionEngine& engine = engineOf(*instance);
  // Compared as floats because the values travel to the engine through float ports; a default such
  // as 0.5 survives that exactly, others are rounded.
  for (int32_t i = 0; i < kKRVHostParameterCount; ++i)
    EXPECT_FLOAT_EQ(float(engine.lastParameter(i)), float(instance->value(gParameterIds[i]))) << "slot " << i;
}
