// Runs an engine over in-memory channels in blocks of changing size.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace enginetest {

// Block sizes taken in turn until every frame is processed; 0 is allowed. A
// null right input makes the call mono, as a host's mono component does.
// `afterBlock(done, frames)` runs after each block, `done` frames before it.
template <typename Engine, typename Sample, typename AfterBlock>
void runBlocks(Engine& engine, const std::vector<Sample>& inL, const std::vector<Sample>* inR,
               std::vector<Sample>& outL, std::vector<Sample>& outR, const std::vector<int>& blocks,
               AfterBlock&& afterBlock) {
  const int total = int(inL.size());
  outL.assign(inL.size(), Sample(0));
  outR.assign(inL.size(), Sample(0));
  int done = 0;
  for (size_t b = 0; done < total; b = (b + 1) % blocks.size()) {
    const int frames = std::min(blocks[b], total - done);
    Sample* inputs[3] = {const_cast<Sample*>(inL.data()) + done,
                         inR ? const_cast<Sample*>(inR->data()) + done : nullptr, nullptr};
    Sample* outputs[3] = {outL.data() + done, outR.data() + done, nullptr};
    if constexpr (sizeof(Sample) == sizeof(float))
      engine.processFloat(inputs, outputs, frames);
    else
      engine.processDouble(inputs, outputs, frames);
    afterBlock(done, frames);
    done += frames;
  }
}

template <typename Engine, typename Sample>
void runBlocks(Engine& engine, const std::vector<Sample>& inL, const std::vector<Sample>* inR,
               std::vector<Sample>& outL, std::vector<Sample>& outR, const std::vector<int>& blocks) {
  runBlocks(engine, inL, inR, outL, outR, blocks, [](int, int) {});
}

}  // namespace enginetest
