/*
 * Lookups over the recorded description; the searches return the first match and signal a miss
 * with null or false.
 */
#include "KRVHostDescription.h"

const KRVHostField* KRVHostComponent::field(AAX_CFieldIndex index) const {
  for (const KRVHostField& f : fields)
    if (f.index == index) return &f;
  return nullptr;
}

const KRVHostField* KRVHostComponent::firstOfKind(KRVHostFieldKind kind) const {
  for (const KRVHostField& f : fields)
    if (f.kind == kind) return &f;
  return nullptr;
}

bool KRVHostComponent::property(int32_t id, uint32_t* value) const {
  for (const KRVHostProperty& p : properties) {
    if (p.property != id) continue;
    // Written on a match alone, so a default set by the caller survives a miss.
    if (value) *value = p.value;
    return true;
  }
  return false;
}

int32_t KRVHostComponent::contextSize() const {
  int32_t size = 0;
  for (const KRVHostField& f : fields)
    if (f.index + 1 > size) size = f.index + 1;
  return size;
}

void* KRVHostEffect::proc(AAX_CProcPtrID id) const {
  auto found = procs.find(id);
  return found == procs.end() ? nullptr : found->second;
}

const KRVHostComponent* KRVHostEffect::componentForStem(uint32_t stem) const {
  for (const KRVHostComponent& c : components) {
    uint32_t value = 0;
    // A component without the property is skipped, even when stem is 0.
    if (c.property(AAX_eProperty_InputStemFormat, &value) && value == stem) return &c;
  }
  return nullptr;
}

std::string krvHostFourCC(uint32_t id) {
  std::string text(4, ' ');
  for (int b = 0; b < 4; ++b) {
    // Takes the high byte first: 0x6D747249 gives 'mtrI'. Bytes outside printable ASCII become
    // '?'.
    const char c = char((id >> (24 - 8 * b)) & 0xFF);
    text[size_t(b)] = (c >= 32 && c < 127) ? c : '?';
  }
  return text;
}
