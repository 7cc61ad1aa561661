// A text view without the optional looks: the reserved and optional
// operations, which no control of this system uses, do nothing. The toolkit's
// label and field views, and test views, start from it.
#pragma once

#include "KRVEngineTextEdit.h"

class KRVPlainTextView : public KRVEngineTextEdit {
 public:
  using KRVEngineTextEdit::KRVEngineTextEdit;

  void reservedA() override {}
  bool isReservedB() override { return false; }
  void setOptionalColor1(const KRVColor&) override {}
  void setOptionalColor2(const KRVColor&) override {}
  void setOptionalColor3(const KRVColor&) override {}
  void setOptionalColor4(const KRVColor&) override {}
  void setOptionalMetric(float) override {}
  void setOptionalOffset(const KRVPoint&) override {}
  void reservedC() override {}
};
