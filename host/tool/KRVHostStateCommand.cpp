#include <cstdio>
#include <fstream>

#include "KRVHostCommands.h"
#include "KRVHostOutputFile.h"
#include "KRVHostParameterText.h"

namespace {

constexpr AAX_CTypeID kAllChunk = AAX_FourCC("All ");

// False for anything that cannot be read to its end, a folder included.
bool readAll(const std::string& path, std::vector<uint8_t>* bytes) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  char buffer[4096];
  while (file.read(buffer, sizeof buffer) || file.gcount() > 0)
    bytes->insert(bytes->end(), buffer, buffer + file.gcount());
  return !file.bad();
}

}  // namespace

int krvHostStateSave(const KRVHostArguments& args) {
  std::string error;
  std::unique_ptr<KRVHostSession> session = krvHostOpenConfigured(args, &error);
  if (!session) return krvHostFail(error);
  std::unique_ptr<KRVHostOutputFile> file = KRVHostOutputFile::create(args.chunkPath, krvHostOpenedFiles(args), &error);
  if (!file) return krvHostFail(error);
  std::vector<uint8_t> bytes;
  const AAX_Result result = session->instance().saveChunk(kAllChunk, &bytes);
  if (result != AAX_SUCCESS) return krvHostFail("the plug-in gave no state (result " + std::to_string(result) + ")");
  if (!file->write(bytes.data(), bytes.size(), &error) || !file->commit(&error)) return krvHostFail(error);
  std::printf("wrote %s: the state of %s, preset \"%s\", %zu bytes\n", args.chunkPath.c_str(),
              krvHostEffectName(*session).c_str(), session->presetName().c_str(), bytes.size());
  return 0;
}

int krvHostStateLoad(const KRVHostArguments& args) {
  std::vector<uint8_t> bytes;
  if (!readAll(args.chunkPath, &bytes)) return krvHostFail("cannot read " + args.chunkPath);
  std::string error;
  std::unique_ptr<KRVHostSession> session = KRVHostSession::open(args.bundle, false, &error);
  if (!session) return krvHostFail(error);
  // The plug-in takes any bytes and restores what it recognises; a file of
  // another kind would list the defaults as if they had been stored.
  KRVHostStateChunk stored;
  if (!KRVHostStateChunk::read(bytes, &stored))
    return krvHostFail(args.chunkPath + " holds no state of " + krvHostEffectName(*session));
  if (!stored.sameProduct(session->state()))
    return krvHostFail(args.chunkPath + " holds the state of another plug-in (product '" + stored.productCode +
                       "'), not of " + krvHostEffectName(*session));
  const AAX_Result result = session->instance().restoreChunk(kAllChunk, bytes);
  if (result != AAX_SUCCESS)
    return krvHostFail("the plug-in refused the state (result " + std::to_string(result) + ")");
  std::printf("preset: \"%s\"\n", stored.presetName.c_str());
  std::fputs(krvHostSettingsText(session->instance(), false).c_str(), stdout);
  return 0;
}
