/*
 * Declares the recorder for one component, which keeps the record being built together with the
 * property maps it has lent to the library.
 */
#pragma once

#include <memory>
#include <vector>

#include "AAX_IComponentDescriptor.h"
#include "KRVHostDescription.h"
#include "KRVHostFailurePlan.h"
#include "KRVHostPropertyMap.h"

// Records a component's fields, properties and procedure.
class KRVHostComponentDescriptor : public AAX_IComponentDescriptor {
 public:
  explicit KRVHostComponentDescriptor(const KRVHostFailurePlan& plan) : mPlan(plan) {}

  AAX_Result Clear() override;
  AAX_Result AddAudioIn(AAX_CFieldIndex field) override;
  AAX_Result AddAudioOut(AAX_CFieldIndex field) override;
  AAX_Result AddAudioBufferLength(AAX_CFieldIndex field) override;
  AAX_Result AddSampleRate(AAX_CFieldIndex field) override;
  AAX_Result AddMeters(AAX_CFieldIndex field, const AAX_CTypeID* ids, uint32_t count) override;
  AAX_Result AddMIDINode(AAX_CFieldIndex field, AAX_EMIDINodeType type, const char* name,
                         uint32_t channelMask) override;
  AAX_Result AddDataInPort(AAX_CFieldIndex field, uint32_t packetSize, AAX_EDataInPortType type) override;
  AAX_Result AddPrivateData(AAX_CFieldIndex field, int32_t size, uint32_t options) override;
  AAX_IPropertyMap* NewPropertyMap() override;
  AAX_Result AddProcessProc_Native(AAX_CProcessProc proc, AAX_IPropertyMap* properties, void* instanceInit,
                                   void* backgroundProc) override;

  // Refers to the live record, which later calls still change;
  // KRVHostEffectDescriptor::AddComponent takes a copy of it.
  const KRVHostComponent& component() const { return mComponent; }

 private:
  // Shared last step of the field-declaring methods; `call` is the name compared with the plan's
  // failingCall.
  AAX_Result add(const char* call, KRVHostField field);

  // Held by reference, so the plan must outlive this descriptor.
  const KRVHostFailurePlan& mPlan;
  KRVHostComponent mComponent;
  // Owns the maps behind the raw pointers from NewPropertyMap(), which end with the descriptor.
  std::vector<std::unique_ptr<KRVHostPropertyMap>> mMaps;
};
