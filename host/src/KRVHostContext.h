#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "KRVHostDescription.h"
#include "KRVHostTransport.h"

// The storage behind one instance's algorithm context, laid out from the
// component's declared fields.
class KRVHostContext {
 public:
  KRVHostContext(const KRVHostComponent& component, AAX_ITransport* transport);
  ~KRVHostContext();
  KRVHostContext(const KRVHostContext&) = delete;
  KRVHostContext& operator=(const KRVHostContext&) = delete;

  void* context() { return mContext.data(); }
  int channels() const { return mChannels; }

  void setAudio(float* const* inputs, float* const* outputs, int32_t frames);
  void setSampleRate(float rate) { mSampleRate = rate; }
  float sampleRate() const { return mSampleRate; }

  // Copies a packet into a data port; false when the field is no port.
  bool writePort(AAX_CFieldIndex field, const void* data, uint32_t size);
  // A private-data block and its size, or null.
  void* privateBlock(AAX_CFieldIndex field, uint32_t* size) const;
  const std::vector<AAX_CFieldIndex>& privateFields() const { return mPrivateFields; }

  int tapCount() const { return int(mTaps.size()); }
  float& tap(int k) { return mTaps[size_t(k)]; }
  AAX_CTypeID tapId(int k) const { return mTapIds[size_t(k)]; }

 private:
  struct Block {
    AAX_CFieldIndex field;
    KRVHostFieldKind kind;
    uint32_t size;
    void* data;
  };
  void place(const KRVHostField& field);
  void* allocate(const KRVHostField& field, uint32_t size);

  std::vector<void*> mContext;
  std::vector<Block> mBlocks;
  std::vector<AAX_CFieldIndex> mPrivateFields;
  std::vector<std::unique_ptr<KRVHostMIDINode>> mNodes;
  AAX_ITransport* mTransport;
  int mChannels = 1;
  float* mInputs[2] = {};
  float* mOutputs[2] = {};
  int32_t mFrames = 0;
  float mSampleRate = 48000.0f;
  std::vector<float> mTaps;
  std::vector<float*> mTapPointers;
  std::vector<AAX_CTypeID> mTapIds;
};
