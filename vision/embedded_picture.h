#pragma once

#include <cstddef>

// A picture built into the program: its number and its PNG bytes.
struct EmbeddedPicture {
  int number;
  const unsigned char* data;
  std::size_t size;
};
