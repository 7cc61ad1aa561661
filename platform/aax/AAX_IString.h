// A text handed between host and plug-in.
#pragma once

#include <string>

// Wraps text behind an interface with a std::string as storage; null is kept as empty text, and
// the pointer from Get lasts until the next Set or destruction.
class AAX_IString {
 public:
  virtual ~AAX_IString() {}
  virtual void Set(const char* text) = 0;
  virtual const char* Get() const = 0;
};

class AAX_CString : public AAX_IString {
 public:
  AAX_CString() = default;
  explicit AAX_CString(const char* text) : mText(text ? text : "") {}
  void Set(const char* text) override { mText = text ? text : ""; }
  const char* Get() const override { return mText.c_str(); }

 private:
  std::string mText;
};
