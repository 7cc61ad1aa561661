/*
 * Keeps a list of packets, each tying a parameter identifier to a data port field. SetDirty marks
 * packets, and Dispatch reads the current values and posts them, so several changes between two
 * dispatches cost one post.
 */
#include "AAX_CPacketDispatcher.h"

#include "AAX_CParameterManager.h"

void AAX_CPacketDispatcher::Initialize(AAX_IController* controller, const AAX_CParameterManager* parameters) {
  mController = controller;
  mParameters = parameters;
}

AAX_Result AAX_CPacketDispatcher::RegisterPacket(AAX_CParamID id, AAX_CFieldIndex field, bool asInteger) {
  if (!id) return AAX_ERROR_INVALID_PARAMETER_ID;
  // A new registration starts dirty so the first dispatch posts every value.
  mPackets.push_back({id, field, asInteger, true});
  return AAX_SUCCESS;
}

AAX_Result AAX_CPacketDispatcher::SetDirty(AAX_CParamID id) {
  if (!id) return AAX_SUCCESS;
  // No early exit, because one parameter may feed several fields.
  for (Packet& packet : mPackets)
    if (packet.id == id) packet.dirty = true;
  return AAX_SUCCESS;
}

AAX_Result AAX_CPacketDispatcher::Dispatch() {
  AAX_Result result = AAX_SUCCESS;
  for (Packet& packet : mPackets) {
    if (!packet.dirty) continue;
    const AAX_IParameter* parameter = mParameters ? mParameters->GetParameterByID(packet.id.c_str()) : nullptr;
    // Skipped before the flag is cleared, so the packet stays marked for a later dispatch.
    if (!parameter || !mController) continue;
    packet.dirty = false;
    const double value = parameter->GetNormalizedValue();
    AAX_Result posted;
    if (packet.asInteger) {
      const int32_t word = value >= 0.5 ? 1 : 0;
      posted = mController->PostPacket(packet.field, &word, sizeof word);
    } else {
      const float word = float(value);
      posted = mController->PostPacket(packet.field, &word, sizeof word);
    }
    // Later packets are still posted after a failure; the last failing code is returned.
    if (posted != AAX_SUCCESS) result = posted;
  }
  return result;
}
