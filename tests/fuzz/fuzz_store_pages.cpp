// Fuzz target: reading the rows of a damaged store straight from its pages. Any bytes at all
// (the input is the file; from its first half on, also its write-ahead log) give rows or none,
// never a crash or a read outside the input.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/prefs_pages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<unsigned char> whole(data, data + size);
  plat::ReadRowsFromPageBytes(whole, {});
  plat::ReadRowsFromPageBytes(std::vector<unsigned char>(data, data + size / 2),
                              std::vector<unsigned char>(data + size / 2, data + size));
  return 0;
}
