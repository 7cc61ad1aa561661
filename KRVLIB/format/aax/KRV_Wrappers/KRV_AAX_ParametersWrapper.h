#pragma once

#include <vector>

#include "AAX_CEffectParameters.h"
#include "KRV_AAX_ClassNames.h"
#include "KRV_AAX_ControllerWrapper.h"

// The 'All ' chunk: the product's state chunk and two trailing words.
constexpr AAX_CTypeID kKRVAllChunkID = AAX_FourCC("All ");
constexpr uint32_t kKRVAllChunkTrailer = 0x00300000;
// SetCustomData type that selects a factory preset (an int32 index) as the
// preset bar's browser does; used by command-line hosts without an editor.
constexpr AAX_CTypeID kKRVSelectFactoryPresetData = AAX_FourCC("KRfp");

// The instance as the host sees it (KRV_<product>_<version>_AAX_Parameters_Wrapper).
class KRV_AAX_PARAMETERS_WRAPPER : public AAX_CEffectParameters {
 public:
  static AAX_IEffectParameters* create();

  KRV_AAX_PARAMETERS_WRAPPER();
  ~KRV_AAX_PARAMETERS_WRAPPER() override;

  AAX_Result GetParameterStringFromValue(AAX_CParamID id, double value, AAX_IString* text,
                                         int32_t maxLength) const override;
  AAX_Result UpdateParameterNormalizedValue(AAX_CParamID id, double value, AAX_EUpdateSource source) override;
  AAX_Result ResetFieldData(AAX_CFieldIndex field, void* data, uint32_t size) const override;
  AAX_Result GetNumberOfChunks(int32_t* count) const override;
  AAX_Result GetChunkIDFromIndex(int32_t index, AAX_CTypeID* id) const override;
  AAX_Result GetChunkSize(AAX_CTypeID id, uint32_t* size) const override;
  AAX_Result GetChunk(AAX_CTypeID id, AAX_SPlugInChunk* chunk) const override;
  AAX_Result SetChunk(AAX_CTypeID id, const AAX_SPlugInChunk* chunk) override;
  AAX_Result SetCustomData(AAX_CTypeID type, uint32_t size, const void* data) override;

  // The slot whose identifier equals id byte for byte, or -1.
  static int32_t findParameterIndex(AAX_CParamID id);

  KRV_AAX_ControllerWrapper controller;

 protected:
  AAX_Result EffectInit() override;

 private:
  void publishBypass();
  void publishSlot(int32_t index);
  void forwardTouchedUpdate(int32_t index, double value);
  AAX_Result resetEngineBlock(void* data) const;
  void destroyEngineIn(void* block) const;
  uint32_t allChunkSize() const;

  // Engine blocks this object constructed an engine in, so only those are
  // destroyed, and whatever the host did not re-initialise goes with us.
  mutable std::vector<void*> engineBlocks;
  mutable uint32_t lastAllChunkSize = 0;
};
