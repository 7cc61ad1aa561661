#pragma once

#include <string>
#include <vector>

#include "AAX.h"
#include "AAX_IController.h"

class AAX_CParameterManager;

// Posts each changed parameter to its data port: a bool parameter as a
// 4-byte integer, any other as its 32-bit float value.
class AAX_CPacketDispatcher {
 public:
  void Initialize(AAX_IController* controller, const AAX_CParameterManager* parameters);
  AAX_Result RegisterPacket(AAX_CParamID id, AAX_CFieldIndex field, bool asInteger = false);
  // Marks the parameter's packet for posting; unknown identifiers are ignored.
  AAX_Result SetDirty(AAX_CParamID id);
  // Posts every marked packet whose parameter exists.
  AAX_Result Dispatch();

 private:
  struct Packet {
    std::string id;
    AAX_CFieldIndex field;
    bool asInteger;
    bool dirty;
  };
  std::vector<Packet> mPackets;
  AAX_IController* mController = nullptr;
  const AAX_CParameterManager* mParameters = nullptr;
};
