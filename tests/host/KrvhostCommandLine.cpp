#include <gtest/gtest.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "DeliverableSupport.h"

namespace {

struct ToolRun {
  int code;
  std::string out;
  std::vector<std::string> errors;  // our own lines on stderr (the library's debug text aside)
};

ToolRun runTool(const std::string& arguments, const std::string& folder = "") {
  // Per process: CTest runs the cases of this file side by side.
  const std::string errPath = ::testing::TempDir() + "krvhost-stderr-" + std::to_string(getpid()) + ".txt";
  const std::string place = folder.empty() ? "" : "cd \"" + folder + "\" && ";
  const std::string command = place + "\"" + krvhostTool() + "\" " + arguments + " 2>\"" + errPath + "\"";
  ToolRun run{-1, {}, {}};
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, got);
  const int status = pclose(pipe);
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream err(errPath);
  std::string line;
  while (std::getline(err, line))
    if (line.find("krvhost: ") != std::string::npos) run.errors.push_back(line.substr(line.find("krvhost: ")));
  return run;
}

std::string q(const std::string& s) { return "\"" + s + "\""; }

std::string writeFile(const std::string& name, const std::string& text) {
  const std::string path = ::testing::TempDir() + name;
  std::ofstream(path) << text;
  return path;
}

}  // namespace

TEST(KrvhostCommandLine, DescribeListsThePublishedParameters) {
  const ToolRun run = runTool("describe " + q(hxBundle()));
  ASSERT_EQ(run.code, 0);
  EXPECT_NE(run.out.find("\"0: Process\""), std::string::npos);
  EXPECT_NE(run.out.find("parameters: 15"), std::string::npos);
  EXPECT_NE(run.out.find("meters: 67"), std::string::npos);
}

TEST(KrvhostCommandLine, RenderWritesTheFileAndPrintsPeaksAndGainReduction) {
  const std::string out = ::testing::TempDir() + "krv-out.wav";
  const std::string automation = writeFile("krv-automation.txt", "# frame slot value\n0 8 0.9\n24000 9 0.3\n");
  const ToolRun run = runTool("render " + q(hxBundle()) + " --out " + q(out) + " --automate " + q(automation) +
                              " --block 300 --rate 44100 --preset 1 --param 3=0.25");
  ASSERT_EQ(run.code, 0) << (run.errors.empty() ? "" : run.errors[0]);
  EXPECT_NE(run.out.find("input peak: "), std::string::npos);
  EXPECT_NE(run.out.find("output peak: "), std::string::npos);
  EXPECT_NE(run.out.find("largest gain reduction: "), std::string::npos);
  std::ifstream wav(out, std::ios::binary | std::ios::ate);
  EXPECT_GT(int64_t(wav.tellg()), 44100 * 10 * 2 * 4) << "ten seconds of stereo float";

  const ToolRun again =
      runTool("render " + q(hxBundle()) + " --in " + q(out) + " --out " + q(out + ".2.wav") + " --mono");
  EXPECT_EQ(again.code, 0);
}

TEST(KrvhostCommandLine, BadInputEndsWithOneErrorLineAndAFailureCode) {
  const std::string out = ::testing::TempDir() + "krv-never.wav";
  const std::string notAudio = writeFile("krv-not-audio.wav", "this is no audio file");
  const std::string badAutomation = writeFile("krv-bad-automation.txt", "0 8\n");
  const std::string farSlot = writeFile("krv-far-slot.txt", "0 15 0.5\n");
  const std::string earlyFrame = writeFile("krv-early-frame.txt", "-5 3 0.5\n");
  const std::string folder = ::testing::TempDir() + "krv-a-folder";
  mkdir(folder.c_str(), 0755);
  const std::string r = "render " + q(hxBundle()) + " --out " + q(out);
  struct Case {
    std::string arguments;
    std::string mentions;
  };
  const Case cases[] = {
      {r + " --in /nonexistent/in.wav", "/nonexistent/in.wav"},
      {r + " --in " + q(notAudio), "cannot read"},
      {r + " --param 14=0.5", "unknown slot 14"},
      {r + " --param 3=1.5", "outside 0..1"},
      {r + " --param 3=-0.1", "outside 0..1"},
      {r + " --param three=0.5", "SLOT=VALUE"},
      {r + " --automate /nonexistent/auto.txt", "automation"},
      {r + " --automate " + q(badAutomation), "FRAME SLOT VALUE"},
      {r + " --automate " + q(farSlot), "unknown slot 15"},
      {r + " --automate " + q(earlyFrame), "negative automation frame -5"},
      {r + " --automate " + q(folder), "cannot read automation file"},
      {r + " --preset 43", "factory preset 43"},
      {"render /nonexistent/KRV.aaxplugin --out " + q(out), "cannot find"},
      {"render " + q(hxBundle()), "--out"},
      {"state load " + q(hxBundle()) + " /nonexistent/state.chunk", "cannot read"},
      {"state load " + q(hxBundle()) + " " + q(folder), "cannot read"},
      {"frobnicate " + q(hxBundle()), "unknown command"},
  };
  for (const Case& c : cases) {
    const ToolRun run = runTool(c.arguments);
    EXPECT_NE(run.code, 0) << c.arguments;
    ASSERT_EQ(run.errors.size(), 1u) << c.arguments;
    EXPECT_EQ(run.errors[0].rfind("krvhost: error: ", 0), 0u) << run.errors[0];
    EXPECT_NE(run.errors[0].find(c.mentions), std::string::npos) << run.errors[0];
  }
}

namespace {

struct InputFile {
  const char* name;
  int format;
  int channels;
  int rate;
};

void writeSine(const std::string& path, const InputFile& f, int frames) {
  SF_INFO info = {};
  info.samplerate = f.rate;
  info.channels = f.channels;
  info.format = f.format;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
  std::vector<float> samples(size_t(frames) * size_t(f.channels));
  for (size_t j = 0; j < samples.size(); ++j) samples[j] = 0.5f * float(std::sin(0.05 * double(j)));
  sf_writef_float(file, samples.data(), frames);
  sf_close(file);
}

}  // namespace

TEST(KrvhostCommandLine, RenderKeepsTheRateAndLengthOfAnyReadableInput) {
  const InputFile inputs[] = {
      {"krv-mono-22050.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 22050},
      {"krv-stereo-96000.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_24, 2, 96000},
      {"krv-stereo-44100.aiff", SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 2, 44100},
  };
  const int frames = 5000;
  for (const InputFile& in : inputs) {
    const std::string inPath = ::testing::TempDir() + in.name;
    writeSine(inPath, in, frames);
    for (const bool mono : {false, true}) {
      const std::string outPath = inPath + (mono ? ".mono.wav" : ".out.wav");
      const ToolRun run =
          runTool("render " + q(hxBundle()) + " --in " + q(inPath) + " --out " + q(outPath) + (mono ? " --mono" : ""));
      ASSERT_EQ(run.code, 0) << in.name << (run.errors.empty() ? "" : run.errors[0]);
      SF_INFO info = {};
      SNDFILE* out = sf_open(outPath.c_str(), SFM_READ, &info);
      ASSERT_NE(out, nullptr) << in.name;
      sf_close(out);
      EXPECT_EQ(info.format & SF_FORMAT_TYPEMASK, SF_FORMAT_WAV) << in.name;
      EXPECT_EQ(info.samplerate, in.rate) << in.name;
      EXPECT_EQ(info.frames, frames) << in.name;
      EXPECT_EQ(info.channels, mono ? 1 : 2) << in.name;
    }
  }
}

TEST(KrvhostCommandLine, ABareLibraryNameIsTakenFromTheWorkingFolder) {
  const std::string folder = ::testing::TempDir() + "krv-bare-" + std::to_string(getpid());
  mkdir(folder.c_str(), 0755);
  const std::string link = folder + "/hx.so";
  unlink(link.c_str());
  ASSERT_EQ(symlink(hxLibrary().c_str(), link.c_str()), 0);
  const ToolRun run = runTool("describe hx.so", folder);
  EXPECT_EQ(run.code, 0) << (run.errors.empty() ? "" : run.errors[0]);
  EXPECT_NE(run.out.find("\"0: Process\""), std::string::npos);
}

TEST(KrvhostCommandLine, RateOfAnInputFileIsNotRelabelled) {
  const std::string in = ::testing::TempDir() + "krv-rate-in.wav";
  ASSERT_EQ(runTool("render " + q(hxBundle()) + " --out " + q(in) + " --rate 48000").code, 0);
  const std::string r = "render " + q(hxBundle()) + " --in " + q(in) + " --out " + q(in + ".out.wav");
  const ToolRun other = runTool(r + " --rate 44100");
  EXPECT_NE(other.code, 0);
  ASSERT_EQ(other.errors.size(), 1u);
  EXPECT_NE(other.errors[0].find("does not resample"), std::string::npos) << other.errors[0];
  EXPECT_EQ(runTool(r + " --rate 48000").code, 0) << "the file's own rate is fine";
}
