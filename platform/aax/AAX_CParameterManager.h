/*
 * Gives access to the parameters by index or identifier; returned pointers are borrowed and end
 * with RemoveAllParameters or the manager.
 */
#pragma once

#include <memory>
#include <vector>

#include "AAX_IParameter.h"

// Owns the published parameters in the order they were added.
class AAX_CParameterManager {
 public:
  // Does not reach parameters already added, so call it before AddParameter.
  void Initialize(AAX_IAutomationDelegate* delegate) { mDelegate = delegate; }
  void AddParameter(AAX_IParameter* parameter);
  int32_t NumParameters() const { return int32_t(mParameters.size()); }
  AAX_IParameter* GetParameter(int32_t index) const;
  AAX_IParameter* GetParameterByID(AAX_CParamID id) const;
  int32_t GetParameterIndex(AAX_CParamID id) const;
  void RemoveAllParameters();

 private:
  std::vector<std::unique_ptr<AAX_IParameter>> mParameters;
  AAX_IAutomationDelegate* mDelegate = nullptr;
};
