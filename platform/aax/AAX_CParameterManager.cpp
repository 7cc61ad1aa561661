/*
 * Stores parameters in a vector and finds them by linear search, so an index is the order of
 * adding and a lookup costs time proportional to the count.
 */
#include "AAX_CParameterManager.h"

#include <cstring>

void AAX_CParameterManager::AddParameter(AAX_IParameter* parameter) {
  if (!parameter) return;
  mParameters.emplace_back(parameter);
  // Hands over the delegate known at this moment, which may still be null.
  parameter->SetAutomationDelegate(mDelegate);
}

AAX_IParameter* AAX_CParameterManager::GetParameter(int32_t index) const {
  if (index < 0 || index >= NumParameters()) return nullptr;
  return mParameters[size_t(index)].get();
}

int32_t AAX_CParameterManager::GetParameterIndex(AAX_CParamID id) const {
  if (!id) return -1;
  // With duplicate identifiers the first one added wins.
  for (size_t i = 0; i < mParameters.size(); ++i)
    if (std::strcmp(mParameters[i]->Identifier(), id) == 0) return int32_t(i);
  return -1;
}

AAX_IParameter* AAX_CParameterManager::GetParameterByID(AAX_CParamID id) const {
  // An unknown identifier gives index -1, which GetParameter turns into null.
  return GetParameter(GetParameterIndex(id));
}

void AAX_CParameterManager::RemoveAllParameters() {
  for (auto& parameter : mParameters) parameter->SetAutomationDelegate(nullptr);
  mParameters.clear();
}
