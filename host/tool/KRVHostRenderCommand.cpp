/*
 * Renders an input file, or a test signal when no input is given, through the plug-in into an
 * audio file and reports the result. The run opens the input, the automation, the session and then
 * the output, so bad arguments and unreadable files stop it before audio is processed. The
 * source's rate and the plug-in's channel count shape the output. The helpers hand back an error
 * text with an exit code or a null, and the command prints that text. Notes, warnings and progress
 * go to stderr, the settings and the summary to stdout.
 */
#include <sndfile.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "KRVHostAudioFileReader.h"
#include "KRVHostAudioFileWriter.h"
#include "KRVHostCommands.h"
#include "KRVHostOutputFormat.h"
#include "KRVHostParameterText.h"
#include "KRVHostTestSignal.h"

namespace {

// The rates the engines design their filters for; others are clamped.
constexpr int kLowestEngineRate = 22050;
constexpr int kHighestEngineRate = 192000;

// Full scale, 1.0, gives 0 dBFS and 0.5 gives about -6.02. Silence has no finite level, so it
// answers minus infinity, which printf shows as -inf.
double dbfs(float peak) { return peak > 0.0f ? 20.0 * std::log10(double(peak)) : -INFINITY; }

// The source owns the object; file is a second, non-owning pointer to it, valid as long as source
// is and null for the test signal.
struct Input {
  std::unique_ptr<KRVHostAudioSource> source;
  KRVHostAudioFileReader* file = nullptr;  // the source, when it is a file
};

// Answers 0, or the exit code with a reason.
int openInput(const KRVHostArguments& args, Input* input, std::string* error) {
  if (args.inPath.empty()) {
    input->source = std::make_unique<KRVHostTestSignal>(args.rate > 0 ? args.rate : 48000, 10.0);
    return 0;
  }
  // An empty text means no problem, so this stores the reason and tests it in one step.
  if (!(*error = krvHostFolderProblem(args.inPath, "read")).empty()) return kKRVHostFailed;
  std::unique_ptr<KRVHostAudioFileReader> file = KRVHostAudioFileReader::open(args.inPath, error);
  if (!file) return kKRVHostFailed;
  // A file plays at its own rate; relabelling it would change its pitch.
  if (args.rate > 0 && args.rate != file->rate()) {
    *error = "--rate " + std::to_string(args.rate) + " differs from the rate of " + args.inPath + " (" +
             std::to_string(file->rate()) + " Hz); krvhost does not resample";
    return kKRVHostUsageError;
  }
  // The plain pointer is taken before the move, which leaves the local one null.
  input->file = file.get();
  input->source = std::move(file);
  return 0;
}

// The points of --automate; 0, or the exit code with a reason.
int readAutomation(const KRVHostArguments& args, std::vector<KRVHostAutomationPoint>* points, std::string* error) {
  if (args.automationPath.empty()) return 0;
  std::string text;
  // A file that cannot be read is a failure; one that reads but does not parse is a usage error.
  if (!krvHostReadFile(args.automationPath, "read the automation file", &text, error)) return kKRVHostFailed;
  return krvHostParseAutomation(text, args.automationPath, points, error) ? 0 : kKRVHostUsageError;
}

// The writer, or null with a reason and the exit code.
std::unique_ptr<KRVHostAudioFileWriter> openOutput(const KRVHostArguments& args, const Input& input, int channels,
                                                   int* format, std::string* error, int* code) {
  *code = kKRVHostFailed;
  if (!(*error = krvHostFolderProblem(args.outPath, "write")).empty()) return nullptr;
  // Not the input under any name or link, nor another file this run reads.
  KRVHostOpenedFiles opened = krvHostOpenedFiles(args);
  if (input.file) opened.add(input.file->status(), "the input file " + args.inPath);
  // An input file hands on its own sample format, so a 24-bit input asks for 24-bit output; the
  // test signal asks for float.
  const int sampleFormat = input.file ? input.file->sampleFormat() : SF_FORMAT_FLOAT;
  if (!krvHostOutputFormat(args.outPath, sampleFormat, input.source->rate(), channels, format, error)) {
    *code = kKRVHostUsageError;
    return nullptr;
  }
  // From here on the code is again the general failure set at the top, since the arguments have
  // passed.
  std::unique_ptr<KRVHostOutputFile> file = KRVHostOutputFile::create(args.outPath, opened, error);
  if (!file) return nullptr;
  return KRVHostAudioFileWriter::open(std::move(file), *format, input.source->rate(), channels, error);
}

// What a listener would otherwise not know about this input, said once each.
void noteTheInput(const KRVHostAudioSource& source, int channels) {
  const int rate = source.rate();
  // Both limits themselves count as inside. A 384000 Hz input is handled as if at 192000 Hz: a
  // filter set to 1000 Hz then acts at 2000 Hz, and a 10 ms time passes in 5 ms.
  if (rate < kLowestEngineRate || rate > kHighestEngineRate)
    krvHostTell("note", "the input's rate, " + std::to_string(rate) + " Hz, is outside the " +
                            std::to_string(kLowestEngineRate) + " to " + std::to_string(kHighestEngineRate) +
                            " Hz the engine runs at: it works as at " +
                            std::to_string(rate < kLowestEngineRate ? kLowestEngineRate : kHighestEngineRate) +
                            " Hz, so its times and filter frequencies are off by the ratio");
  // At most one of the three channel notes applies to a run; equal channel counts print none.
  if (source.channels() == 1 && channels == 2)
    krvHostTell("note", "the mono input feeds both channels of the stereo component (--mono renders it mono)");
  if (source.channels() > 2 && channels == 2)
    krvHostTell("note",
                "the input has " + std::to_string(source.channels()) + " channels; only the first two are rendered");
  if (source.channels() > 2 && channels == 1)
    krvHostTell("note", "the input's " + std::to_string(source.channels()) + " channels are mixed into one");
}

void printSettings(KRVHostSession& session, const KRVHostArguments& args) {
  if (!args.preset.empty())
    std::printf("preset: %d \"%s\"\n", int(session.selectedPreset()), session.presetName().c_str());
  else
    std::printf("preset: \"%s\"\n", session.presetName().c_str());
  std::printf("settings:\n%s", krvHostSettingsText(session.instance(), true).c_str());
  // A redirected stdout is buffered in blocks; without the flush, progress and warnings on stderr
  // could appear ahead of the settings.
  std::fflush(stdout);
}

// "3 frames were read and rendered", "1 frame was ...".
std::string readAndRendered(int64_t frames) {
  return krvHostCount(frames, "frame") + (frames == 1 ? " was" : " were") + " read and rendered";
}

void warnAfter(const KRVHostArguments& args, const Input& input, const KRVHostRenderStats& stats, int format) {
  // A count short of the header's promise takes precedence over the missing end, so a cut-off file
  // is reported once. With 48000 frames promised and 47000 read, the first branch speaks and the
  // second is skipped.
  if (input.file && input.file->promisedFrames() > input.file->framesRead()) {
    const std::string problem = input.file->readProblem();
    krvHostTell("warning",
                "the header of " + args.inPath + " promises " + krvHostCount(input.file->promisedFrames(), "frame") +
                    "; " + readAndRendered(input.file->framesRead()) + (problem.empty() ? "" : " (" + problem + ")"));
  } else if (input.file && input.file->endMissing()) {
    krvHostTell("warning", args.inPath + " ends before the end of its stream (cut off); " +
                               readAndRendered(input.file->framesRead()));
  }
  if (stats.pointsPastEnd > 0)
    krvHostTell("warning", krvHostCount(stats.pointsPastEnd, "automation point") +
                               (stats.pointsPastEnd == 1 ? " lies" : " lie") + " past the end of the input (" +
                               krvHostCount(stats.frames, "frame") + ") and " +
                               (stats.pointsPastEnd == 1 ? "was" : "were") + " not applied");
  // The format word also carries the container and byte order; the mask leaves the sample
  // encoding, so WAV and AIFF float files compare equal here.
  const int sample = format & SF_FORMAT_SUBMASK;
  // Float and double samples can hold values beyond 1.0, so they need no warning. A peak of
  // exactly 1.0 gives none either.
  if (stats.outputPeak > 1.0f && sample != SF_FORMAT_FLOAT && sample != SF_FORMAT_DOUBLE)
    krvHostTell("warning", "the output peaks above full scale; the file holds it limited to full scale");
}

}  // namespace

int krvHostRenderCommand(const KRVHostArguments& args) {
  std::string error;
  Input input;
  int code = openInput(args, &input, &error);
  if (code != 0) return krvHostFail(error, code);
  std::vector<KRVHostAutomationPoint> automation;
  if ((code = readAutomation(args, &automation, &error)) != 0) return krvHostFail(error, code);
  std::unique_ptr<KRVHostSession> session = krvHostOpenConfigured(args, &error, &code);
  if (!session) return krvHostFail(error, code);
  // The points were parsed before the plug-in was loaded; checking them against it has to wait for
  // the open session, but still comes before the output is created.
  if (!session->checkAutomation(automation, args.automationPath, &error)) return krvHostFail(error, kKRVHostUsageError);
  // The plug-in's instance decides the output's channel count, not the input.
  const int channels = session->instance().channels();
  int format = 0;
  // Everything that can fail before rendering fails before rendering.
  std::unique_ptr<KRVHostAudioFileWriter> output = openOutput(args, input, channels, &format, &error, &code);
  if (!output) return krvHostFail(error, code);
  noteTheInput(*input.source, channels);
  printSettings(*session, args);

  // Progress only for a person watching, and only when it takes a while.
  const int64_t promised = input.source->promisedFrames();
  // The limit is 20 seconds of audio, 960000 frames at 48000 Hz, by the promised length. The
  // product is taken in 64 bits so that a high rate cannot overflow it.
  const bool showProgress = isatty(STDERR_FILENO) && promised > int64_t(input.source->rate()) * 20;
  int lastPercent = -1;
  auto progress = [&](double done) {
    // The cast cuts off the fraction, so 0.999 shows 99 and 100 appears only once done reaches
    // 1.0.
    const int percent = int(done * 100.0);
    if (!showProgress || percent == lastPercent) return;
    lastPercent = percent;
    // The carriage return redraws the same line, and the fixed width covers the previous number.
    std::fprintf(stderr, "\rrendering %3d%%", percent);
    if (percent == 100) std::fputc('\n', stderr);
  };
  KRVHostRenderStats stats;
  // The file is finished only after a complete render; a failure in either step ends the command
  // before any summary is printed.
  if (!session->render(*input.source, *output, args.block, automation, &stats, &error, progress) ||
      !output->finish(&error))
    return krvHostFail(error);
  // An input that ends earlier than promised can stop the display below 100, where the callback
  // adds no newline. This ends that line so the warnings start on their own; -1 means nothing was
  // drawn.
  if (showProgress && lastPercent >= 0 && lastPercent < 100) std::fputc('\n', stderr);
  warnAfter(args, input, stats, format);
  std::printf("input peak: %.2f dBFS\n", dbfs(stats.inputPeak));
  std::printf("output peak: %.2f dBFS\n", dbfs(stats.outputPeak));
  std::printf(
      "largest gain reduction: %.2f dB (the highest reading of the plug-in's gain-reduction meter, read every "
      "millisecond: %d frames)\n",
      stats.maxGainReductionDb, int(stats.meterInterval));
  std::printf("wrote %s: %s, %d Hz, %s, %s\n", args.outPath.c_str(), krvHostFormatName(format).c_str(),
              input.source->rate(), krvHostCount(channels, "channel").c_str(),
              krvHostCount(stats.frames, "frame").c_str());
  return 0;
}
