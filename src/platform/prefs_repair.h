#pragma once

// The repair of a damaged preferences file, in steps that a kill may interrupt anywhere:
//
//   1. the damaged file (and its write-ahead log) is copied aside under a name of its own,
//      FILE.corrupt-YYYYMMDD-HHMMSS, with -2, -3 ... when that name is taken;
//   2. a fresh file is written as FILE.repair from the rows that still read, then renamed
//      FILE.repaired once it is complete and on the disk;
//   3. the damaged file's log and shared-memory files go, and FILE.repaired takes the place of
//      FILE.
//
// A start finds what an interrupted repair left: a FILE.repaired is put in place (step 3), a
// FILE.repair is half written and goes (the damaged file is still in place and is repaired
// again).

#include <functional>
#include <map>
#include <set>
#include <string>

#include "platform/prefs_value.h"

struct sqlite3;

namespace plat {

struct SalvagedRows {
  std::map<std::string, PrefValue> values;
  std::set<std::string> unreadable;  // keys whose row holds no value the game can read
  int skipped = 0;                   // rows that made no sense, or that could not be reached
  int fromPages = 0;                 // of the values, those read straight from the file's pages
};

// Every row that still reads in the table `prefs` of `db`: read in order of the rows, then
// backwards from the last, then one by one for the rows in between (found through the key
// index) when a damaged page stops both scans. A table of another shape, or a view, is read by
// its columns key, type and value. Two rows of one key: the later one counts.
SalvagedRows SalvageRows(sqlite3* db);

// Step 3 of a repair killed before it; removes a half-written FILE.repair. False with a message
// when the files cannot be changed.
bool FinishInterruptedRepair(const std::string& file, std::string* error);

// Steps 1-3 for `file`, whose connection the caller has closed; `stamp` names the copy.
// `aside` receives the copy's name. Tests may stop the repair between steps: `onStep` is
// called with the number of the step about to begin.
bool RebuildStoreFile(const std::string& file, const std::string& stamp, const std::map<std::string, PrefValue>& rows,
                      std::string* aside, std::string* error, const std::function<void(int)>& onStep);

}  // namespace plat
