// What a plug-in library described of itself, as plain records.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "AAX.h"

struct KRVHostProperty {
  int32_t property;
  uint32_t value;
};

enum class KRVHostFieldKind { AudioIn, AudioOut, BufferLength, SampleRate, Meters, MIDINode, DataInPort, PrivateData };

struct KRVHostField {
  AAX_CFieldIndex index = 0;
  KRVHostFieldKind kind = KRVHostFieldKind::AudioIn;
  uint32_t size = 0;                  // port packet or private data bytes
  uint32_t option = 0;                // port type, node type, private data options
  std::string name;                   // MIDI node
  uint32_t channelMask = 0;           // MIDI node
  std::vector<AAX_CTypeID> meterIds;  // meters
};

struct KRVHostComponent {
  std::vector<KRVHostField> fields;
  std::vector<KRVHostProperty> properties;
  AAX_CProcessProc processProc = nullptr;
  bool hasProcessProc = false;

  const KRVHostField* field(AAX_CFieldIndex index) const;
  const KRVHostField* firstOfKind(KRVHostFieldKind kind) const;
  bool property(int32_t id, uint32_t* value) const;
  int32_t contextSize() const;  // highest field index + 1
};

struct KRVHostMeterDescription {
  AAX_CTypeID id;
  std::string name;
  std::vector<KRVHostProperty> properties;
};

struct KRVHostEffect {
  std::string effectId;
  std::string name;
  std::vector<uint32_t> categories;
  std::map<AAX_CProcPtrID, void*> procs;
  std::vector<std::pair<uint32_t, std::string>> resources;
  std::vector<KRVHostMeterDescription> meters;
  std::vector<KRVHostComponent> components;

  void* proc(AAX_CProcPtrID id) const;
  // The component whose input stem format is `stem`, or null.
  const KRVHostComponent* componentForStem(uint32_t stem) const;
};

struct KRVHostPackage {
  std::string manufacturer;
  std::vector<std::string> packageNames;
  uint32_t packageVersion = 0;
  std::vector<KRVHostEffect> effects;
};

// Four-character text of an identifier ('mtrI').
std::string krvHostFourCC(uint32_t id);
