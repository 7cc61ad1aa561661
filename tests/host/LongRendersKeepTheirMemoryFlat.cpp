#include <gtest/gtest.h>
#include <sndfile.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <vector>

#include "DeliverableSupport.h"
#include "KRVHostAudioFileReader.h"
#include "KRVHostAudioFileWriter.h"
#include "KRVHostSession.h"

namespace {

long peakKilobytes() {
  rusage usage = {};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// A long 16-bit file written a block at a time, so writing it costs no memory.
void writeLongInput(const std::string& path, int64_t frames) {
  SF_INFO info = {};
  info.samplerate = 48000;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
  std::vector<float> block(4096);
  for (int64_t at = 0; at < frames; at += int64_t(block.size())) {
    for (size_t j = 0; j < block.size(); ++j) block[j] = 0.5f * float(std::sin(0.01 * double(at + int64_t(j))));
    sf_writef_float(file, block.data(), sf_count_t(block.size()));
  }
  sf_close(file);
}

}  // namespace

// The file through the reader, the instance and the writer that krvhost
// render uses: the peak memory of the process stays well below what one
// copy of the audio would take.
TEST(LongRendersKeepTheirMemoryFlat, ARenderHoldsNoWholeFile) {
  const int64_t frames = int64_t(1) << 22;  // 87 s; 16 MB as floats
  const std::string in = ::testing::TempDir() + "krv-long-" + std::to_string(getpid()) + ".wav";
  const std::string out = in + ".out.wav";
  writeLongInput(in, frames);
  std::string error;
  auto session = KRVHostSession::open(hxBundle(), true, &error);
  ASSERT_NE(session, nullptr) << error;
  auto reader = KRVHostAudioFileReader::open(in, &error);
  ASSERT_NE(reader, nullptr) << error;
  auto file = KRVHostOutputFile::create(out, {}, &error);
  ASSERT_NE(file, nullptr) << error;
  auto writer = KRVHostAudioFileWriter::open(std::move(file), SF_FORMAT_WAV | SF_FORMAT_FLOAT, 48000, 1, &error);
  ASSERT_NE(writer, nullptr) << error;

  const long before = peakKilobytes();
  KRVHostRenderStats stats;
  ASSERT_TRUE(session->render(*reader, *writer, 512, {}, &stats, &error)) << error;
  ASSERT_TRUE(writer->finish(&error)) << error;
  const long grown = peakKilobytes() - before;
  EXPECT_EQ(stats.frames, frames);
  EXPECT_LT(grown, 4 * 1024) << "kilobytes; one copy of the audio is " << frames * 4 / 1024;
  unlink(in.c_str());
  unlink(out.c_str());
}
