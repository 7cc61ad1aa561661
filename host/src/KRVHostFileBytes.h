#pragma once

#include <cstddef>
#include <cstdint>

// Bytes at an offset of an open file, leaving its position as it was.
// False with errno set when the system fails; `got` may fall short at the end.
bool krvHostReadAt(int fd, int64_t offset, uint8_t* into, size_t size, size_t* got);
// Every byte of `size`; false with errno set when they cannot all be written.
bool krvHostWriteAt(int fd, int64_t offset, const uint8_t* from, size_t size);
