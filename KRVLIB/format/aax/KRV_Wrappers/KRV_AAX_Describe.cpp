/*
 * Describes the plug-in to the host. GetEffectDescriptions creates one effect, describeEffect
 * fills it, and the collection registers it under the effect id. The mono and stereo components
 * are built one after the other on a single descriptor; they share declareFields and so the same
 * context layout, and differ in stem format, native id and render procedure. A failed call inside
 * the check macro is reported and the description goes on, whereas a missing effect, component
 * descriptor or meter property map comes back as an error.
 */
#include "KRV_AAX_Describe.h"

#include "KRVEditionConfig.h"
// The engine block is declared with the size of the edition's engine.
#include KRV_EDITION_ENGINE_HEADER
#include "AAX_IHostServices.h"
#include "KRVAlgorithmContext.h"
#include "KRV_AAX_DirectData.h"
#include "KRV_AAX_GUIWrapper.h"
#include "KRV_AAX_ParametersWrapper.h"
#include "KRV_AAX_Render.h"

// The call is evaluated once, even when it fails. The do-while turns the macro and its semicolon
// into a single statement, so it also works as the body of an unbraced if.
#define KRV_DESCRIBE_CHECK(call, condition)                                               \
  do {                                                                                    \
    if ((call) != AAX_SUCCESS) AAX_ReportAssert("KRV_AAX_Describe", __LINE__, condition); \
  } while (0)

// Within each run the letters go A to P, then R, S, T, U, W, Q, X, Y, Z, V.
const AAX_CTypeID kKRVMeterIds[67] = {
    AAX_FourCC("mtrI"), AAX_FourCC("mtrO"), AAX_FourCC("mtGR"), AAX_FourCC("mtcA"), AAX_FourCC("mtcB"),
    AAX_FourCC("mtcC"), AAX_FourCC("mtcD"), AAX_FourCC("mtcE"), AAX_FourCC("mtcF"), AAX_FourCC("mtcG"),
    AAX_FourCC("mtcH"), AAX_FourCC("mtcI"), AAX_FourCC("mtcJ"), AAX_FourCC("mtcK"), AAX_FourCC("mtcL"),
    AAX_FourCC("mtcM"), AAX_FourCC("mtcN"), AAX_FourCC("mtcO"), AAX_FourCC("mtcP"), AAX_FourCC("mtcR"),
    AAX_FourCC("mtcS"), AAX_FourCC("mtcT"), AAX_FourCC("mtcU"), AAX_FourCC("mtcW"), AAX_FourCC("mtcQ"),
    AAX_FourCC("mtcX"), AAX_FourCC("mtcY"), AAX_FourCC("mtcZ"), AAX_FourCC("mtcV"), AAX_FourCC("mrcA"),
    AAX_FourCC("mrcB"), AAX_FourCC("mrcC"), AAX_FourCC("mrcD"), AAX_FourCC("mrcE"), AAX_FourCC("mrcF"),
    AAX_FourCC("mttA"), AAX_FourCC("mttB"), AAX_FourCC("mttC"), AAX_FourCC("mttD"), AAX_FourCC("mttE"),
    AAX_FourCC("mttF"), AAX_FourCC("mttG"), AAX_FourCC("mttH"), AAX_FourCC("mttI"), AAX_FourCC("mttJ"),
    AAX_FourCC("mttK"), AAX_FourCC("mttL"), AAX_FourCC("mttM"), AAX_FourCC("mttN"), AAX_FourCC("mttO"),
    AAX_FourCC("mttP"), AAX_FourCC("mttR"), AAX_FourCC("mttS"), AAX_FourCC("mttT"), AAX_FourCC("mttU"),
    AAX_FourCC("mttW"), AAX_FourCC("mttQ"), AAX_FourCC("mttX"), AAX_FourCC("mttY"), AAX_FourCC("mttZ"),
    AAX_FourCC("mttV"), AAX_FourCC("mrtA"), AAX_FourCC("mrtB"), AAX_FourCC("mrtC"), AAX_FourCC("mrtD"),
    AAX_FourCC("mrtE"), AAX_FourCC("mrtF"),
};

namespace {

// The literals are joined at compile time, so KRV_EDITION_ID has to be a string literal and not a
// variable.
constexpr const char* kEffectId = "com.halcyra.aax." KRV_EDITION_ID;
constexpr const char* kPackageLongName = KRV_EDITION_DELIVERABLE_NAME " - " KRV_EDITION_DESCRIPTION;
constexpr uint32_t kPackageVersion = KRV_EDITION_PACKAGE_VERSION;

// The product's identifiers: 'KPQH' gives the plug-in ids 'PQHm', 'PQHs', 'PQHa'.
constexpr AAX_CTypeID pluginId(char kind) {
  // The first character is dropped; the next three fill the upper bytes and kind the lowest. The
  // uint8_t casts keep a negative char from spreading its sign over the other bytes.
  const char* product = KRV_EDITION_PRODUCT_ID;
  return (AAX_CTypeID(uint8_t(product[1])) << 24) | (AAX_CTypeID(uint8_t(product[2])) << 16) |
         (AAX_CTypeID(uint8_t(product[3])) << 8) | AAX_CTypeID(uint8_t(kind));
}

struct MeterKind {
  const char* name;
  uint32_t type;
  bool noDecay;
};

// The tap number is also the position in kKRVMeterIds, so the first three entries there must stay
// input, output and gain reduction. Taps 3 to 66 are the 64 custom ones, as many as a meter list
// can hold.
MeterKind meterKind(int tap) {
  if (tap == 0) return {"Input", AAX_eMeterType_Input, false};
  if (tap == 1) return {"Output", AAX_eMeterType_Output, false};
  if (tap == 2) return {"GainReduction", AAX_eMeterType_CLGain, false};
  return {"Custom", AAX_eMeterType_Other, true};
}

// Each field index is a member's position in KRVAlgorithmContext counted in pointers. Moving a
// member there without its KRVContextField entry would make the host fill the wrong pointer.
void declareFields(AAX_IComponentDescriptor& c) {
  KRV_DESCRIBE_CHECK(c.AddAudioIn(kKRVFieldAudioIn), "err == AAX_SUCCESS");
  KRV_DESCRIBE_CHECK(c.AddAudioOut(kKRVFieldAudioOut), "err == AAX_SUCCESS");
  KRV_DESCRIBE_CHECK(c.AddAudioBufferLength(kKRVFieldBufferLength), "err == AAX_SUCCESS");
  KRV_DESCRIBE_CHECK(c.AddSampleRate(kKRVFieldSampleRate), "err == AAX_SUCCESS");
  // The order of kKRVMeterIds sets the order of the taps behind meterTaps, and describeMeters uses
  // the same positions.
  KRV_DESCRIBE_CHECK(c.AddMeters(kKRVFieldMeters, kKRVMeterIds, kKRVMeterTapCount), "err == AAX_SUCCESS");
  KRV_DESCRIBE_CHECK(
      c.AddMIDINode(kKRVFieldMidiInput, AAX_eMIDINodeType_LocalInput, KRV_EDITION_DELIVERABLE_NAME, 0xFFFF),
      "err == 0");
  KRV_DESCRIBE_CHECK(c.AddMIDINode(kKRVFieldTransport, AAX_eMIDINodeType_Transport, "Transport", 0xFFFF), "err == 0");
  // The port sizes match what the context members point to: int32_t for the bypass, float for the
  // host parameters.
  KRV_DESCRIBE_CHECK(c.AddDataInPort(kKRVFieldBypass, sizeof(int32_t), AAX_eDataInPortType_Unbuffered),
                     "err == AAX_SUCCESS");
  // Port i lands on field 1 + i, so the last one takes field H, directly before the audio input at
  // H+1.
  for (int32_t i = 0; i < kKRVHostParameterCount; ++i)
    c.AddDataInPort(kKRVFieldFirstHostPort + i, sizeof(float), AAX_eDataInPortType_Unbuffered);
  // Private data is declared by size alone; the host provides the memory for each instance and
  // puts its address in the context. A type that grows is followed here through sizeof.
  KRV_DESCRIBE_CHECK(c.AddPrivateData(kKRVFieldExchange, sizeof(KRVParameterExchangeBlock), 0), "err == AAX_SUCCESS");
  KRV_DESCRIBE_CHECK(c.AddPrivateData(kKRVFieldLastRate, sizeof(float), 0), "err == AAX_SUCCESS");
  KRV_DESCRIBE_CHECK(c.AddPrivateData(kKRVFieldLatency, sizeof(int32_t), 0), "err == AAX_SUCCESS");
  KRV_DESCRIBE_CHECK(c.AddPrivateData(kKRVFieldEngine, sizeof(KRV_EDITION_ENGINE_CLASS), 0), "err == AAX_SUCCESS");
}

void describeComponent(AAX_IComponentDescriptor& c, uint32_t stem, char kind, AAX_CProcessProc render) {
  declareFields(c);
  AAX_IPropertyMap* properties = c.NewPropertyMap();
  if (!properties) {
    AAX_ReportAssert("KRV_AAX_Describe", __LINE__, "properties");
    return;
  }
  properties->AddProperty(AAX_eProperty_ManufacturerID, AAX_FourCC(KRV_EDITION_MANUFACTURER_ID));
  properties->AddProperty(AAX_eProperty_ProductID, AAX_FourCC(KRV_EDITION_PRODUCT_ID));
  properties->AddProperty(AAX_eProperty_CanBypass, 1);
  // Input and output take the same stem, so a component never changes the channel count.
  properties->AddProperty(AAX_eProperty_InputStemFormat, stem);
  properties->AddProperty(AAX_eProperty_OutputStemFormat, stem);
  properties->AddProperty(AAX_eProperty_PlugInID_Native, pluginId(kind));
  // Both components pass 'a' and share one AudioSuite id, while their native ids differ in the
  // last letter: 'm' or 's'.
  properties->AddProperty(AAX_eProperty_PlugInID_AudioSuite, pluginId('a'));
  // The properties are filled in before this call, which ties them to the render procedure. The
  // two nulls mean no instance-init and no background procedure.
  KRV_DESCRIBE_CHECK(c.AddProcessProc_Native(render, properties, nullptr, nullptr), "err == AAX_SUCCESS");
}

AAX_Result describeMeters(AAX_IEffectDescriptor& effect) {
  for (int tap = 0; tap < kKRVMeterTapCount; ++tap) {
    AAX_IPropertyMap* properties = effect.NewPropertyMap();
    if (!properties) return AAX_ERROR_NULL_OBJECT;
    const MeterKind kind = meterKind(tap);
    properties->AddProperty(AAX_eProperty_Meter_Type, kind.type);
    properties->AddProperty(AAX_eProperty_Meter_Orientation, AAX_eMeterOrientation_Default);
    // Custom taps ask the host to add no decay of its own to their values; the first three leave
    // the property unset.
    if (kind.noDecay) properties->AddProperty(AAX_eProperty_Meter_Ballistics, AAX_eMeterBallisticType_NoDecay);
    effect.AddMeterDescription(kKRVMeterIds[tap], kind.name, properties);
  }
  return AAX_SUCCESS;
}

// A function pointer does not convert to void* implicitly, hence the cast. One overload per
// interface means a create function returning anything else fails to compile.
void* procAddress(AAX_IEffectParameters* (*proc)()) { return reinterpret_cast<void*>(proc); }
void* procAddress(AAX_IEffectDirectData* (*proc)()) { return reinterpret_cast<void*>(proc); }
void* procAddress(AAX_IEffectGUI* (*proc)()) { return reinterpret_cast<void*>(proc); }

}  // namespace

void describeMonoComponent(AAX_IComponentDescriptor& component) {
  describeComponent(component, AAX_eStemFormat_Mono, 'm', renderMono);
}

void describeStereoComponent(AAX_IComponentDescriptor& component) {
  describeComponent(component, AAX_eStemFormat_Stereo, 's', renderStereo);
}

AAX_Result describeEffect(AAX_IEffectDescriptor& effect) {
  AAX_IComponentDescriptor* component = effect.NewComponentDescriptor();
  if (!component) return AAX_ERROR_NULL_OBJECT;
  effect.AddName(KRV_EDITION_DELIVERABLE_NAME);
  effect.AddCategory(AAX_ePlugInCategory_Dynamics);

  describeMonoComponent(*component);
  // The mono description is handed over while the descriptor still holds it; clearing first would
  // add an empty component.
  KRV_DESCRIBE_CHECK(effect.AddComponent(component), "err == AAX_SUCCESS");
  // The descriptor is reused: the stereo component starts from nothing.
  component->Clear();
  describeStereoComponent(*component);
  KRV_DESCRIBE_CHECK(effect.AddComponent(component), "err == AAX_SUCCESS");

  // The pointers are passed untyped, so the id beside each one is what tells the host which
  // interface the function creates. A swapped id would compile and fail only when the host calls
  // it.
  KRV_DESCRIBE_CHECK(
      effect.AddProcPtr(procAddress(&KRV_AAX_PARAMETERS_WRAPPER::create), kAAX_ProcPtrID_Create_EffectParameters),
      "err == AAX_SUCCESS");
  effect.AddResourceInfo(AAX_eResourceType_PageTable, KRV_EDITION_PAGE_TABLE);
  KRV_DESCRIBE_CHECK(
      effect.AddProcPtr(procAddress(&KRV_AAX_DirectData::create), kAAX_ProcPtrID_Create_EffectDirectData),
      "err == AAX_SUCCESS");
  KRV_DESCRIBE_CHECK(effect.AddProcPtr(procAddress(&KRV_AAX_GUI_WRAPPER::create), kAAX_ProcPtrID_Create_EffectGUI),
                     "err == AAX_SUCCESS");
  // Meters are described once for the whole effect, since both components declare the same ids.
  return describeMeters(effect);
}

AAX_Result GetEffectDescriptions(AAX_ICollection* collection) {
  if (!collection) return AAX_ERROR_NULL_OBJECT;
  AAX_Result result = AAX_SUCCESS;
  AAX_IEffectDescriptor* effect = collection->NewDescriptor();
  if (!effect) {
    result = AAX_ERROR_NULL_OBJECT;
  } else {
    result = describeEffect(*effect);
    // The effect is registered only after describeEffect has succeeded, so one that stopped early
    // is not offered to the host.
    if (result == AAX_SUCCESS) result = collection->AddEffect(kEffectId, effect);
    if (result != AAX_SUCCESS) AAX_ReportAssert("KRV_AAX_Describe", __LINE__, "result == AAX_SUCCESS");
  }
  // The manufacturer, package names and version are set after a failure too; the returned result
  // alone carries the error.
  collection->SetManufacturerName("Halcyra");
  collection->AddPackageName(kPackageLongName);
  collection->AddPackageName(KRV_EDITION_DELIVERABLE_NAME);
  collection->AddPackageName(KRV_EDITION_DELIVERABLE_NAME);
  collection->SetPackageVersion(kPackageVersion);
  return result;
}
