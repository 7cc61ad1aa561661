#pragma once

#include "AAX.h"
#include "AAX_IEffectDescriptor.h"

// What a plug-in library registers: its effects and its package.
class AAX_ICollection {
 public:
  virtual ~AAX_ICollection() {}
  virtual AAX_IEffectDescriptor* NewDescriptor() = 0;
  virtual AAX_Result AddEffect(const char* effectID, AAX_IEffectDescriptor* effect) = 0;
  virtual AAX_Result SetManufacturerName(const char* name) = 0;
  virtual AAX_Result AddPackageName(const char* name) = 0;
  virtual AAX_Result SetPackageVersion(uint32_t version) = 0;
};
