/*
 * Drives the krvhost command line from outside: a test builds an argument string, runs the tool
 * through runTool, and judges the run by its exit code, its standard output, its error lines and
 * the files it left. Inputs are written beforehand with libsndfile or as plain bytes, and audio
 * outputs are opened again with libsndfile or compared byte for byte. The expected messages are
 * part of the contract, so changing a wording, a column width or an exit code in the tool means
 * changing it here too. Tests share no variables, but they do share the scratch area, which is why
 * file names carry distinct prefixes and why leftovers of an earlier run are removed where a step
 * would trip over them.
 */
#include <gtest/gtest.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "FileBytes.h"
#include "KrvhostProcess.h"

namespace {

// The stream is a temporary that is destroyed at the end of its statement, so the text is flushed
// and the file closed before the path is handed to a tool run. An existing file is overwritten.
// The text goes out by its length and not up to a NUL, which lets the state tests write cut-off
// binary chunks with it. The folder in the name must exist already, as krv-same does when
// points.txt is written into it.
std::string writeFile(const std::string& name, const std::string& text) {
  const std::string path = scratch(name);
  std::ofstream(path) << text;
  return path;
}

// What writeSine needs to make one audio file. The name is a borrowed pointer, so its string must
// outlive the use; writeSine itself takes the path separately and does not read the name.
struct InputFile {
  const char* name;
  // A libsndfile format: container and sample encoding combined, such as SF_FORMAT_WAV |
  // SF_FORMAT_PCM_16.
  int format;
  int channels;
  int rate;
};

// Writes `frames` frames of a sine that peaks at 0.5, well under full scale. ASSERT_NE needs a
// function returning void, and a failure there leaves just this helper: the test is marked failed,
// but the caller carries on with its next line.
void writeSine(const std::string& path, const InputFile& f, int frames) {
  SF_INFO info = {};
  info.samplerate = f.rate;
  info.channels = f.channels;
  info.format = f.format;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
  std::vector<float> samples(size_t(frames) * size_t(f.channels));
  // The phase runs over interleaved samples, not frames, so the channels of one frame differ. In
  // stereo the left channel gets j = 0, 2, 4 and the right j = 1, 3, 5; swapped or merged channels
  // therefore change the data. Each channel advances 0.1 radian per frame in stereo, 0.05 in mono.
  for (size_t j = 0; j < samples.size(); ++j) samples[j] = 0.5f * float(std::sin(0.05 * double(j)));
  sf_writef_float(file, samples.data(), frames);
  // Closing completes the header with the final length; until then another process could read an
  // unfinished file.
  sf_close(file);
}

}  // namespace

TEST(KrvhostCommandLine, DescribeListsParametersThenPresetsAndTheDataFieldsOnlyWhenVerbose) {
  const ToolRun run = runTool("describe " + q(hxBundle()));
  ASSERT_EQ(run.code, 0) << firstError(run);
  const size_t parameters = run.out.find("Parameters:");
  const size_t presets = run.out.find("Factory presets:");
  // Both positions are asserted before they are compared: a heading that is missing gives npos,
  // the largest size_t, and an order check on that would say nothing about the listing.
  ASSERT_NE(parameters, std::string::npos);
  ASSERT_NE(presets, std::string::npos);
  EXPECT_LT(parameters, presets);
  // What --param 8=0.75 and --param 1=0.25 mean can be read off.
  EXPECT_NE(run.out.find("     8  Compression  \"0.00\"    0.5 \"5.00\"   \"10.00\"  100 steps\n"), std::string::npos);
  // Five choices are spread evenly over 0 to 1, so neighbours lie 1 / (5 - 1) = 0.25 apart, and
  // --param 1=0.25 selects "L", the second.
  EXPECT_NE(run.out.find("steps: 0 \"M\", 0.25 \"L\", 0.5 \"OO\", 0.75 \"R\", 1 \"S\"\n"), std::string::npos);
  // The bypass is listed with a dash in the slot column: it has no slot number, and an automation
  // file addresses it by name.
  EXPECT_NE(run.out.find("     -  bypass "), std::string::npos);
  EXPECT_EQ(run.out.find("refused"), std::string::npos) << "the bypass shows as what it is";
  // The leading newline pins the number to the start of a line, so that a 0 in some other column
  // cannot satisfy the search. Numbering starts at 0, which makes 42 the last of 43 presets.
  EXPECT_NE(run.out.find("\n     0  Default\n"), std::string::npos);
  EXPECT_NE(run.out.find("\n    42  "), std::string::npos) << "all 43 factory presets";
  // These two texts are required further down with --verbose. Checking here that the plain listing
  // lacks them is what shows that the option makes the difference.
  EXPECT_EQ(run.out.find("meters: 67"), std::string::npos);
  EXPECT_EQ(run.out.find("field 0:"), std::string::npos);

  const ToolRun verbose = runTool("describe --verbose " + q(hxBundle()));
  ASSERT_EQ(verbose.code, 0) << firstError(verbose);
  EXPECT_NE(verbose.out.find("meters: 67"), std::string::npos);
  EXPECT_NE(verbose.out.find("identifier \"0: Process\", name \"0: Process\", continuous, 0 steps"), std::string::npos);
  EXPECT_LT(verbose.out.find("Factory presets:"), verbose.out.find("field 0:"));
}

TEST(KrvhostCommandLine, RenderWritesTheFileAndPrintsPeaksAndGainReduction) {
  const std::string out = scratch("krv-out.wav");
  // Two points in one file, each as frame, slot, value: slot 8 goes to 0.9 at the first frame and
  // slot 9 to 0.3 at frame 24000, which is 80 whole blocks of 300. The line starting with # is a
  // comment and must be skipped.
  const std::string automation = writeFile("krv-automation.txt", "# frame slot value\n0 8 0.9\n24000 9 0.3\n");
  const ToolRun run = runTool("render " + q(hxBundle()) + " --out " + q(out) + " --automate " + q(automation) +
                              " --block 300 --rate 44100 --preset 1 --param 3=0.25");
  ASSERT_EQ(run.code, 0) << firstError(run);
  EXPECT_NE(run.out.find("input peak: "), std::string::npos);
  EXPECT_NE(run.out.find("output peak: "), std::string::npos);
  EXPECT_NE(run.out.find("largest gain reduction: "), std::string::npos);
  // One millisecond at 44100 Hz is 44.1 frames, reported as 44.
  EXPECT_NE(run.out.find("read every millisecond: 44 frames"), std::string::npos) << "what the figure is";
  // The settings it used, in words, and the preset's name.
  EXPECT_EQ(run.out.rfind("preset: 1 \"CompressLite1\"\nsettings:\n", 0), 0u) << run.out;
  EXPECT_NE(run.out.find("\n     3  Valve        0.250000  \"HiMid\"\n"), std::string::npos);
  EXPECT_NE(run.out.find("\n     -  bypass       0.000000  \"off\"\n"), std::string::npos);
  // Opening with `ate` puts the read position at the end, so tellg gives the file's size. The
  // samples alone take 44100 * 10 * 2 * 4 = 3528000 bytes and the header comes on top, hence
  // "greater than". A file that cannot be opened gives -1 and fails the check.
  std::ifstream wav(out, std::ios::binary | std::ios::ate);
  EXPECT_GT(int64_t(wav.tellg()), 44100 * 10 * 2 * 4) << "ten seconds of stereo float";

  // Feeds the first render back in as the input, which shows that the tool reads its own float
  // WAV, and writes the result under another name because an input may not be replaced.
  const ToolRun again =
      runTool("render " + q(hxBundle()) + " --in " + q(out) + " --out " + q(out + ".2.wav") + " --mono");
  EXPECT_EQ(again.code, 0);

  // One frame is said as one.
  const std::string single = scratch("krv-one-frame.wav");
  writeSine(single, {"krv-one-frame.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 48000}, 1);
  // Frames count from 0, so in an input of one frame the point at frame 1 already lies past the
  // end. That gives a warning with the singular "1 frame", while the run still ends with 0.
  const std::string point = writeFile("krv-one-point.txt", "1 8 0.5\n");
  const ToolRun one =
      runTool("render " + q(hxBundle()) + " --mono --in " + q(single) + " --automate " + q(point) + " --out " + q(out));
  EXPECT_EQ(one.code, 0) << firstError(one);
  EXPECT_NE(one.out.find("48000 Hz, 1 channel, 1 frame\n"), std::string::npos) << one.out;
  // An ASSERT and not an EXPECT, because the next line indexes the first error: with an empty list
  // the test has to stop here.
  ASSERT_EQ(one.errors.size(), 1u);
  EXPECT_NE(one.errors[0].find("past the end of the input (1 frame)"), std::string::npos) << one.errors[0];

  // The built-in signal lasts ten seconds, 441000 frames at 44100 Hz, numbered 0 to 440999. The
  // points at 441000 and 441001 are therefore late and the one at 440999 is not, which gives the
  // count of 2 in the warning. The points are not in order of time, and a late bypass point counts
  // like a slot's.
  const std::string late = writeFile("krv-late-automation.txt", "441000 8 0.5\n441001 bypass 1\n440999 8 0.1\n");
  const ToolRun past = runTool("render " + q(hxBundle()) + " --out " + q(out) + " --rate 44100 --automate " + q(late));
  EXPECT_EQ(past.code, 0);
  ASSERT_EQ(past.errors.size(), 1u);
  EXPECT_EQ(past.errors[0],
            "krvhost: warning: 2 automation points lie past the end of the input (441000 frames) and were not applied");
}

// --preset takes a factory preset's name, in any case, as --param takes a
// parameter's; what follows is what the number gives.
TEST(KrvhostCommandLine, AFactoryPresetIsChosenByItsNumberOrByItsNameInAnyCase) {
  // The run with the number 5 sets the reference, both as printed text and as saved state. Each
  // spelling of the name must then reproduce it exactly, so nothing in the output may depend on
  // how the preset was asked for.
  const std::string b = q(hxBundle());
  const std::string out = q(scratch("krv-preset.wav"));
  const std::string chunk = scratch("krv-preset.chunk");
  const std::string picture = q(scratch("krv-preset.png"));
  const std::string render = "render " + b + " --rate 22050 --out " + out + " --preset ";
  // The parameter stands before the preset on this command line. The order is the same in each
  // save, so the chunks can be compared byte for byte.
  const std::string save = "state save " + b + " " + q(chunk) + " --param 8=0.9 --preset ";
  const ToolRun rendered = runTool(render + "5");
  ASSERT_EQ(rendered.code, 0) << firstError(rendered);
  // rfind with a start position of 0 can match nowhere but at the beginning, so a result of 0
  // means "starts with". The other tests use the same idiom.
  EXPECT_EQ(rendered.out.rfind("preset: 5 \"CompressHeavy1\"\n", 0), 0u) << rendered.out;
  ASSERT_EQ(runTool(save + "5").code, 0);
  const std::string saved = krvtest::readFile(chunk);
  // "+5" belongs to the list because a signed number must still be read as the number 5 and not
  // looked up as a name.
  for (const std::string name : {"CompressHeavy1", "compressheavy1", "COMPRESSheavy1", "+5"}) {
    EXPECT_EQ(runTool(render + q(name)).out, rendered.out) << name;
    ASSERT_EQ(runTool(save + q(name)).code, 0) << name;
    EXPECT_EQ(krvtest::readFile(chunk), saved) << name;
  }
  const ToolRun editor = runTool("editor " + b + " --zoom 125 --preset compressHEAVY1 --screenshot " + picture);
  EXPECT_EQ(editor.code, 0) << firstError(editor);
  // Loads the chunk the last pass of the loop saved. A state carries the preset's name and not its
  // number, so the line reads `preset: "CompressHeavy1"` here, where a render prints `preset: 5
  // "CompressHeavy1"`.
  EXPECT_EQ(runTool("state load " + b + " " + q(chunk)).out.rfind("preset: \"CompressHeavy1\"\n", 0), 0u);
}

// One rule: 2 for what is wrong on the command line or in an automation file,
// 1 for what fails while the command runs (a file, the plug-in).
TEST(KrvhostCommandLine, EveryFailureEndsWithOneErrorLineAndTheCodeOfItsKind) {
  const std::string out = scratch("krv-never.wav");
  const std::string notAudio = writeFile("krv-not-audio.wav", "this is no audio file");
  // Each automation file below holds a single mistake, so that the one error line can be tied to
  // it. This one has two fields where three are needed.
  const std::string badAutomation = writeFile("krv-bad-automation.txt", "0 8\n");
  const std::string bypassSlot = writeFile("krv-bypass-slot.txt", "0 -1 1\n");
  const std::string farSlot = writeFile("krv-far-slot.txt", "0 15 0.5\n");
  const std::string earlyFrame = writeFile("krv-early-frame.txt", "-5 3 0.5\n");
  const std::string nanValue = writeFile("krv-nan-value.txt", "0 8 nan\n");
  const std::string farValue = writeFile("krv-far-value.txt", "# frame slot value\n0 8 1.5\n");
  const std::string folder = scratch("krv-a-folder");
  // The result is not looked at, since the folder may be there from an earlier run, and that
  // serves as well.
  mkdir(folder.c_str(), 0755);
  const std::string b = q(hxBundle());
  const std::string r = "render " + b + " --out " + q(out);
  // One failing command line, the exit code it must give and a piece of text its error line must
  // contain.
  struct Case {
    std::string arguments;
    int code;
    std::string mentions;
  };
  // The rows are grouped by kind. First come failures met while running, with code 1: unreadable
  // inputs, folders where a file is wanted, a bundle that is not there. Then come mistakes in the
  // arguments or in an automation file, with code 2. An automation file that cannot be read is of
  // the first kind, one that can be read but holds a bad line is of the second. A new row needs a
  // single mistake, as exactly one error line is accepted.
  const Case cases[] = {
      {r + " --in /nonexistent/in.wav", 1, "/nonexistent/in.wav"},
      {r + " --in " + q(notAudio), 1, "cannot read"},
      {r + " --in " + q(folder), 1, "cannot read " + folder + ": it is a folder"},
      {"render " + b + " --out " + q(folder + "/"), 1, "cannot write " + folder + "/: it is a folder"},
      {"render " + b + " --out " + q(folder), 1, "cannot write " + folder + ": it is a folder"},
      {r + " --automate /nonexistent/auto.txt", 1, "cannot read the automation file /nonexistent/auto.txt: No such"},
      {r + " --automate " + q(folder), 1, "cannot read the automation file " + folder + ": it is a folder"},
      {"render /nonexistent/KRV.aaxplugin --out " + q(out), 1, "cannot find"},
      {"state load " + b + " /nonexistent/state.chunk", 1, "cannot read"},
      {"state load " + b + " " + q(folder), 1, "cannot read " + folder + ": it is a folder"},
      {"state save " + b + " " + q(folder), 1, "cannot write " + folder + ": it is a folder"},
      {"editor " + b + " --screenshot " + q(folder + "/"), 1, "cannot write " + folder + "/: it is a folder"},
      {r + " --param 14=0.5", 2, "unknown slot 14"},
      {r + " --param 999=0.5", 2, "unknown slot 999"},
      {r + " --param -1=1", 2, "unknown slot -1"},
      {r + " --param three=0.5", 2, "unknown parameter 'three'"},
      {r + " --param 3=1.5", 2, "--param 3=1.5: 1.5 is outside 0..1"},
      {r + " --param 3=-0.1", 2, "-0.1 is outside 0..1"},
      {r + " --param Compression=nan", 2, "--param Compression=nan: 'nan' is not a number"},
      {r + " --param 3=half", 2, "'half' is not a number"},
      {r + " --param 8", 2, "TARGET=VALUE"},
      {r + " --automate " + q(badAutomation), 2, badAutomation + ":1: expected FRAME TARGET VALUE"},
      {r + " --automate " + q(bypassSlot), 2, bypassSlot + ":1: unknown slot -1"},
      {r + " --automate " + q(farSlot), 2, farSlot + ":1: unknown slot 15"},
      {r + " --automate " + q(earlyFrame), 2, earlyFrame + ":1: negative frame -5"},
      {r + " --automate " + q(nanValue), 2, nanValue + ":1: 'nan' is not a number"},
      {r + " --automate " + q(farValue), 2, farValue + ":2: 1.5 is outside 0..1"},
      {r + " --preset 43", 2, "no factory preset 43 (the factory presets: 0 to 42, or their names"},
      {r + " --preset -1", 2, "no factory preset -1"},
      {r + " --preset Bogus", 2, "unknown factory preset 'Bogus'"},
      {"state save " + b + " " + q(out + ".chunk") + " --preset Bogus", 2, "unknown factory preset 'Bogus'"},
      {"editor " + b + " --preset Bogus --screenshot " + q(out + ".png"), 2, "unknown factory preset 'Bogus'"},
      {"render " + b + " --out " + q(out + ".xyz"), 2, "from its extension"},
      {"render " + b, 2, "--out"},
      {"frobnicate " + b, 2, "unknown command"},
      {"editor " + b, 2, "either --screenshot FILE or --window"},
      {"editor " + b + " --window --browser", 2, "--browser is for --screenshot"},
      {"editor " + b + " --zoom 50 --screenshot " + q(out + ".png"), 2, "--zoom expects 70..400"},
      {"describe " + b + " --out " + q(out), 2, "describe does not take --out"},
      {"state load " + b + " x.chunk --param 3=0.5", 2, "state load does not take --param"},
      {r + " --frobnicate", 2, "unknown option --frobnicate"},
      {"render " + b + " --mono=yes --out " + q(out), 2, "--mono takes no value"},
      {"render " + b + " --out", 2, "--out needs a value (FILE)"},
      {"render " + b + " --block=0 --out " + q(out), 2, "--block expects 1..65536 frames"},
      {"render " + b + " --block=nan --out " + q(out), 2, "--block expects 1..65536 frames"},
      {"describe", 2, "describe needs BUNDLE"},
      {"state load " + b, 2, "state load needs CHUNK"},
      {"state", 2, "state expects save or load"},
      {"render " + b + " extra --out " + q(out), 2, "unexpected argument extra"},
      {"", 2, "no command given"},
  };
  // Every case must meet the same four conditions: its exit code, one error line, the common
  // prefix with the expected text in it, and nothing on standard output. The last one means a
  // command has to check its arguments and files before it prints its first result.
  for (const Case& c : cases) {
    const ToolRun run = runTool(c.arguments);
    EXPECT_EQ(run.code, c.code) << c.arguments << ": " << firstError(run);
    ASSERT_EQ(run.errors.size(), 1u) << c.arguments;
    EXPECT_EQ(run.errors[0].rfind("krvhost: error: ", 0), 0u) << run.errors[0];
    EXPECT_NE(run.errors[0].find(c.mentions), std::string::npos) << run.errors[0];
    EXPECT_TRUE(run.out.empty()) << c.arguments << ": nothing done\n" << run.out;
  }
  // Most rows that render name this one output path, so a single look after the loop shows that
  // none of them left a file behind.
  EXPECT_NE(access(out.c_str(), F_OK), 0);
}

namespace {

// Returns the interleaved samples of a file as floats, or an empty vector if it cannot be opened.
// It reports that with EXPECT and then returns by hand, because ASSERT does not compile in a
// function with a return value.
std::vector<float> samplesOf(const std::string& path) {
  // libsndfile wants the structure zeroed before it opens a file for reading; it then fills in the
  // rate, the channels and the length.
  SF_INFO info = {};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  EXPECT_NE(file, nullptr) << path;
  if (!file) return {};
  std::vector<float> samples(size_t(info.frames) * size_t(info.channels));
  sf_readf_float(file, samples.data(), info.frames);
  sf_close(file);
  return samples;
}

// Gives the length as libsndfile reports it, without reading the samples. A file that cannot be
// opened gives -1, which no expected length equals, so the caller's own check fails.
int64_t framesOf(const std::string& path) {
  SF_INFO info = {};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) return -1;
  sf_close(file);
  return info.frames;
}

}  // namespace

// Three inputs that differ in container, rate, sample width and channel count are each rendered
// twice, as stereo and as mono, which makes six outputs to measure.
TEST(KrvhostCommandLine, RenderKeepsTheRateAndLengthOfAnyReadableInput) {
  const InputFile inputs[] = {
      {"krv-mono-22050.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 22050},
      {"krv-stereo-96000.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_24, 2, 96000},
      {"krv-stereo-44100.aiff", SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 2, 44100},
  };
  const int frames = 5000;
  for (const InputFile& in : inputs) {
    const std::string inPath = scratch(in.name);
    writeSine(inPath, in, frames);
    for (const bool mono : {false, true}) {
      const std::string outPath = inPath + (mono ? ".mono.wav" : ".out.wav");
      const ToolRun run =
          runTool("render " + q(hxBundle()) + " --in " + q(inPath) + " --out " + q(outPath) + (mono ? " --mono" : ""));
      ASSERT_EQ(run.code, 0) << in.name << firstError(run);
      SF_INFO info = {};
      SNDFILE* out = sf_open(outPath.c_str(), SFM_READ, &info);
      ASSERT_NE(out, nullptr) << in.name;
      sf_close(out);
      // Masking with SF_FORMAT_TYPEMASK leaves the container and drops the sample encoding. The
      // output is a WAV even for the FLAC and AIFF inputs, because the format comes from the
      // output's name.
      EXPECT_EQ(info.format & SF_FORMAT_TYPEMASK, SF_FORMAT_WAV) << in.name;
      EXPECT_EQ(info.samplerate, in.rate) << in.name;
      EXPECT_EQ(info.frames, frames) << in.name;
      // The channel count follows --mono and not the input: the one-channel file gives two
      // channels without the option, and the stereo files give one with it.
      EXPECT_EQ(info.channels, mono ? 1 : 2) << in.name;
    }
  }
}

// A name without a slash has no folder part to take a path from, so it has to be looked for in the
// folder the tool runs in. The link stands outside a bundle layout, which also shows that a
// library can be given directly.
TEST(KrvhostCommandLine, ABareLibraryNameIsTakenFromTheWorkingFolder) {
  const std::string folder = scratch("krv-bare");
  mkdir(folder.c_str(), 0755);
  const std::string link = folder + "/hx.so";
  // symlink fails if the name exists, so a link left by an earlier run has to go first.
  unlink(link.c_str());
  ASSERT_EQ(symlink(hxLibrary().c_str(), link.c_str()), 0);
  const ToolRun run = runTool("describe hx.so", {folder});
  EXPECT_EQ(run.code, 0) << firstError(run);
  EXPECT_NE(run.out.find("     0  Process"), std::string::npos);
}

// The first render just makes a file at 48000 Hz. Asking for 44100 Hz with that input must be
// refused, because writing the same samples under another rate would change pitch and length;
// repeating the file's own rate must be accepted.
TEST(KrvhostCommandLine, RateOfAnInputFileIsNotRelabelled) {
  const std::string in = scratch("krv-rate-in.wav");
  ASSERT_EQ(runTool("render " + q(hxBundle()) + " --out " + q(in) + " --rate 48000").code, 0);
  const std::string r = "render " + q(hxBundle()) + " --in " + q(in) + " --out " + q(in + ".out.wav");
  const ToolRun other = runTool(r + " --rate 44100");
  EXPECT_EQ(other.code, 2) << "the command line asks for what krvhost does not do";
  ASSERT_EQ(other.errors.size(), 1u);
  EXPECT_NE(other.errors[0].find("does not resample"), std::string::npos) << other.errors[0];
  EXPECT_EQ(runTool(r + " --rate 48000").code, 0) << "the file's own rate is fine";
}

TEST(KrvhostCommandLine, TheCommandLineReadsAsOtherAudioToolsDo) {
  const std::string b = q(hxBundle());
  const std::string out = q(scratch("krv-conventions.wav"));
  struct Case {
    std::string arguments;
    std::string printed;
  };
  const Case cases[] = {
      {"--version", "krvhost 2.0 (libsndfile-"},
      {"render " + b + " --out=" + out + " --block=300 --param=Compression=0.75 --rate=22050", "7.50"},
      {"render " + b + " --out " + out + " --block 300 --param Compression=0.75 --rate 22050", "7.50"},
  };
  for (const Case& c : cases) {
    const ToolRun run = runTool(c.arguments);
    EXPECT_EQ(run.code, 0) << c.arguments << ": " << firstError(run);
    EXPECT_NE(run.out.find(c.printed), std::string::npos) << c.arguments << "\n" << run.out;
  }
}

// Each command's --help: its own usage and options, and only the notes that
// apply to it; the exit codes in every one.
TEST(KrvhostCommandLine, EachCommandsHelpGivesItsOwnOptionsAndOnlyTheNotesThatApply) {
  // Each phrase marks one note of the help text. Keeping them as named strings lets the same
  // phrase be required of one command and forbidden for another, so a rewording is followed up in
  // one place.
  const std::string exitCodes = "Exit codes: 0 done; 1 the command failed while it ran";
  const std::string values = "Values are normalised: every parameter takes a value from 0 to 1";
  const std::string automation = "\"FRAME TARGET VALUE\"";
  const std::string formats = "The output's extension chooses its format";
  const std::string editor = "The editor: --screenshot renders";
  const std::string signals = "SIGINT, SIGTERM and SIGHUP end every command by that signal";
  // `printed` must all occur in the output and `absent` must not occur at all. The general --help
  // has an empty `absent` list, since it carries each of the notes.
  struct Case {
    std::string arguments;
    std::vector<std::string> printed;
    std::vector<std::string> absent;
  };
  const Case cases[] = {
      {"--help", {"  state save BUNDLE CHUNK", exitCodes, values, automation, formats, editor, signals}, {}},
      {"describe --help",
       {"usage: krvhost describe BUNDLE [OPTIONS]\n", "  --verbose", "BUNDLE is a plug-in bundle", exitCodes, signals},
       {"--param", values, automation, formats, editor}},
      {"render --help",
       {"usage: krvhost render BUNDLE [OPTIONS]\n", "  --param TARGET=VALUE", "  --preset PRESET", values, automation,
        formats, exitCodes},
       {"--screenshot", "--verbose", editor}},
      {"state save --help",
       {"usage: krvhost state save BUNDLE CHUNK [OPTIONS]\n", "  --preset PRESET", values, exitCodes},
       {"--out", automation, formats, editor}},
      {"state load --help",
       {"usage: krvhost state load BUNDLE CHUNK\n", exitCodes, signals},
       {"Options:", "--param", values, automation, formats, editor, "temporary name"}},
      {"editor --help",
       {"usage: krvhost editor BUNDLE [OPTIONS]\n", "  --screenshot FILE", "  --window", values, editor, exitCodes},
       {"--automate", automation, formats}},
  };
  // Help is a success: it ends with 0 and goes to standard output, which is where both lists are
  // searched.
  for (const Case& c : cases) {
    const ToolRun run = runTool(c.arguments);
    EXPECT_EQ(run.code, 0) << c.arguments << ": " << firstError(run);
    for (const std::string& text : c.printed)
      EXPECT_NE(run.out.find(text), std::string::npos) << c.arguments << " lacks " << text << "\n" << run.out;
    for (const std::string& text : c.absent)
      EXPECT_EQ(run.out.find(text), std::string::npos) << c.arguments << " has " << text << "\n" << run.out;
  }
}

// Writing an output over a file the same run reads would destroy it, so the tool has to recognise
// that file whatever name it is given. Inputs, automation files and the plug-in's library are each
// tried under their own or another name.
TEST(KrvhostCommandLine, NoOutputReplacesAFileTheRunOpenedUnderAnyName) {
  namespace fs = std::filesystem;
  const std::string folder = scratch("krv-same");
  // Clears what an earlier run left. copy_file, symlink and link all fail if their target exists.
  fs::remove_all(folder);
  // A bundle of its own, so that a failure cannot spoil the build's library.
  const std::string bundle = folder + "/KRV quillonHX.aaxplugin";
  const std::string library = bundle + "/Contents/x86_64-linux/KRV quillonHX.so";
  fs::create_directories(fs::path(library).parent_path());
  fs::copy_file(hxLibrary(), library);
  const std::string in = folder + "/take.wav";
  writeSine(in, {"take.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 48000}, 4800);
  // Goes into the folder made just above, so it cannot move before create_directories.
  const std::string points = writeFile("krv-same/points.txt", "0 8 0.5\n");
  ASSERT_EQ(symlink(in.c_str(), (folder + "/link.wav").c_str()), 0);
  // A hard link is a second name with equal standing. Resolving the path does not lead back to
  // take.wav, so comparing resolved names is not enough here: the file's identity, its device and
  // inode, has to be compared.
  ASSERT_EQ(link(in.c_str(), (folder + "/hard.wav").c_str()), 0);
  // The links to the library end in .chunk and .png so that the commands accept the names as
  // outputs and get as far as comparing files; a picture without .png would be refused earlier,
  // with code 2.
  ASSERT_EQ(symlink(library.c_str(), (folder + "/library.chunk").c_str()), 0);
  ASSERT_EQ(symlink(library.c_str(), (folder + "/library.png").c_str()), 0);
  ASSERT_EQ(symlink(points.c_str(), (folder + "/points.wav").c_str()), 0);
  const std::string b = q(bundle);
  const std::string render = "render " + b + " --in " + q(in) + " --out ";
  struct Case {
    std::string arguments;
    // The real file behind the output name. Its bytes are read before and after the run, so a
    // write through a link shows up as well.
    std::string file;  // what the output names
    std::string mentions;
  };
  const Case cases[] = {
      {render + q(in), in, "is the input file"},
      {render + q(folder + "/./take.wav"), in, "is the input file"},
      {render + q(folder + "/../" + fs::path(folder).filename().string() + "/take.wav"), in, "is the input file"},
      {render + q(folder + "/link.wav"), in, "is the input file"},
      {render + q(folder + "/hard.wav"), in, "is the input file"},
      {"state save " + b + " " + q(library), library, "is the plug-in's library"},
      {"state save " + b + " " + q(folder + "/library.chunk"), library, "is the plug-in's library"},
      {"editor " + b + " --screenshot " + q(folder + "/library.png"), library, "is the plug-in's library"},
      {"render " + b + " --automate " + q(points) + " --out " + q(folder + "/points.wav"), points,
       "is the automation file"},
  };
  for (const Case& c : cases) {
    const std::string before = krvtest::readFile(c.file);
    const ToolRun run = runTool(c.arguments);
    // The code is 1 and not 2: the arguments are well formed, and the clash shows when the files
    // themselves are looked at.
    EXPECT_EQ(run.code, 1) << c.arguments;
    ASSERT_EQ(run.errors.size(), 1u) << c.arguments;
    EXPECT_NE(run.errors[0].find(c.mentions), std::string::npos) << run.errors[0];
    EXPECT_TRUE(run.out.empty()) << "refused before rendering: " << run.out;
    // The message alone would not prove it: a tool that opened the output before comparing would
    // have emptied the file by the time it complained.
    EXPECT_EQ(krvtest::readFile(c.file), before) << c.arguments;
  }
  fs::remove_all(folder);
}

// The extension picks the container, in upper or lower case, and the container with the input's
// samples picks the encoding. Those that can hold float get float even from a 16-bit input. FLAC
// cannot, so the float signal becomes 24-bit and the 16-bit file stays 16-bit. Ogg becomes Vorbis.
TEST(KrvhostCommandLine, TheOutputFormatFollowsTheExtension) {
  const std::string in = scratch("krv-format-in.wav");
  writeSine(in, {"krv-format-in.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 22050}, 3000);
  struct Case {
    bool fromFile;  // else the built-in signal, whose samples are float
    std::string name;
    int format;
  };
  const Case cases[] = {
      {false, "a.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT},    {true, "b.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT},
      {false, "c.FLAC", SF_FORMAT_FLAC | SF_FORMAT_PCM_24}, {true, "d.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16},
      {false, "e.aiff", SF_FORMAT_AIFF | SF_FORMAT_FLOAT},  {false, "f.aif", SF_FORMAT_AIFF | SF_FORMAT_FLOAT},
      {false, "g.caf", SF_FORMAT_CAF | SF_FORMAT_FLOAT},    {true, "h.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS},
      {false, "i.w64", SF_FORMAT_W64 | SF_FORMAT_FLOAT},    {true, "j.rf64", SF_FORMAT_RF64 | SF_FORMAT_FLOAT},
      {true, "k.au", SF_FORMAT_AU | SF_FORMAT_FLOAT},
  };
  // Each row is rendered twice from the same arguments: the first output is checked for format and
  // length, the second for being identical to the first.
  for (const Case& c : cases) {
    const std::string out = scratch("krv-format-" + c.name);
    const std::string render = "render " + q(hxBundle()) + (c.fromFile ? " --in " + q(in) : " --rate 22050");
    const ToolRun run = runTool(render + " --out " + q(out));
    ASSERT_EQ(run.code, 0) << c.name << ": " << firstError(run);
    SF_INFO info = {};
    SNDFILE* file = sf_open(out.c_str(), SFM_READ, &info);
    ASSERT_NE(file, nullptr) << c.name;
    sf_close(file);
    EXPECT_EQ(info.format, c.format) << c.name << ": 0x" << std::hex << info.format;
    // Without --in the length is that of the built-in signal, ten seconds at 22050 Hz, which is
    // 220500 frames; with it, the 3000 frames written above.
    EXPECT_EQ(info.frames, c.fromFile ? 3000 : 220500) << c.name;
    // The same render is the same bytes: no peak chunk with the time of
    // writing, no stream number drawn from the clock.
    const std::string head = krvtest::readFile(out).substr(0, 512);
    // In a PEAK chunk the tag, the size and the version take four bytes each, so the time of
    // writing begins 12 bytes after the tag. It must be zero, or two renders in different seconds
    // would differ. Outputs without the tag near their start skip this check.
    const size_t peak = head.find("PEAK");
    if (peak != std::string::npos) {
      EXPECT_EQ(head.substr(peak + 12, 4), std::string(4, '\0')) << c.name << ": the peak chunk's time";
    }
    // The extra word goes in front of the case's name, so the extension, and with it the format,
    // stays the same.
    const std::string again = scratch("krv-format-again-" + c.name);
    ASSERT_EQ(runTool(render + " --out " + q(again)).code, 0) << c.name;
    // Compares inside EXPECT_TRUE so that a failure prints the case's name and not the contents of
    // two audio files.
    EXPECT_TRUE(krvtest::readFile(out) == krvtest::readFile(again)) << c.name << " differs from its second render";
  }
  // SD2 keeps its header in a second file, which one temporary file cannot carry.
  for (const std::string name : {"x.xyz", "no-extension", "dotted.folder/file", "x.sd2"}) {
    const std::string out = scratch("krv-format-" + name);
    const ToolRun run = runTool("render " + q(hxBundle()) + " --out " + q(out));
    EXPECT_EQ(run.code, 2) << name;
    ASSERT_EQ(run.errors.size(), 1u) << name;
    EXPECT_NE(run.errors[0].find("from its extension"), std::string::npos) << run.errors[0];
    EXPECT_TRUE(run.out.empty()) << "refused before rendering";
    EXPECT_NE(access(out.c_str(), F_OK), 0) << name;
  }
}

// Renders the same loud signal into an integer and a float file. The float file keeps what the
// engine gave, so it serves as the reference for what the integer file should hold after limiting.
TEST(KrvhostCommandLine, AnIntegerOutputIsLimitedAtFullScaleAndSaysSo) {
  // The make-up at its maximum lifts the built-in signal above full scale; the count at the end of
  // the test confirms that it did.
  const std::string hot = "render " + q(hxBundle()) + " --rate 22050 --param Make-up=1 --out ";
  const std::string flac = scratch("krv-hot.flac");
  const std::string wav = scratch("krv-hot.wav");
  const ToolRun limited = runTool(hot + q(flac));
  ASSERT_EQ(limited.code, 0) << firstError(limited);
  ASSERT_EQ(limited.errors.size(), 1u);
  EXPECT_NE(limited.errors[0].find("warning: the output peaks above full scale"), std::string::npos)
      << limited.errors[0];
  const ToolRun floating = runTool(hot + q(wav));
  ASSERT_EQ(floating.code, 0) << firstError(floating);
  EXPECT_TRUE(floating.errors.empty()) << "a float file holds any level";

  const std::vector<float> a = samplesOf(flac), b = samplesOf(wav);
  // The loop indexes both vectors with one counter, so equal sizes are a condition for it and not
  // just a result.
  ASSERT_EQ(a.size(), b.size());
  size_t over = 0;
  // Each integer sample must equal the float one held to -1..1. A float of 1.3 must come back as
  // about 1.0; wrapped round it would come back near -0.7. The tolerance of 1e-5 leaves room for
  // 24-bit rounding, whose step is about 1.2e-7, and for full scale lying one step below 1.
  for (size_t i = 0; i < a.size(); ++i) {
    over += std::fabs(b[i]) > 1.0f;
    ASSERT_NEAR(a[i], std::clamp(b[i], -1.0f, 1.0f), 1e-5f) << "sample " << i << ": limited, not wrapped round";
  }
  // Without enough samples above full scale the comparison would pass with no limiting done, so
  // more than 100 must have been over.
  EXPECT_GT(over, 100u);
}

namespace {

// The containers whose own length libsndfile's readers state, or whose end
// (Ogg) shows.
struct Container {
  // Used as the end of the file name; the encoding is chosen by `format` and not by the name.
  const char* extension;
  int format;
};
// Shared by the cut-off test and the whole-file test, so a container added here is tried in both.
// Each must then warn when it is truncated and stay silent when it is complete.
const Container kContainers[] = {
    {"wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16},   {"aiff", SF_FORMAT_AIFF | SF_FORMAT_PCM_16},
    {"w64", SF_FORMAT_W64 | SF_FORMAT_PCM_16},   {"rf64", SF_FORMAT_RF64 | SF_FORMAT_PCM_16},
    {"au", SF_FORMAT_AU | SF_FORMAT_PCM_16},     {"caf", SF_FORMAT_CAF | SF_FORMAT_PCM_16},
    {"flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16}, {"ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS},
};

// Renders `in` as a file or piped into standard input ("-").
ToolRun renderInput(const std::string& in, bool piped, const std::string& out) {
  // The last member is shell text placed in front of the command. For a piped run it is "cat FILE
  // |", so the tool sees "-" as its input name and a stream it cannot seek in.
  return runTool("render " + q(hxBundle()) + " --in " + q(piped ? "-" : in) + " --out " + q(out),
                 {"", false, -1, piped ? "cat " + q(in) + " |" : ""});
}

// The 32-bit field `offset` bytes after the first `tag` in `bytes` set to `value`.
void setField(std::string* bytes, const std::string& tag, size_t offset, uint32_t value, bool big) {
  // The offset counts from the first byte of the tag, so 4 is the field right after a four-letter
  // tag. The tag must be present, as a failed search is not caught. With `big` the highest byte
  // goes first, by shifts of 24, 16, 8 and 0; otherwise the lowest does. For example 0x7FFFF024 is
  // stored as 24 F0 FF 7F in little-endian order.
  const size_t at = bytes->find(tag) + offset;
  for (int b = 0; b < 4; ++b) (*bytes)[at + size_t(b)] = char(value >> (big ? 24 - 8 * b : 8 * b));
}

// A FLAC file whose STREAMINFO block, then its last, states no frame count
// (0), as an encoder that does not know it writes it.
std::string noFrameCount(std::string flac) {
  // The "fLaC" mark and the block's head take 8 bytes, and the block begins with 10 bytes of block
  // and frame sizes. The rate, channels and sample width fill the next 28 bits, bytes 18 to 20 and
  // the upper half of 21. The 36-bit frame count is the lower half of byte 21 and bytes 22 to 25,
  // so the mask must keep the upper half.
  flac[21] = char(flac[21] & 0xF0);
  flac.replace(22, 4, 4, '\0');
  // 42 bytes are the mark, the block's head and its 34 bytes, with nothing after them. The block
  // must then be flagged as the last one, the top bit of byte 4, or a reader would look for
  // another block.
  if (flac.size() == 42) flac[4] = char(0x80);
  return flac;
}

}  // namespace

// Each container is shortened and rendered both as a file and through a pipe. The run must succeed
// with what is left and give one warning, whose number must match the length of the output.
TEST(KrvhostCommandLine, ACutOffInputRendersWhatIsThereAndSaysHowMuchWasPromised) {
  // Long enough for an Ogg stream to keep whole pages of audio when cut.
  const int frames = 300000;
  for (const Container& c : kContainers) {
    const std::string in = scratch(std::string("krv-cut.") + c.extension);
    writeSine(in, {"cut", c.format, 2, 48000}, frames);
    // Keeps three fifths of the bytes. The header stays whole and goes on stating the full length,
    // which is what makes the shortfall visible.
    ASSERT_EQ(truncate(in.c_str(), off_t(krvtest::readFile(in).size() * 3 / 5)), 0);
    for (const bool piped : {false, true}) {
      const std::string out = in + ".out.wav";
      const ToolRun run = renderInput(in, piped, out);
      ASSERT_EQ(run.code, 0) << c.extension << (piped ? " piped: " : ": ") << firstError(run);
      ASSERT_EQ(run.errors.size(), 1u) << c.extension << (piped ? " piped" : "");
      const int64_t rendered = framesOf(out);
      EXPECT_GT(rendered, 0) << c.extension;
      EXPECT_LT(rendered, frames) << c.extension;
      const std::string name = piped ? "-" : in, there = std::to_string(rendered);
      // An Ogg stream has no total in its header, so the tool cannot name a promised number; it
      // can tell just that the end of the stream is missing. The other containers state 300000
      // frames.
      const std::string said = c.format == (SF_FORMAT_OGG | SF_FORMAT_VORBIS)
                                   ? "warning: " + name + " ends before the end of its stream (cut off); " + there +
                                         " frames were read and rendered"
                                   : "warning: the header of " + name + " promises 300000 frames; " + there +
                                         " frames were read and rendered";
      EXPECT_EQ(run.errors[0].find("krvhost: " + said), 0u) << run.errors[0];
    }
  }
}

// The counterpart of the cut-off test: a warning is due when a header makes a promise that is not
// kept, not when the length is unknown or a placeholder.
TEST(KrvhostCommandLine, AnInputOfUnknownOrWhollyReadLengthRendersWithoutAWarning) {
  struct Case {
    std::string name;
    int format;
    int frames;
    // Edits the bytes of the written file in place. An empty function means the file is used as
    // libsndfile wrote it.
    std::function<void(std::string*)> patch;  // what a streaming writer leaves in the header
  };
  std::vector<Case> cases;
  for (const Container& c : kContainers) cases.push_back({std::string("whole.") + c.extension, c.format, 20000, {}});
  const int wav = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  const int flac = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
  const std::vector<Case> streamed = {
      {"empty.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 0, {}},
      {"empty.flac", flac, 0, [](std::string* b) { *b = noFrameCount(b->substr(0, 42)); }},
      {"unknown.flac", flac, 20000, [](std::string* b) { *b = noFrameCount(*b); }},
      {"open.wav", wav, 20000,
       [](std::string* b) {
         // Both sizes are far larger than the file but agree with each other: the RIFF size
         // exceeds the data size by 0x24, or 36 bytes, for the form name, a 24-byte format chunk
         // and the 8-byte head of the data chunk.
         setField(b, "RIFF", 4, 0x7FFFF024u, false);
         setField(b, "data", 4, 0x7FFFF000u, false);
       }},
      {"unknown.wav", wav, 20000, [](std::string* b) { setField(b, "data", 4, 0xFFFFFFFFu, false); }},
      {"open.aiff", SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 20000,
       [](std::string* b) {
         // In the COMM chunk the frame count follows the tag, the size and a 2-byte channel count,
         // hence offset 10. One frame of 16-bit stereo is 4 bytes, so the count is the data size
         // divided by 4. The SSND size is 8 larger, for the two 4-byte fields ahead of the
         // samples. AIFF stores them high byte first.
         setField(b, "COMM", 10, 0x7F000000u / 4, true);
         setField(b, "SSND", 4, 0x7F000008u, true);
       }},
      {"unknown.au", SF_FORMAT_AU | SF_FORMAT_PCM_16, 20000,
       [](std::string* b) { setField(b, ".snd", 8, 0xFFFFFFFFu, true); }},
  };
  cases.insert(cases.end(), streamed.begin(), streamed.end());
  for (const Case& c : cases) {
    const std::string in = scratch("krv-" + c.name);
    // The empty FLAC is first written with one frame, and its patch then cuts the file back to the
    // 42 header bytes. The empty Ogg has no patch, so the next line writes it again with no
    // frames.
    writeSine(in, {"whole", c.format, 2, 48000}, std::max(c.frames, 1));
    if (c.frames == 0 && !c.patch) writeSine(in, {"whole", c.format, 2, 48000}, 0);
    if (c.patch) {
      std::string bytes = krvtest::readFile(in);
      c.patch(&bytes);
      krvtest::writeFile(in, bytes);
    }
    for (const bool piped : {false, true}) {
      const ToolRun run = renderInput(in, piped, in + ".out.wav");
      EXPECT_EQ(run.code, 0) << c.name << (piped ? " piped: " : ": ") << firstError(run);
      EXPECT_TRUE(run.errors.empty()) << c.name << (piped ? " piped: " : ": ") << firstError(run);
      // Silence is not enough: the output must hold exactly the frames that were written, so a
      // placeholder length must neither stretch nor shorten it. For the empty inputs that means a
      // readable output of 0 frames.
      EXPECT_EQ(framesOf(in + ".out.wav"), c.frames) << c.name << (piped ? " piped" : "");
    }
  }
}

// The render of a regular file is the reference, and each way of streaming the same bytes must
// give equal samples. Two lengths, two containers and three ways make twelve streamed runs.
TEST(KrvhostCommandLine, APipedInputRendersAsTheFileDoes) {
  const std::string fifo = scratch("krv-fifo");
  unlink(fifo.c_str());
  // Fails if the name exists, hence the unlink above. The one FIFO serves all the rounds, each
  // with a new writer.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const InputFile inputs[] = {
      {"krv-piped.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 48000},
      {"krv-piped.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 2, 44100},
  };
  // The long input runs past what a header check could take from a pipe.
  for (const int frames : {100000, 1000}) {
    for (const InputFile& input : inputs) {
      const std::string in = scratch(input.name), out = in + ".out.wav";
      writeSine(in, input, frames);
      ASSERT_EQ(runTool("render " + q(hxBundle()) + " --in " + q(in) + " --out " + q(out)).code, 0);
      const std::vector<float> rendered = samplesOf(out);
      // Guards the comparison below: if the reference were empty, an equally empty piped render
      // would pass as equal.
      ASSERT_EQ(rendered.size(), size_t(frames) * 2);
      struct Way {
        std::string name;
        // Shell text put in front of the command. For the FIFO the writer is started in the
        // background with &, because opening a FIFO for writing waits until someone opens it for
        // reading; in the foreground the shell would not get as far as starting krvhost.
        std::string feed;
        std::string in;
      };
      const Way ways[] = {
          {"a pipe into -", "cat " + q(in) + " |", "-"},
          {"a pipe into /dev/stdin", "cat " + q(in) + " |", "/dev/stdin"},
          {"a FIFO", "cat " + q(in) + " > " + q(fifo) + " &", fifo},
      };
      for (const Way& way : ways) {
        const std::string piped = in + ".piped.wav";
        const ToolRun run =
            runTool("render " + q(hxBundle()) + " --in " + q(way.in) + " --out " + q(piped), {"", false, -1, way.feed});
        EXPECT_EQ(run.code, 0) << input.name << " through " << way.name << ": " << firstError(run);
        EXPECT_TRUE(run.errors.empty()) << input.name << " through " << way.name << ": " << firstError(run);
        // Exact equality, without a tolerance: the same input frames must give the same output,
        // however the pipe happens to split them.
        EXPECT_TRUE(samplesOf(piped) == rendered) << input.name << " (" << frames << " frames) through " << way.name;
      }
    }
  }
  unlink(fifo.c_str());
}

// A dash means standard input for --in but is refused for an output, and the message must say so
// instead of a file called "-" being made.
TEST(KrvhostCommandLine, DashIsStandardInputAndNoOutput) {
  const std::string folder = scratch("krv-dash");
  mkdir(folder.c_str(), 0755);
  const ToolRun help = runTool("render --help");
  EXPECT_NE(help.out.find("- for standard input"), std::string::npos) << help.out;
  const std::string b = q(hxBundle());
  struct Case {
    std::string arguments;
    std::string mentions;
  };
  const std::string noDash = "cannot write -: krvhost writes into files, not to standard output";
  const Case cases[] = {
      {"render " + b + " --out -", noDash},
      {"state save " + b + " -", noDash},
      {"editor " + b + " --screenshot -", noDash},
      {"editor " + b + " --screenshot shot.jpg", "cannot write shot.jpg as a picture: krvhost writes PNG pictures"},
      {"editor " + b + " --screenshot shot", "cannot write shot as a picture"},
  };
  for (const Case& c : cases) {
    // Runs inside the test's own folder, so that a file wrongly written under one of the relative
    // names would land where the loop below looks for it.
    const ToolRun run = runTool(c.arguments, {folder});
    // Unlike a folder given as an output, which is found while running and gives 1, these names
    // can be refused from the text alone.
    EXPECT_EQ(run.code, 2) << c.arguments << ": a name no output may take is a command-line error";
    ASSERT_EQ(run.errors.size(), 1u) << c.arguments;
    EXPECT_NE(run.errors[0].find(c.mentions), std::string::npos) << run.errors[0];
    EXPECT_TRUE(run.out.empty()) << c.arguments << ": " << run.out;
    for (const char* name : {"-", "shot.jpg", "shot"})
      EXPECT_NE(access((folder + "/" + name).c_str(), F_OK), 0) << c.arguments << " wrote " << name;
  }
  // rmdir removes an empty folder only, so a stray file would stay behind to be looked at.
  rmdir(folder.c_str());
}

// Renders are opened by two independent readers, sox and libsndfile, and neither may have
// something to remark about the header. Without sox the whole test is skipped, the libsndfile part
// included.
TEST(KrvhostCommandLine, OtherToolsReadTheOutputWithoutAWarning) {
  if (std::system("command -v sox > /dev/null") != 0) GTEST_SKIP() << "sox is not installed";
  for (const std::string name : {"krv-tools.wav", "krv-tools-mono.wav", "krv-tools.aiff", "krv-tools.flac"}) {
    const std::string out = scratch(name);
    const bool mono = name.find("mono") != std::string::npos;
    ASSERT_EQ(runTool("render " + q(hxBundle()) + " --rate 22050 --out " + q(out) + (mono ? " --mono" : "")).code, 0);
    std::string said;
    // The output -n makes sox read the file without writing one, and 2>&1 puts its messages into
    // the pipe. A clean read therefore leaves `said` empty.
    if (FILE* sox = popen(("sox " + q(out) + " -n 2>&1").c_str(), "r")) {
      // The buffer does not limit the message: fgets hands over a longer line in pieces, which are
      // joined again.
      char line[512];
      while (std::fgets(line, sizeof line, sox)) said += line;
      EXPECT_EQ(pclose(sox), 0) << name;
    }
    EXPECT_EQ(said, "") << name;
    SF_INFO info = {};
    SNDFILE* file = sf_open(out.c_str(), SFM_READ, &info);
    ASSERT_NE(file, nullptr) << name;
    char log[4096] = {};
    // The log belongs to the open file, so it has to be fetched before sf_close.
    sf_command(file, SFC_GET_LOG_INFO, log, sizeof log);
    sf_close(file);
    // libsndfile can open a file and still note doubts about its header in the log, so a
    // successful open is not proof enough. The two searches look for the marks of such notes.
    EXPECT_EQ(std::string(log).find("***"), std::string::npos) << log;
    EXPECT_EQ(std::string(log).find("should be"), std::string::npos) << log;
  }
}

// Checks the notes on inputs that are accepted but not used just as they are. Such a run still
// ends with 0, and its lines start with "note", not "warning" or "error".
TEST(KrvhostCommandLine, WhatTheEngineCannotTakeAsItIsIsSaidOnce) {
  struct Case {
    int rate;
    int channels;
    bool mono;
    // The expected notes in the order they must appear; an empty list means that nothing may be
    // said.
    std::vector<std::string> notes;
  };
  // 22050 and 192000 Hz are the ends of the engine's range and give no note; 8000 and 384000 Hz
  // lie outside. The channel notes depend on --mono: one channel is remarked on for the stereo
  // component alone, and six are cut to two or mixed into one. The last row needs both kinds, the
  // rate first.
  const Case cases[] = {
      {48000, 2, false, {}},
      {22050, 2, false, {}},
      {192000, 2, true, {}},
      {8000, 2, false, {"8000 Hz, is outside the 22050 to 192000 Hz the engine runs at: it works as at 22050 Hz"}},
      {384000, 2, false, {"384000 Hz, is outside the 22050 to 192000 Hz the engine runs at: it works as at 192000 Hz"}},
      {48000, 1, false, {"the mono input feeds both channels of the stereo component"}},
      {48000, 1, true, {}},
      {48000, 6, false, {"the input has 6 channels; only the first two are rendered"}},
      {48000, 6, true, {"the input's 6 channels are mixed into one"}},
      {8000, 1, false, {"8000 Hz", "the mono input"}},
  };
  for (const Case& c : cases) {
    // The name leaves out the mono flag, so two rows that differ just in it write the same file
    // again with the same content.
    const std::string name = "krv-notes-" + std::to_string(c.rate) + "-" + std::to_string(c.channels) + ".wav";
    const std::string in = scratch(name);
    writeSine(in, {name.c_str(), SF_FORMAT_WAV | SF_FORMAT_FLOAT, c.channels, c.rate}, 2000);
    const ToolRun run = runTool("render " + q(hxBundle()) + " --in " + q(in) + " --out " + q(in + ".out.wav") +
                                (c.mono ? " --mono" : ""));
    EXPECT_EQ(run.code, 0) << name << ": " << firstError(run);
    // The counts must agree before the loop pairs notes and lines by index. This is also what
    // catches a note said twice.
    ASSERT_EQ(run.errors.size(), c.notes.size()) << name << (c.mono ? " mono" : "");
    for (size_t n = 0; n < c.notes.size(); ++n) {
      EXPECT_EQ(run.errors[n].rfind("krvhost: note: ", 0), 0u) << run.errors[n];
      EXPECT_NE(run.errors[n].find(c.notes[n]), std::string::npos) << run.errors[n];
    }
  }
}

TEST(KrvhostCommandLine, StateLoadNamesWhatItRestoredAndRefusesWhatIsNoStateOfThisPlugIn) {
  // Saves a state with two values changed from the preset, then loads it whole, cut short at three
  // places, and replaced by bytes that are no state of this plug-in.
  const std::string chunk = scratch("krv-named.chunk");
  const ToolRun saved =
      runTool("state save " + q(hxBundle()) + " " + q(chunk) + " --preset 5 --param compression=0.9 --param 1=0.25");
  ASSERT_EQ(saved.code, 0) << firstError(saved);
  EXPECT_NE(saved.out.find("preset \"CompressHeavy1\", 1905 bytes"), std::string::npos) << saved.out;
  const ToolRun loaded = runTool("state load " + q(hxBundle()) + " " + q(chunk));
  ASSERT_EQ(loaded.code, 0) << firstError(loaded);
  EXPECT_EQ(loaded.out.rfind("preset: \"CompressHeavy1\"\n", 0), 0u) << loaded.out;
  // Slot 1 was set by number and slot 8 by a name in lower case. Both must come back under their
  // proper names, with the value and its wording.
  EXPECT_NE(loaded.out.find("\n     1  Mode         0.250000  \"L\"\n"), std::string::npos) << loaded.out;
  EXPECT_NE(loaded.out.find("\n     8  Compression  0.900000  \"9.00\"\n"), std::string::npos) << loaded.out;
  // The streamed part is evaluated when the check fails and not otherwise, so errors[0] is not
  // touched while the list is empty.
  EXPECT_TRUE(loaded.errors.empty()) << loaded.errors[0];

  const std::string whole = krvtest::readFile(chunk);
  // A cut-off chunk restores what is there; the host says how much that was.
  // 8 bytes of head, a 41-byte header, then per program a 168-byte name
  // record and 14 value records of 32 bytes.
  const struct {
    // How much of the chunk to keep. A program takes 168 + 14 * 32 = 616 bytes in 15 records, so
    // the 45 promised records are three programs. 54 bytes end inside the first name record: none
    // is whole. 323 bytes hold the name, three values and 10 bytes of a fourth: 4 whole. 765 bytes
    // hold the first program and 100 bytes of the second name: 15 whole.
    size_t bytes;
    std::string warning;
    // Slot 8 tells how far the restore got. It is the ninth value, so it stays at 0.5 when at most
    // three values are there and becomes the saved 0.9 once the first program is complete.
    std::string compression;  // as listed
  } cuts[] = {
      {8 + 41 + 5, "0 of the 45 records its header promises are whole, and the plug-in restored none of them",
       "0.500000"},
      {8 + 41 + 168 + 3 * 32 + 10,
       "4 of the 45 records its header promises are whole, and the plug-in restored the working preset's name and 3 "
       "of its 14 values",
       "0.500000"},
      {8 + 41 + 616 + 100,
       "15 of the 45 records its header promises are whole, and the plug-in restored the working preset's name and "
       "14 of its 14 values",
       "0.900000"},
  };
  for (const auto& cut : cuts) {
    const std::string path = writeFile("krv-cut.chunk", whole.substr(0, cut.bytes));
    const ToolRun run = runTool("state load " + q(hxBundle()) + " " + q(path));
    // A short chunk is a warning and not an error, even when nothing in it could be restored; the
    // listing still follows and shows what the plug-in holds now.
    EXPECT_EQ(run.code, 0) << cut.bytes << ": " << firstError(run);
    ASSERT_EQ(run.errors.size(), 1u) << cut.bytes;
    EXPECT_EQ(run.errors[0], "krvhost: warning: " + path + " ends early: " + cut.warning +
                                 "; the values listed are those it holds now");
    EXPECT_NE(run.out.find("\n     8  Compression  " + cut.compression), std::string::npos) << run.out;
  }

  std::string other = whole;
  // Puts another product's code in both places, the second of them at the start of the header
  // after the 8 bytes of head. The chunk is otherwise intact, so the code alone must lead to the
  // refusal. The bytes are stored lowest first, which is why "LQPK" is reported as 'KPQL'.
  other.replace(4, 4, "LQPK").replace(8, 4, "LQPK");
  struct Case {
    std::string name;
    std::string bytes;
    std::string mentions;
  };
  // Three kinds of wrong content: nothing at all, text longer than the 49 bytes of head and
  // header, so that length alone does not give it away, and a well-formed state of another
  // product.
  const Case cases[] = {
      {"empty.chunk", "", "holds no state of KRV quillonHX"},
      {"text.chunk", "this is no state of anything, only text long enough to pass for a header", "holds no state"},
      // The code as describe --verbose shows the plain edition's ProductID.
      {"plain.chunk", other, "holds the state of another plug-in (product 'KPQL')"},
  };
  for (const Case& c : cases) {
    const ToolRun run = runTool("state load " + q(hxBundle()) + " " + q(writeFile("krv-" + c.name, c.bytes)));
    // A chunk of the wrong kind is an error with code 1, unlike the cut-off chunks above. Nothing
    // may be listed either, since values the file did not supply would look like a restored state.
    EXPECT_EQ(run.code, 1) << c.name;
    ASSERT_EQ(run.errors.size(), 1u) << c.name;
    EXPECT_NE(run.errors[0].find(c.mentions), std::string::npos) << run.errors[0];
    EXPECT_TRUE(run.out.empty()) << c.name << ": no listing of defaults\n" << run.out;
  }
}
