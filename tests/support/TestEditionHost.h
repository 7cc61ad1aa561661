// The statically linked test edition, registered and instantiated through
// the host stand-in as a DAW host would do with its library.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AAX_Exports.h"
#include "KRVAlgorithmContext.h"
#include "KRVHostInstance.h"
#include "KRVHostPlugin.h"
#include "KRV_AAX_ParametersWrapper.h"
#include "LinkedEntryPoints.h"
#include "TestEditionEngine.h"

inline KRVHostEntryPoints testEditionEntryPoints() { return linkedEntryPoints(); }

using TestParameters = KRV_AAX_PARAMETERS_WRAPPER;

class TestEditionHost : public ::testing::Test {
 protected:
  // A failed ASSERT here leaves SetUp at once, and gtest then skips the test body, so tests can
  // use plugin and its effect without checking them.
  void SetUp() override {
    plugin = KRVHostPlugin::fromEntryPoints(testEditionEntryPoints());
    ASSERT_EQ(plugin->registerPlugin(), AAX_SUCCESS);
    ASSERT_NE(plugin->effect(), nullptr);
  }

  // Returns null only if the effect has no component for the stem format. A failed initialize is
  // recorded as a test failure, but the instance is still returned.
  std::unique_ptr<KRVHostInstance> makeInstance(bool stereo = true) {
    const KRVHostComponent* component =
        plugin->effect()->componentForStem(stereo ? AAX_eStemFormat_Stereo : AAX_eStemFormat_Mono);
    // EXPECT and an explicit return, because ASSERT macros need a function returning void.
    EXPECT_NE(component, nullptr);
    if (!component) return nullptr;
    auto made = std::make_unique<KRVHostInstance>(*plugin->effect(), *component);
    std::string error;
    EXPECT_TRUE(made->initialize(&error)) << error;
    return made;
  }

  static TestParameters& parametersOf(KRVHostInstance& instance) {
    // The instance must hold a TestParameters: a pointer dynamic_cast gives null for another type.
    return *dynamic_cast<TestParameters*>(instance.parameters());
  }
  static TestEditionEngine& engineOf(KRVHostInstance& instance) {
    // The cast is unchecked, so the field index and the type must belong together.
    return *static_cast<TestEditionEngine*>(instance.privateBlock(kKRVFieldEngine));
  }
  static KRVParameterExchangeBlock& exchangeOf(KRVHostInstance& instance) {
    return *static_cast<KRVParameterExchangeBlock*>(instance.privateBlock(kKRVFieldExchange));
  }

  // One block of silence through the instance.
  static void renderSilence(KRVHostInstance& instance, int32_t frames = 16) {
    // The buffers set the limit: frames may be at most 64.
    float left[64] = {}, right[64] = {}, outLeft[64] = {}, outRight[64] = {};
    float* in[2] = {left, right};
    float* out[2] = {outLeft, outRight};
    instance.render(in, out, frames);
  }

  std::unique_ptr<KRVHostPlugin> plugin;
};
