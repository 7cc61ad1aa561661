/*
 * Turns a two-state parameter value into one of two fixed texts. The texts are copied on
 * construction and again by Clone, so the pointers passed in need not outlive the delegate.
 */
#pragma once

#include <string>

#include "AAX_IDisplayDelegate.h"

// One text for false, one for true.
template <typename T>
class AAX_CBinaryDisplayDelegate : public AAX_IDisplayDelegate<T> {
 public:
  AAX_CBinaryDisplayDelegate(const char* falseText, const char* trueText) : mFalse(falseText), mTrue(trueText) {}
  AAX_CBinaryDisplayDelegate* Clone() const override { return new AAX_CBinaryDisplayDelegate(*this); }
  bool ValueToString(T value, AAX_IString* text) const override {
    text->Set(value ? mTrue.c_str() : mFalse.c_str());
    return true;
  }

 private:
  std::string mFalse;
  std::string mTrue;
};
