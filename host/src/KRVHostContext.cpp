/*
 * Lays out the pointer table an algorithm receives as its context: entry i holds the address of
 * the storage for field index i. The constructor sizes the table and place() fills it once. Later
 * calls such as setAudio() and writePort() change the storage behind the entries, not the entries,
 * so the table stays valid between renders.
 */
#include "KRVHostContext.h"

#include <cstdlib>
#include <cstring>

KRVHostContext::KRVHostContext(const KRVHostComponent& component, AAX_ITransport* transport) : mTransport(transport) {
  // Mono stands when the component has no input stem property, because property() then leaves stem
  // unwritten.
  uint32_t stem = AAX_eStemFormat_Mono;
  component.property(AAX_eProperty_InputStemFormat, &stem);
  mChannels = stem == AAX_eStemFormat_Stereo ? 2 : 1;
  mContext.assign(size_t(component.contextSize()), nullptr);
  for (const KRVHostField& field : component.fields) place(field);
}

KRVHostContext::~KRVHostContext() {
  for (Block& block : mBlocks) std::free(block.data);
}

void* KRVHostContext::allocate(const KRVHostField& field, uint32_t size) {
  // aligned_alloc is given a multiple of its alignment: 65 bytes become (65 + 63) / 64 * 64 = 128.
  // A size of 0 rounds to 0 and gets 64 bytes instead.
  const size_t rounded = (size_t(size) + 63) / 64 * 64;
  void* data = std::aligned_alloc(64, rounded > 0 ? rounded : 64);
  std::memset(data, 0, rounded > 0 ? rounded : 64);
  mBlocks.push_back({field.index, field.kind, size, data});
  return data;
}

void KRVHostContext::place(const KRVHostField& field) {
  void*& slot = mContext[size_t(field.index)];
  switch (field.kind) {
    case KRVHostFieldKind::AudioIn:
      slot = mInputs;
      break;
    case KRVHostFieldKind::AudioOut:
      slot = mOutputs;
      break;
    case KRVHostFieldKind::BufferLength:
      slot = &mFrames;
      break;
    case KRVHostFieldKind::SampleRate:
      slot = &mSampleRate;
      break;
    case KRVHostFieldKind::Meters:
      mTapIds = field.meterIds;
      mTaps.assign(mTapIds.size(), 0.0f);
      mTapPointers.clear();
      // Addresses are taken after mTaps has its final size; resizing it later would leave the
      // context with dangling pointers.
      for (float& t : mTaps) mTapPointers.push_back(&t);
      slot = mTapPointers.data();
      break;
    case KRVHostFieldKind::MIDINode:
      mNodes.push_back(
          std::make_unique<KRVHostMIDINode>(field.option == AAX_eMIDINodeType_Transport ? mTransport : nullptr));
      slot = mNodes.back().get();
      break;
    case KRVHostFieldKind::DataInPort:
      // A port block has at least 8 bytes: a declared packet of 4 gets 8, one of 12 keeps 12.
      slot = allocate(field, field.size > 8 ? field.size : 8);
      break;
    case KRVHostFieldKind::PrivateData:
      slot = allocate(field, field.size);
      mPrivateFields.push_back(field.index);
      break;
  }
}

void KRVHostContext::setAudio(float* const* inputs, float* const* outputs, int32_t frames) {
  for (int c = 0; c < mChannels; ++c) {
    mInputs[c] = inputs[c];
    mOutputs[c] = outputs[c];
  }
  mFrames = frames;
}

bool KRVHostContext::writePort(AAX_CFieldIndex field, const void* data, uint32_t size) {
  for (Block& block : mBlocks) {
    if (block.field != field || block.kind != KRVHostFieldKind::DataInPort) continue;
    // A longer packet is cut to the block; a shorter one leaves the earlier bytes behind it in
    // place.
    std::memcpy(block.data, data, size < block.size ? size : block.size);
    return true;
  }
  return false;
}

void* KRVHostContext::privateBlock(AAX_CFieldIndex field, uint32_t* size) const {
  for (const Block& block : mBlocks) {
    if (block.field != field || block.kind != KRVHostFieldKind::PrivateData) continue;
    if (size) *size = block.size;
    return block.data;
  }
  return nullptr;
}
