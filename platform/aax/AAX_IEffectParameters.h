/*
 * Defines the calls through which the host runs one plug-in instance. After Initialize the host
 * lists parameters by index and then addresses them by identifier. Edits follow a loop:
 * SetParameterNormalizedValue asks, the host decides, UpdateParameterNormalizedValue stores the
 * result, and GenerateCoefficients sends it to the algorithm. State is saved and restored
 * separately, as chunks named by a type identifier.
 */
#pragma once

#include "AAX.h"
#include "AAX_IAutomationDelegate.h"
#include "AAX_IController.h"
#include "AAX_IString.h"
#include "AAX_SPlugInChunk.h"

// The instance as the host drives it: parameters, private data and chunks.
class AAX_IEffectParameters {
 public:
  virtual ~AAX_IEffectParameters() {}
  virtual AAX_Result Initialize(AAX_IController* controller, AAX_IAutomationDelegate* automation) = 0;
  virtual AAX_Result Uninitialize() = 0;

  virtual AAX_Result GetNumberOfParameters(int32_t* count) const = 0;
  // Turns a position below the reported count into the identifier that the other parameter calls
  // take.
  virtual AAX_Result GetParameterIDFromIndex(int32_t index, AAX_IString* id) const = 0;
  virtual AAX_Result GetParameterName(AAX_CParamID id, AAX_IString* name) const = 0;
  virtual AAX_Result GetParameterNumberOfSteps(AAX_CParamID id, int32_t* steps) const = 0;
  virtual AAX_Result GetParameterType(AAX_CParamID id, AAX_EParameterType* type) const = 0;
  virtual AAX_Result GetParameterIsAutomatable(AAX_CParamID id, bool* automatable) const = 0;
  virtual AAX_Result GetParameterDefaultNormalizedValue(AAX_CParamID id, double* value) const = 0;
  virtual AAX_Result GetParameterNormalizedValue(AAX_CParamID id, double* value) const = 0;
  // Formats the normalised value passed in, which need not be the parameter's current one.
  virtual AAX_Result GetParameterStringFromValue(AAX_CParamID id, double value, AAX_IString* text,
                                                 int32_t maxLength) const = 0;

  virtual AAX_Result SetParameterNormalizedValue(AAX_CParamID id, double value) = 0;
  // The host's answer to a request, and also its way to bring in values the plug-in never asked
  // for, such as automation playback.
  virtual AAX_Result UpdateParameterNormalizedValue(AAX_CParamID id, double value, AAX_EUpdateSource source) = 0;
  // Touch and release bracket a user's gesture on a control, so each touch needs its release.
  virtual AAX_Result TouchParameter(AAX_CParamID id) = 0;
  virtual AAX_Result ReleaseParameter(AAX_CParamID id) = 0;
  // Posts the packets of changed parameters; the host calls it after updates.
  virtual AAX_Result GenerateCoefficients() = 0;

  virtual AAX_Result ResetFieldData(AAX_CFieldIndex field, void* data, uint32_t size) const = 0;

  virtual AAX_Result GetNumberOfChunks(int32_t* count) const = 0;
  virtual AAX_Result GetChunkIDFromIndex(int32_t index, AAX_CTypeID* id) const = 0;
  // Asked before GetChunk, because the caller provides the memory that the chunk is written into.
  virtual AAX_Result GetChunkSize(AAX_CTypeID id, uint32_t* size) const = 0;
  virtual AAX_Result GetChunk(AAX_CTypeID id, AAX_SPlugInChunk* chunk) const = 0;
  virtual AAX_Result SetChunk(AAX_CTypeID id, const AAX_SPlugInChunk* chunk) = 0;

  // Typed data outside the parameter and chunk roads; unknown types are refused.
  virtual AAX_Result SetCustomData(AAX_CTypeID type, uint32_t size, const void* data) = 0;
};

// Factory for one instance, returned as a pointer to this interface.
typedef AAX_IEffectParameters* (*AAX_CreateEffectParametersProc)();
