// The edition's category names and the designer table.
#include <cstring>

#include "KRVEditionConfig.h"
#include "KRVPresetDatabase.h"
#include "KRVPresetPaths.h"

namespace {

// Each edition lists its categories in its KRVEditionConfig.h.
#ifdef KRV_EDITION_CATEGORY_NAMES
constexpr const char* kCategoryNames[] = {KRV_EDITION_CATEGORY_NAMES};
constexpr int32_t kCategoryCount = int32_t(sizeof kCategoryNames / sizeof kCategoryNames[0]);
#else
// An array cannot be empty, so it holds one placeholder; the count of 0 keeps every id from
// reaching it.
constexpr const char* kCategoryNames[] = {""};
constexpr int32_t kCategoryCount = 0;
#endif

// Borrowed: it is stored and handed out here but not deleted.
KRVBitmap* gDesignerPhoto = nullptr;

// Writes all 64 bytes of out; text beyond 63 characters is cut and the last byte stays zero.
void copyName(char* out, const char* text) {
  std::memset(out, 0, kKRVGroupNameSize);
  std::strncpy(out, text, kKRVGroupNameSize - 1);
}

}  // namespace

void getCategoryName(int32_t id, char* name) {
  if (!name) return;
  // An unknown id gives an empty name, which nameGroups skips.
  copyName(name, id >= 0 && id < kCategoryCount ? kCategoryNames[id] : "");
}

// Only id 0 has a photo and an address. The name is empty for every id, so nameGroups adds no
// designer group after "All".
void getDesignerInfo(int32_t id, char* name, KRVBitmap** photo, char* address) {
  const bool maker = id == 0;
  if (name) copyName(name, "");
  if (photo) *photo = maker ? gDesignerPhoto : nullptr;
  if (address) {
    std::memset(address, 0, kKRVDesignerAddressSize);
    if (maker) std::strncpy(address, kKRVMakerWebAddress, kKRVDesignerAddressSize - 1);
  }
}

void setDesignerPhoto(KRVBitmap* photo) { gDesignerPhoto = photo; }
