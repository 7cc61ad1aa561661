// Reading back generated PNG bytes: the header fields and the decoded pixels.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <vector>

// The other fields mean something only when signatureOk is true; otherwise they stay zero.
struct PngHeader {
  bool signatureOk = false;
  uint32_t width = 0, height = 0;
  int bitDepth = 0, colourType = 0;
};

inline PngHeader readPngHeader(const unsigned char* bytes, size_t count) {
  static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  PngHeader header;
  // 33 bytes are the signature (8) plus the whole IHDR chunk: length 4, type 4, data 13, checksum
  // 4. Checking this first keeps the fixed offsets below inside the buffer.
  if (count < 33 || std::memcmp(bytes, signature, 8) != 0 || std::memcmp(bytes + 12, "IHDR", 4) != 0) return header;
  // PNG stores its integers with the highest byte first: 00 00 02 76 reads as 630.
  auto be32 = [&](size_t at) {
    return (uint32_t(bytes[at]) << 24) | (uint32_t(bytes[at + 1]) << 16) | (uint32_t(bytes[at + 2]) << 8) |
           uint32_t(bytes[at + 3]);
  };
  header.signatureOk = true;
  header.width = be32(16);
  header.height = be32(20);
  header.bitDepth = bytes[24];
  header.colourType = bytes[25];
  return header;
}

// Decodes with cairo's PNG reader; the caller destroys the surface.
inline cairo_surface_t* decodePng(const unsigned char* bytes, size_t count) {
  // The read position lives on the stack, which is enough because cairo reads the whole stream
  // before the call below returns.
  struct Reader {
    const unsigned char* at;
    size_t left;
  } reader{bytes, count};
  auto read = [](void* closure, unsigned char* data, unsigned int length) {
    auto* r = static_cast<Reader*>(closure);
    // A truncated image ends in a read error, which the caller sees as the surface's status.
    if (length > r->left) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, r->at, length);
    r->at += length;
    r->left -= length;
    return CAIRO_STATUS_SUCCESS;
  };
  return cairo_image_surface_create_from_png_stream(read, &reader);
}

// Premultiplied ARGB of one stored pixel.
inline uint32_t pixelAt(cairo_surface_t* surface, int x, int y) {
  // The stride is in bytes and may exceed 4 * width, so the row is found in bytes before x counts
  // in pixels.
  const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
  return reinterpret_cast<const uint32_t*>(row)[x];
}
