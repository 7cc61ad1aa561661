/*
 * Saves the plug-in's state to a file and loads such a file back to list its settings. Saving
 * configures a session from the arguments, takes the state into memory, writes it and commits the
 * file. Loading parses the file itself first and compares its product with the live plug-in's, and
 * only then lets the plug-in restore it.
 */
#include <cstdio>

#include "KRVHostCommands.h"
#include "KRVHostDescription.h"
#include "KRVHostOutputFile.h"
#include "KRVHostParameterText.h"

namespace {

constexpr AAX_CTypeID kAllChunk = AAX_FourCC("All ");

// The plug-in restores the records before a cut and keeps the rest; the
// listing would not show which values came from the file.
void warnIfCutOff(const std::string& path, const KRVHostStateChunk& stored, const KRVHostStateChunk& full) {
  // The counts of what was restored come from the file, the total from the plug-in's own state, as
  // a cut file cannot show its full set. With the name and 3 of 12 values stored, the text reads
  // "the working preset's name and 3 of its 12 values".
  if (!stored.cutOff()) return;
  std::string restored = "none of them";
  if (stored.workingNamed || stored.workingValues > 0)
    restored = std::string(stored.workingNamed ? "the working preset's name and " : "") +
               std::to_string(stored.workingValues) + " of its " + krvHostCount(full.workingValues, "value");
  krvHostTell("warning", path + " ends early: " + std::to_string(stored.wholeRecords) + " of the " +
                             krvHostCount(stored.promisedRecords, "record") +
                             " its header promises are whole, and the plug-in restored " + restored +
                             "; the values listed are those it holds now");
}

}  // namespace

int krvHostStateSave(const KRVHostArguments& args) {
  std::string error;
  int code = 0;
  std::unique_ptr<KRVHostSession> session = krvHostOpenConfigured(args, &error, &code);
  if (!session) return krvHostFail(error, code);
  if (!(error = krvHostFolderProblem(args.chunkPath, "write")).empty()) return krvHostFail(error);
  if (!KRVHostOutputFile::namesAFile(args.chunkPath, &error)) return krvHostFail(error, kKRVHostUsageError);
  std::unique_ptr<KRVHostOutputFile> file = KRVHostOutputFile::create(args.chunkPath, krvHostOpenedFiles(args), &error);
  if (!file) return krvHostFail(error);
  std::vector<uint8_t> bytes;
  // The whole state is in memory before the first byte is written, so a refusal here leaves
  // nothing half written.
  const AAX_Result result = session->instance().saveChunk(kAllChunk, &bytes);
  if (result != AAX_SUCCESS) return krvHostFail("the plug-in gave no state (result " + std::to_string(result) + ")");
  // The commit is reached only when every byte was written.
  if (!file->write(bytes.data(), bytes.size(), &error) || !file->commit(&error)) return krvHostFail(error);
  std::printf("wrote %s: the state of %s, preset \"%s\", %zu bytes\n", args.chunkPath.c_str(),
              krvHostEffectName(*session).c_str(), session->presetName().c_str(), bytes.size());
  return 0;
}

int krvHostStateLoad(const KRVHostArguments& args) {
  std::string text, error;
  if (!krvHostReadFile(args.chunkPath, "read", &text, &error)) return krvHostFail(error);
  // The text carries its length, so zero bytes inside the state survive the copy.
  const std::vector<uint8_t> bytes(text.begin(), text.end());
  std::unique_ptr<KRVHostSession> session = KRVHostSession::open(args.bundle, false, &error);
  if (!session) return krvHostFail(error);
  // The plug-in takes any bytes and restores what it recognises; a file of
  // another kind would list the defaults as if they had been stored.
  KRVHostStateChunk stored;
  if (!KRVHostStateChunk::read(bytes, &stored))
    return krvHostFail(args.chunkPath + " holds no state of " + krvHostEffectName(*session));
  // Taken before the restore, this supplies the product to compare with and the full count of
  // values for the warning.
  const KRVHostStateChunk own = session->state();
  if (!stored.sameProduct(own))
    return krvHostFail(args.chunkPath + " holds the state of another plug-in (product '" +
                       krvHostFourCC(stored.productId) + "'), not of " + krvHostEffectName(*session));
  const AAX_Result result = session->instance().restoreChunk(kAllChunk, bytes);
  if (result != AAX_SUCCESS)
    return krvHostFail("the plug-in refused the state (result " + std::to_string(result) + ")");
  warnIfCutOff(args.chunkPath, stored, own);
  // The name is read from the file, while the settings below are asked of the plug-in after the
  // restore.
  std::printf("preset: \"%s\"\n", stored.presetName.c_str());
  std::fputs(krvHostSettingsText(session->instance(), false).c_str(), stdout);
  return 0;
}
