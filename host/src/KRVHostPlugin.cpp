/*
 * Opens a plug-in's shared library, resolves its seven entry points and runs start-up,
 * registration and shutdown through them. load() turns a path into a library file and passes the
 * resolved table to fromEntryPoints(), which also serves callers that have entry points but no
 * library handle. registerPlugin() starts the library once and fills a fresh collection, which
 * effect() then reads. The destructor unwinds in order: shutdown, collection, handle.
 */
#include "KRVHostPlugin.h"

#include <dlfcn.h>
#include <sys/stat.h>

namespace {

bool isDirectory(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// "/a/X.aaxplugin/" gives "X.aaxplugin". The size check keeps a lone "/" from being stripped to
// nothing before the search.
std::string baseName(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

template <typename Proc>
bool resolve(void* handle, const char* name, Proc* proc) {
  *proc = reinterpret_cast<Proc>(dlsym(handle, name));
  return *proc != nullptr;
}

}  // namespace

std::string KRVHostPlugin::libraryPath(const std::string& path) {
  // A path that does not exist also comes back unchanged, and load() then reports it as missing.
  if (!isDirectory(path)) return path;
  std::string name = baseName(path);
  const std::string suffix = ".aaxplugin";
  // The strict comparison leaves a folder named just ".aaxplugin" its name; "X.aaxplugin" is cut
  // to "X".
  if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
    name.resize(name.size() - suffix.size());
  return path + "/Contents/x86_64-linux/" + name + ".so";
}

std::unique_ptr<KRVHostPlugin> KRVHostPlugin::load(const std::string& path, std::string* error) {
  std::string library = libraryPath(path);
  // A bare file name would make dlopen search the system's library path.
  if (library.find('/') == std::string::npos) library = "./" + library;
  struct stat info;
  if (stat(library.c_str(), &info) != 0) {
    if (error) *error = "cannot find plug-in library " + library;
    return nullptr;
  }
  // Kept mapped after dlclose: the library's load-time tables live until the
  // process ends, as they would in a host that never unloads it.
  void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (!handle) {
    if (error) *error = std::string("cannot load ") + library + ": " + dlerror();
    return nullptr;
  }
  KRVHostEntryPoints entries;
  // One missing symbol rejects the library, even an entry point this class never calls itself.
  const bool complete = resolve(handle, "ACFStartup", &entries.startup) &&
                        resolve(handle, "ACFShutdown", &entries.shutdown) &&
                        resolve(handle, "ACFRegisterPlugin", &entries.registerPlugin) &&
                        resolve(handle, "ACFRegisterComponent", &entries.registerComponent) &&
                        resolve(handle, "ACFGetClassFactory", &entries.getClassFactory) &&
                        resolve(handle, "ACFCanUnloadNow", &entries.canUnloadNow) &&
                        resolve(handle, "ACFGetSDKVersion", &entries.getSDKVersion);
  if (!complete) {
    if (error) *error = library + " lacks the plug-in entry points";
    dlclose(handle);
    return nullptr;
  }
  std::unique_ptr<KRVHostPlugin> plugin = fromEntryPoints(entries);
  // Ownership of the handle starts here; until then a failing path must close it itself.
  plugin->mHandle = handle;
  return plugin;
}

std::unique_ptr<KRVHostPlugin> KRVHostPlugin::fromEntryPoints(const KRVHostEntryPoints& entries) {
  std::unique_ptr<KRVHostPlugin> plugin(new KRVHostPlugin());
  plugin->mEntries = entries;
  return plugin;
}

KRVHostPlugin::~KRVHostPlugin() {
  // Shutdown is called only after a start-up, and while the library is still open.
  if (mStarted && mEntries.shutdown) mEntries.shutdown();
  mCollection.reset();
  if (mHandle) dlclose(mHandle);
}

AAX_Result KRVHostPlugin::registerPlugin(const KRVHostFailurePlan& plan) {
  // A second call skips start-up but replaces the collection, so pointers taken earlier from
  // effect() or package() end with the old one.
  if (!mStarted && mEntries.startup) {
    mEntries.startup(&mServices);
    mStarted = true;
  }
  mCollection = std::make_unique<KRVHostCollection>(plan);
  if (!mEntries.registerPlugin) return AAX_ERROR_NULL_OBJECT;
  return mEntries.registerPlugin(mCollection.get());
}

const KRVHostEffect* KRVHostPlugin::effect() const {
  return mCollection->package.effects.empty() ? nullptr : &mCollection->package.effects.front();
}
