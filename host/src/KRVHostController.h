#pragma once

#include <mutex>
#include <vector>

#include "AAX_IController.h"
#include "KRVHostContext.h"

// The host's controller of one instance: latency, meters and data ports.
class KRVHostController : public AAX_IController {
 public:
  KRVHostController(KRVHostContext& context, std::recursive_mutex& lock) : mContext(context), mLock(lock) {}

  AAX_Result GetSampleRate(AAX_CSampleRate* rate) const override;
  AAX_Result GetSignalLatency(int32_t* samples) const override;
  AAX_Result SetSignalLatency(int32_t samples) override;
  AAX_Result GetCurrentMeterValue(AAX_CTypeID meter, float* value) const override;
  AAX_Result PostPacket(AAX_CFieldIndex field, const void* data, uint32_t size) override;

  int32_t latency = 0;
  std::vector<int32_t> latencyReports;
  AAX_Result latencyAnswer = AAX_SUCCESS;  // a test sets a failure here
  int packetsPosted = 0;

 private:
  KRVHostContext& mContext;
  std::recursive_mutex& mLock;
};
