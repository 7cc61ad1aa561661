#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

// Up to `size` bytes of an input from `offset` on; fewer, or none, where
// the input ends or the bytes are not at hand.
using KRVHostBytesAt = std::function<size_t(int64_t offset, uint8_t* into, size_t size)>;

// The frame count a container states for its audio: WAV (RIFF, RIFX, RF64),
// W64, AIFF, AU, CAF or FLAC. -1 for another container, a length left open
// (a stream written before its length was known) or a header that cannot be
// read. libsndfile reports the frames that are there, so this is how a
// cut-off file is told from a short one.
int64_t krvHostHeaderFrames(const KRVHostBytesAt& bytesAt);
// Whether the first pages of an Ogg stream, as far as they are at hand,
// include its last one (the page flagged as the end of the stream), as in
// a stream that holds no audio.
bool krvHostOggEndWithin(const KRVHostBytesAt& bytesAt, int64_t bytes);
