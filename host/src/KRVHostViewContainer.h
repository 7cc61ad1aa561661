#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "AAX_IViewContainer.h"
#include "KRVHostRecords.h"

// A window the host hands a plug-in's GUI object for its view: it takes the
// size the view asks for and records the latest size requests and parameter
// clicks offered to it.
// The kinds with a screen or a picture derive from it; the base alone is a
// window of any kind with nothing behind it (for kinds a plug-in refuses).
class KRVHostViewContainer : public AAX_IViewContainer {
 public:
  struct ParameterClick {
    std::string id;
    uint32_t modifiers;
  };

  explicit KRVHostViewContainer(int32_t kind) : mKind(kind) {}
  ~KRVHostViewContainer() override = default;
  KRVHostViewContainer(const KRVHostViewContainer&) = delete;
  KRVHostViewContainer& operator=(const KRVHostViewContainer&) = delete;

  int32_t GetType() override { return mKind; }
  void* GetPtr() override { return nativeWindow(); }
  // Recorded, then the window takes the size.
  AAX_Result SetViewSize(AAX_Point& size) override;
  // Recorded; the host leaves the click to the plug-in.
  AAX_Result HandleParameterMouseDown(AAX_CParamID id, uint32_t modifiers) override;

  // The host's own sizing of the window (pixels).
  virtual void resize(int32_t width, int32_t height);
  int32_t width() const { return mWidth; }
  int32_t height() const { return mHeight; }

  std::vector<AAX_Point> sizeRequests;
  std::vector<ParameterClick> parameterClicks;
  size_t recordLimit = kKRVHostRecordLimit;  // of each

 protected:
  virtual void* nativeWindow() { return nullptr; }

 private:
  int32_t mKind;
  int32_t mWidth = 0;
  int32_t mHeight = 0;
};
