#pragma once

#include <memory>
#include <string>

#include "AAX_Exports.h"
#include "KRVHostCollection.h"
#include "KRVHostServices.h"

struct KRVHostEntryPoints {
  ACFStartupProc startup = nullptr;
  ACFShutdownProc shutdown = nullptr;
  ACFRegisterPluginProc registerPlugin = nullptr;
  ACFRegisterComponentProc registerComponent = nullptr;
  ACFGetClassFactoryProc getClassFactory = nullptr;
  ACFCanUnloadNowProc canUnloadNow = nullptr;
  ACFGetSDKVersionProc getSDKVersion = nullptr;
};

// A plug-in library as the host holds it: its exports, its services and
// what it registered.
class KRVHostPlugin {
 public:
  // A bundle folder ("X.aaxplugin") or the shared library inside it.
  static std::unique_ptr<KRVHostPlugin> load(const std::string& path, std::string* error);
  static std::unique_ptr<KRVHostPlugin> fromEntryPoints(const KRVHostEntryPoints& entries);
  // The shared library a bundle path names.
  static std::string libraryPath(const std::string& path);
  ~KRVHostPlugin();

  // Start-up and registration; the result is the library's answer.
  AAX_Result registerPlugin(const KRVHostFailurePlan& plan = {});

  const KRVHostEntryPoints& entries() const { return mEntries; }
  const KRVHostPackage& package() const { return mCollection->package; }
  const KRVHostEffect* effect() const;
  KRVHostServices& services() { return mServices; }

 private:
  KRVHostPlugin() = default;

  KRVHostEntryPoints mEntries;
  KRVHostServices mServices;
  std::unique_ptr<KRVHostCollection> mCollection = std::make_unique<KRVHostCollection>();
  void* mHandle = nullptr;
  bool mStarted = false;
};
