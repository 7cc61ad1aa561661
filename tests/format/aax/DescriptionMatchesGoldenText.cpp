/*
 * Compares the whole plug-in description, written out as text, with a golden file, and then checks
 * the relations and exported entry points that such a comparison does not explain. The fixture
 * supplies a plug-in that is already registered.
 */
#include "GoldenText.h"
#include "KRVHostDescriptionText.h"
#include "TestEditionHost.h"

using DescriptionMatchesGoldenText = TestEditionHost;

// Fields per component (with the undeclared hole), properties, the 67
// meters in tap order, the factories, the page tables and the package.
TEST_F(DescriptionMatchesGoldenText, TheTestEditionsDescription) {
  const std::string text = krvHostDescriptionText(plugin->package());
  const std::string golden = readGolden("tests/format/aax/golden/testedition-description.txt", text);
  // Stops here when the golden file is missing, so the failure names the cause and not a long text
  // difference.
  ASSERT_FALSE(golden.empty()) << "golden file missing";
  EXPECT_EQ(text, golden);
  EXPECT_TRUE(plugin->services().asserts.empty());
}

TEST_F(DescriptionMatchesGoldenText, BothComponentsDeclareTheSameFieldsAndShareTheAudioSuiteId) {
  const KRVHostEffect& effect = *plugin->effect();
  ASSERT_EQ(effect.components.size(), 2u);
  const KRVHostComponent& mono = effect.components[0];
  const KRVHostComponent& stereo = effect.components[1];
  ASSERT_EQ(mono.fields.size(), stereo.fields.size());
  EXPECT_EQ(int(mono.fields.size()), kKRVFieldCount - 1) << "one field index stays undeclared";
  // This is the index of the undeclared field, and looking it up gives null instead of a
  // neighbouring field.
  EXPECT_EQ(mono.field(kKRVHostParameterCount + 7), nullptr);
  for (size_t i = 0; i < mono.fields.size(); ++i) {
    EXPECT_EQ(mono.fields[i].index, stereo.fields[i].index);
    EXPECT_EQ(mono.fields[i].size, stereo.fields[i].size);
  }
  uint32_t monoSuite = 0, stereoSuite = 0, monoNative = 0, stereoNative = 0;
  ASSERT_TRUE(mono.property(AAX_eProperty_PlugInID_AudioSuite, &monoSuite));
  ASSERT_TRUE(stereo.property(AAX_eProperty_PlugInID_AudioSuite, &stereoSuite));
  mono.property(AAX_eProperty_PlugInID_Native, &monoNative);
  stereo.property(AAX_eProperty_PlugInID_Native, &stereoNative);
  EXPECT_EQ(monoSuite, stereoSuite);
  // Both IDs start at 0, so this also fails if neither component has the native property.
  EXPECT_NE(monoNative, stereoNative);
  EXPECT_NE(mono.processProc, stereo.processProc);
}

TEST_F(DescriptionMatchesGoldenText, TheExportsAnswerTheHost) {
  uint64_t version = 0;
  EXPECT_EQ(plugin->entries().getSDKVersion(&version), 0);
  EXPECT_NE(version, 0u);
  EXPECT_EQ(plugin->entries().getSDKVersion(nullptr), AAX_ERROR_NULL_OBJECT);
  // Points at something real beforehand, so the null below must have been written by the refused
  // call.
  void* factory = &version;
  EXPECT_NE(plugin->entries().getClassFactory(0, &factory), 0);
  EXPECT_EQ(factory, nullptr);
  // Zero means that the library may be unloaded. The answer changes while an instance lives and
  // returns to zero when the scope ends.
  EXPECT_EQ(plugin->entries().canUnloadNow(), 0);
  {
    auto instance = makeInstance();
    EXPECT_NE(plugin->entries().canUnloadNow(), 0) << "a live instance keeps the library";
  }
  EXPECT_EQ(plugin->entries().canUnloadNow(), 0);
}
