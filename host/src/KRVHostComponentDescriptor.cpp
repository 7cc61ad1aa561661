/*
 * Builds a KRVHostComponent record from the calls a library makes while describing one component.
 * The field-declaring methods fill a KRVHostField and funnel into add(), which asks the failure
 * plan before storing it. Properties travel separately: the library fills a map from
 * NewPropertyMap() and hands it to AddProcessProc_Native(), which copies its contents, so entries
 * put into the map after that call do not reach the record.
 */
#include "KRVHostComponentDescriptor.h"

namespace {
KRVHostField makeField(AAX_CFieldIndex index, KRVHostFieldKind kind) {
  KRVHostField field;
  field.index = index;
  field.kind = kind;
  return field;
}
}  // namespace

AAX_Result KRVHostComponentDescriptor::Clear() {
  // Resets the record but keeps mMaps, so property maps handed out earlier stay valid.
  mComponent = KRVHostComponent();
  return AAX_SUCCESS;
}

// The planned failure is tested before the duplicate check and wins over it. Either refusal leaves
// the record as it was.
AAX_Result KRVHostComponentDescriptor::add(const char* call, KRVHostField field) {
  const AAX_Result result = mPlan.answer(call);
  if (result != AAX_SUCCESS) return result;
  // A field index declared twice is a description fault the host refuses.
  if (mComponent.field(field.index)) return AAX_ERROR_INVALID_FIELD_INDEX;
  mComponent.fields.push_back(std::move(field));
  return AAX_SUCCESS;
}

AAX_Result KRVHostComponentDescriptor::AddAudioIn(AAX_CFieldIndex field) {
  return add("AddAudioIn", makeField(field, KRVHostFieldKind::AudioIn));
}

AAX_Result KRVHostComponentDescriptor::AddAudioOut(AAX_CFieldIndex field) {
  return add("AddAudioOut", makeField(field, KRVHostFieldKind::AudioOut));
}

AAX_Result KRVHostComponentDescriptor::AddAudioBufferLength(AAX_CFieldIndex field) {
  return add("AddAudioBufferLength", makeField(field, KRVHostFieldKind::BufferLength));
}

AAX_Result KRVHostComponentDescriptor::AddSampleRate(AAX_CFieldIndex field) {
  return add("AddSampleRate", makeField(field, KRVHostFieldKind::SampleRate));
}

AAX_Result KRVHostComponentDescriptor::AddMeters(AAX_CFieldIndex field, const AAX_CTypeID* ids, uint32_t count) {
  KRVHostField f = makeField(field, KRVHostFieldKind::Meters);
  // With null ids the count is ignored and the field is still declared, with no taps.
  if (ids) f.meterIds.assign(ids, ids + count);
  return add("AddMeters", std::move(f));
}

AAX_Result KRVHostComponentDescriptor::AddMIDINode(AAX_CFieldIndex field, AAX_EMIDINodeType type, const char* name,
                                                   uint32_t channelMask) {
  KRVHostField f = makeField(field, KRVHostFieldKind::MIDINode);
  f.option = type;
  f.name = name ? name : "";
  f.channelMask = channelMask;
  return add("AddMIDINode", std::move(f));
}

AAX_Result KRVHostComponentDescriptor::AddDataInPort(AAX_CFieldIndex field, uint32_t packetSize,
                                                     AAX_EDataInPortType type) {
  KRVHostField f = makeField(field, KRVHostFieldKind::DataInPort);
  f.size = packetSize;
  f.option = type;
  return add("AddDataInPort", std::move(f));
}

AAX_Result KRVHostComponentDescriptor::AddPrivateData(AAX_CFieldIndex field, int32_t size, uint32_t options) {
  // The size arrives signed and is stored unsigned, so zero and negative sizes are refused before
  // the conversion; -1 would otherwise become 4294967295.
  if (size <= 0) return AAX_ERROR_INVALID_FIELD_INDEX;
  KRVHostField f = makeField(field, KRVHostFieldKind::PrivateData);
  f.size = uint32_t(size);
  f.option = options;
  return add("AddPrivateData", std::move(f));
}

AAX_IPropertyMap* KRVHostComponentDescriptor::NewPropertyMap() {
  if (mPlan.nullComponentPropertyMap) return nullptr;
  // The vector holds pointers to the maps, so the address returned here survives later growth of
  // mMaps.
  mMaps.push_back(std::make_unique<KRVHostPropertyMap>());
  return mMaps.back().get();
}

AAX_Result KRVHostComponentDescriptor::AddProcessProc_Native(AAX_CProcessProc proc, AAX_IPropertyMap* properties, void*,
                                                             void*) {
  const AAX_Result result = mPlan.answer("AddProcessProc_Native");
  if (result != AAX_SUCCESS) return result;
  if (!proc) return AAX_ERROR_NULL_OBJECT;
  // The map is recognised by address among those made by this descriptor. A null or foreign
  // pointer matches none and leaves the recorded properties unchanged.
  for (const auto& map : mMaps)
    if (map.get() == properties) mComponent.properties = map->properties;
  mComponent.processProc = proc;
  mComponent.hasProcessProc = true;
  return AAX_SUCCESS;
}
