// The text-view operations that labels and text fields share.
#pragma once

#include "CKRVEngineViewOps.h"
#include "CKRVFontWrapper.h"
#include "KRVPlainTextView.h"
#include "KRVTextViewSource.h"

namespace Halcyra {

// Sits between the shared engine-view operations and a concrete text view, and turns engine
// colours and fonts into toolkit ones.
template <class ToolkitText>
class CKRVTextEngineOps : public CKRVEngineViewOps<ToolkitText, KRVPlainTextView> {
 public:
  using CKRVEngineViewOps<ToolkitText, KRVPlainTextView>::CKRVEngineViewOps;

  void setBackgroundColor(const KRVColor& c) override { this->setBackColor({c.red, c.green, c.blue, c.alpha}); }
  void setFont(KRVFont* font) override {
    CKRVFontDesc* desc = CKRVFontWrapper::fontDescOf(font);
    // A null font, or one without a description, leaves the present font in place.
    if (!desc) return;
    ToolkitText::setFont(desc);
    this->drawStyleChanged();
  }
  void setTextColor(const KRVColor& c) override { this->setFontColor({c.red, c.green, c.blue, c.alpha}); }
  void setTextStyle(int32_t style) override {
    this->setStyle(style);
    this->setDirty(true);
  }

 protected:
  // Null when there is no control or when it does not implement the text source interface.
  KRVTextViewSource* textSource() const { return dynamic_cast<KRVTextViewSource*>(this->control); }
};

}  // namespace Halcyra
