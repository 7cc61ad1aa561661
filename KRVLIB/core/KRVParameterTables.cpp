#include "KRVParameterTables.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "KRVProductHooks.h"

char* gParameterIds[kKRVParameterCount];
uint8_t gHostParameterFlags[kKRVHostParameterCount];
int32_t gMeterParameterList[kKRVMeterListSize];

void fillMeterParameterList(int32_t (&list)[kKRVMeterListSize]) {
  for (int32_t& entry : list) entry = -1;
  int32_t stored = 0;
  for (int32_t i = 0; i < kKRVParameterCount && stored < kKRVMeterListSize; ++i) {
    if (getParameterKind(i) & kKRVKindMeter) list[stored++] = i;
  }
}

namespace {

void buildHostFlags() {
  for (int32_t i = 0; i < kKRVHostParameterCount; ++i)
    gHostParameterFlags[i] = uint8_t(getParameterKind(i) & kKRVKindHost);
}

void buildIds() {
  for (int32_t i = 0; i < kKRVParameterCount; ++i) {
    // The strings live until unload; a rebuild reuses them.
    if (!gParameterIds[i]) gParameterIds[i] = static_cast<char*>(std::calloc(32, 1));
    char name[32] = {};
    getParameterName(i, name);
    name[31] = '\0';
    // Room for any index and the whole name, then cut to 31 characters.
    char id[48] = {};
    std::snprintf(id, sizeof id, "%d: %s", i, name);
    id[31] = '\0';
    std::memcpy(gParameterIds[i], id, 32);
  }
}

// Built at load, freed when the library is unloaded.
struct TableInitialiser {
  TableInitialiser() { krvBuildParameterTables(); }
  ~TableInitialiser() {
    for (char*& id : gParameterIds) {
      std::free(id);
      id = nullptr;
    }
  }
};
const TableInitialiser gTableInitialiser;

}  // namespace

void krvBuildParameterTables() {
  fillMeterParameterList(gMeterParameterList);
  buildHostFlags();
  buildIds();
}
