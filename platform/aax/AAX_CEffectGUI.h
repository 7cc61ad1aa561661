#pragma once

#include "AAX_IEffectGUI.h"

// The SDK's GUI base: keeps the host controller, the instance's parameters
// object and the host's view container, and turns the host's hand-over of a
// container into the product's CreateViewContainer / DeleteViewContainer.
class AAX_CEffectGUI : public AAX_IEffectGUI {
 public:
  AAX_CEffectGUI() = default;
  ~AAX_CEffectGUI() override = default;
  AAX_CEffectGUI(const AAX_CEffectGUI&) = delete;
  AAX_CEffectGUI& operator=(const AAX_CEffectGUI&) = delete;

  AAX_Result Initialize(AAX_IController* controller, AAX_IEffectParameters* parameters) override;
  // Takes a view container that is still there away first.
  AAX_Result Uninitialize() override;
  // A new container: CreateViewContainer, then every published parameter
  // through ParameterUpdated. Null: DeleteViewContainer.
  AAX_Result SetViewContainer(AAX_IViewContainer* container) override;
  AAX_Result ParameterUpdated(AAX_CParamID) override { return AAX_SUCCESS; }
  AAX_Result TimerWakeup() override { return AAX_SUCCESS; }
  AAX_Result GetViewSize(AAX_Point* size) const override;

  AAX_IController* GetController() const { return mController; }
  AAX_IEffectParameters* GetEffectParameters() const { return mParameters; }
  AAX_IViewContainer* GetViewContainer() const { return mViewContainer; }
  // AAX_eViewContainer_Type_NULL without a container.
  int32_t GetViewContainerType() const;
  void* GetViewContainerPtr() const;

 protected:
  virtual void CreateViewContents() {}
  virtual void CreateViewContainer() {}
  virtual void DeleteViewContainer() {}

 private:
  AAX_IController* mController = nullptr;
  AAX_IEffectParameters* mParameters = nullptr;
  AAX_IViewContainer* mViewContainer = nullptr;
};
