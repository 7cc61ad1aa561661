/*
 * Answers the host's parameter calls from two members: a manager that owns the parameters and a
 * dispatcher that carries changed values to the algorithm's data ports. A value request leaves
 * through the automation delegate, the host answers with UpdateParameterNormalizedValue, and the
 * next GenerateCoefficients posts the marked packets. Manager and dispatcher are linked only by
 * identifier, so a packet must be registered under the exact identifier of its parameter.
 */
#pragma once

#include "AAX_CPacketDispatcher.h"
#include "AAX_CParameterManager.h"
#include "AAX_IEffectParameters.h"

// The SDK's parameters base: parameter manager, packet dispatcher, the
// controls chunk 'elck' and the host links. Products override EffectInit.
class AAX_CEffectParameters : public AAX_IEffectParameters {
 public:
  // Leaves both host pointers null and the manager empty; Initialize has to supply the links
  // first.
  AAX_CEffectParameters() = default;
  ~AAX_CEffectParameters() override;

  AAX_Result Initialize(AAX_IController* controller, AAX_IAutomationDelegate* automation) override;
  AAX_Result Uninitialize() override;

  AAX_Result GetNumberOfParameters(int32_t* count) const override;
  AAX_Result GetParameterIDFromIndex(int32_t index, AAX_IString* id) const override;
  AAX_Result GetParameterName(AAX_CParamID id, AAX_IString* name) const override;
  AAX_Result GetParameterNumberOfSteps(AAX_CParamID id, int32_t* steps) const override;
  AAX_Result GetParameterType(AAX_CParamID id, AAX_EParameterType* type) const override;
  AAX_Result GetParameterIsAutomatable(AAX_CParamID id, bool* automatable) const override;
  AAX_Result GetParameterDefaultNormalizedValue(AAX_CParamID id, double* value) const override;
  AAX_Result GetParameterNormalizedValue(AAX_CParamID id, double* value) const override;
  AAX_Result GetParameterStringFromValue(AAX_CParamID id, double value, AAX_IString* text,
                                         int32_t maxLength) const override;

  AAX_Result SetParameterNormalizedValue(AAX_CParamID id, double value) override;
  AAX_Result UpdateParameterNormalizedValue(AAX_CParamID id, double value, AAX_EUpdateSource source) override;
  AAX_Result TouchParameter(AAX_CParamID id) override;
  AAX_Result ReleaseParameter(AAX_CParamID id) override;
  AAX_Result GenerateCoefficients() override;

  AAX_Result ResetFieldData(AAX_CFieldIndex field, void* data, uint32_t size) const override;

  AAX_Result GetNumberOfChunks(int32_t* count) const override;
  AAX_Result GetChunkIDFromIndex(int32_t index, AAX_CTypeID* id) const override;
  AAX_Result GetChunkSize(AAX_CTypeID id, uint32_t* size) const override;
  AAX_Result GetChunk(AAX_CTypeID id, AAX_SPlugInChunk* chunk) const override;
  AAX_Result SetChunk(AAX_CTypeID id, const AAX_SPlugInChunk* chunk) override;

  AAX_Result SetCustomData(AAX_CTypeID type, uint32_t size, const void* data) override;

  // Returned unchecked, so callers get null from an object that was never initialised.
  AAX_IController* Controller() const { return mController; }
  AAX_IAutomationDelegate* AutomationDelegate() const { return mAutomation; }

 protected:
  // Publishes the parameters and registers their packets.
  virtual AAX_Result EffectInit() { return AAX_SUCCESS; }

  // Declared before the dispatcher and therefore destroyed after it: a dispatcher initialised with
  // this manager keeps a raw pointer to it.
  AAX_CParameterManager mParameterManager;
  AAX_CPacketDispatcher mPacketDispatcher;

 private:
  uint32_t controlsChunkSize() const;

  AAX_IController* mController = nullptr;
  AAX_IAutomationDelegate* mAutomation = nullptr;
  // Mutable so that the const chunk calls can update it.
  mutable uint32_t mLastControlsSize = 0;
};
