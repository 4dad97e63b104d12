#pragma once

// The rows of a damaged store read straight from its pages, past what stops SQLite: a damaged
// schema, a damaged interior page that hides the leaves below it, a damaged file header. Every
// table leaf page of the file (with the newer pages of its write-ahead log, and without the
// pages on its free list) is read by the file format's rules; a cell counts as a row of the
// store only when it holds exactly a key, a type ("int", "float" or "string") and a value.

#include <string>
#include <utility>
#include <vector>

#include "platform/prefs_value.h"

namespace plat {

struct PageRow {
  std::string key;
  PrefValue value;
};

// The rows found in `file` (and `file`-wal), in page order; none when it cannot be read.
std::vector<PageRow> ReadRowsFromPages(const std::string& file);
// The same from the bytes of the two files (any bytes at all: a damaged file is outside input).
std::vector<PageRow> ReadRowsFromPageBytes(std::vector<unsigned char> main, std::vector<unsigned char> log);

}  // namespace plat
