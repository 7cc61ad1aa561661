// KRVFont over a toolkit font description; counts in step with it.
#pragma once

#include "CKRVFontDesc.h"
#include "KRVFont.h"

namespace Halcyra {

class CKRVFontWrapper : public KRVFont {
 public:
  // A null name makes a wrapper without font.
  CKRVFontWrapper(const char* name, double size);
  ~CKRVFontWrapper() override;
  CKRVFontWrapper(const CKRVFontWrapper&) = delete;
  CKRVFontWrapper& operator=(const CKRVFontWrapper&) = delete;

  void remember() override;
  void forget() override;
  const char* getName() override;
  double getSize() override;

  CKRVFontDesc* getFontDesc() const { return font; }
  int32_t getCount() const { return count; }
  // The description of any KRVFont of ours; null for null or a font without name.
  static CKRVFontDesc* fontDescOf(KRVFont* font);

 private:
  CKRVFontDesc* font = nullptr;
  int32_t count = 1;
};

}  // namespace Halcyra
