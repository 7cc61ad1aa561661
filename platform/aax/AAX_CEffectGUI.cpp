/*
 * Tracks the view container through its life and calls the product's hooks as it comes and goes. A
 * new container first displaces the old one, then gets its view, then a replay of all parameters,
 * so a fresh view starts from current values.
 */
#include "AAX_CEffectGUI.h"

#include "AAX_IString.h"

AAX_Result AAX_CEffectGUI::Initialize(AAX_IController* controller, AAX_IEffectParameters* parameters) {
  mController = controller;
  mParameters = parameters;
  CreateViewContents();
  return AAX_SUCCESS;
}

AAX_Result AAX_CEffectGUI::Uninitialize() {
  // Comes first so that DeleteViewContainer can still reach the controller and the parameters.
  SetViewContainer(nullptr);
  mController = nullptr;
  mParameters = nullptr;
  return AAX_SUCCESS;
}

AAX_Result AAX_CEffectGUI::SetViewContainer(AAX_IViewContainer* container) {
  if (mViewContainer) {
    DeleteViewContainer();
    mViewContainer = nullptr;
  }
  if (!container) return AAX_SUCCESS;
  // Stored before the hook runs, so CreateViewContainer can ask for the container's type and
  // pointer.
  mViewContainer = container;
  CreateViewContainer();
  int32_t count = 0;
  if (!mParameters || mParameters->GetNumberOfParameters(&count) != AAX_SUCCESS) return AAX_SUCCESS;
  for (int32_t i = 0; i < count; ++i) {
    AAX_CString id;
    if (mParameters->GetParameterIDFromIndex(i, &id) == AAX_SUCCESS) ParameterUpdated(id.Get());
  }
  return AAX_SUCCESS;
}

AAX_Result AAX_CEffectGUI::GetViewSize(AAX_Point* size) const {
  if (!size) return AAX_ERROR_NULL_OBJECT;
  size->vert = 0;
  size->horz = 0;
  return AAX_SUCCESS;
}

int32_t AAX_CEffectGUI::GetViewContainerType() const {
  return mViewContainer ? mViewContainer->GetType() : int32_t(AAX_eViewContainer_Type_NULL);
}

void* AAX_CEffectGUI::GetViewContainerPtr() const { return mViewContainer ? mViewContainer->GetPtr() : nullptr; }
