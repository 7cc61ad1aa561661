#include <cstdio>
#include <fstream>

#include "KRVHostCommands.h"

namespace {

constexpr AAX_CTypeID kAllChunk = AAX_FourCC("All ");

int save(const KRVHostArguments& args) {
  std::string error;
  std::unique_ptr<KRVHostSession> session = krvHostOpenConfigured(args, &error);
  if (!session) return krvHostFail(error);
  std::vector<uint8_t> bytes;
  const AAX_Result result = session->instance().saveChunk(kAllChunk, &bytes);
  if (result != AAX_SUCCESS) return krvHostFail("the plug-in gave no state (result " + std::to_string(result) + ")");
  std::ofstream file(args.chunkPath, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!file.flush()) return krvHostFail("cannot write " + args.chunkPath);
  return 0;
}

// False for anything that cannot be read to its end, a folder included.
bool readAll(const std::string& path, std::vector<uint8_t>* bytes) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  char buffer[4096];
  while (file.read(buffer, sizeof buffer) || file.gcount() > 0)
    bytes->insert(bytes->end(), buffer, buffer + file.gcount());
  return !file.bad();
}

int load(const KRVHostArguments& args) {
  std::vector<uint8_t> bytes;
  if (!readAll(args.chunkPath, &bytes)) return krvHostFail("cannot read " + args.chunkPath);
  std::string error;
  std::unique_ptr<KRVHostSession> session = KRVHostSession::open(args.bundle, args.mono, &error);
  if (!session) return krvHostFail(error);
  const AAX_Result result = session->instance().restoreChunk(kAllChunk, bytes);
  if (result != AAX_SUCCESS)
    return krvHostFail("the plug-in refused the state (result " + std::to_string(result) + ")");
  for (const std::string& id : session->instance().parameterIds()) {
    const int32_t slot = KRVHostSession::slotOf(id);
    if (slot >= 0) std::printf("%d: %.6f\n", int(slot), session->instance().value(id));
  }
  return 0;
}

}  // namespace

int krvHostStateCommand(const KRVHostArguments& args) { return args.action == "save" ? save(args) : load(args); }
