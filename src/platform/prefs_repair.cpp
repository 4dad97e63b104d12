#include "platform/prefs_repair.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

#include "platform/error.h"
#include "platform/sqlite_fault_vfs.h"

namespace plat {

namespace {

// ---- reading what still reads ----

struct Row {
  std::optional<std::string> key;
  std::optional<PrefValue> value;
};
using Rows = std::map<sqlite3_int64, Row>;

Row ReadRow(sqlite3_stmt* st, int first) {
  Row row;
  if (const unsigned char* key = sqlite3_column_text(st, first))
    row.key.emplace(reinterpret_cast<const char*>(key), static_cast<size_t>(sqlite3_column_bytes(st, first)));
  row.value = RowValue(st, first + 1, first + 2);
  return row;
}

// Steps `sql` (rowid, key, type, value) into `rows`; true when it reached the end, false when
// a damaged page (or anything else) stopped it. `prepared` tells whether the query was valid,
// `last` receives the last rowid it read (unchanged when none).
bool Scan(sqlite3* db, const char* sql, Rows& rows, bool* prepared, sqlite3_int64* last) {
  sqlite3_stmt* st = nullptr;
  bool ok = sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK;
  if (prepared) *prepared = ok;
  int rc = SQLITE_ERROR;
  while (ok && (rc = sqlite3_step(st)) == SQLITE_ROW) {
    *last = sqlite3_column_int64(st, 0);
    rows.emplace(*last, ReadRow(st, 1));
  }
  sqlite3_finalize(st);
  return ok && rc == SQLITE_DONE;
}

// The rowids the key index knows (it may reach rows past a damaged table page), as far as it reads.
std::set<sqlite3_int64> IndexedRowids(sqlite3* db) {
  std::set<sqlite3_int64> ids;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT rowid FROM prefs ORDER BY key;", -1, &st, nullptr) == SQLITE_OK)
    while (sqlite3_step(st) == SQLITE_ROW) ids.insert(sqlite3_column_int64(st, 0));
  sqlite3_finalize(st);
  return ids;
}

// The rows between the two scans (`low`, `high`; INT64_MAX when the backward one read none), looked up one by one: those the index knows,
// and every rowid in the gap (a bounded number: the rowids of this table lie close together).
void ProbeGap(sqlite3* db, sqlite3_int64 low, sqlite3_int64 high, Rows& rows, int& unreachable) {
  std::set<sqlite3_int64> wanted = IndexedRowids(db);
  constexpr sqlite3_int64 kMaxProbes = 200000;
  if (high == INT64_MAX) high = wanted.empty() ? low : *wanted.rbegin() + 1;  // the backward scan read nothing
  for (sqlite3_int64 id = low + 1; id < high && id - low <= kMaxProbes; ++id) wanted.insert(id);
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT rowid, key, type, value FROM prefs WHERE rowid = ?1;", -1, &st, nullptr) != SQLITE_OK)
    return;
  for (sqlite3_int64 id : wanted) {
    if (rows.count(id)) continue;
    sqlite3_reset(st);
    sqlite3_bind_int64(st, 1, id);
    int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW)
      rows.emplace(id, ReadRow(st, 1));
    else if (rc != SQLITE_DONE)
      ++unreachable;
  }
  sqlite3_finalize(st);
}

// ---- files ----

bool Exists(const std::string& name) {
  struct stat st;
  return ::lstat(name.c_str(), &st) == 0;
}

bool Remove(const std::string& name, std::string* error) {
  if (::unlink(name.c_str()) == 0 || errno == ENOENT) return true;
  return Fail(error, "cannot remove " + name + ": " + std::strerror(errno));
}

// Renames and makes the change of the folder durable.
bool Rename(const std::string& from, const std::string& to, std::string* error) {
  if (::rename(from.c_str(), to.c_str()) != 0)
    return Fail(error, "cannot rename " + from + " to " + to + ": " + std::strerror(errno));
  std::string folder = std::filesystem::path(to).parent_path().string();
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
  return true;
}

// Copies what is left to read of `in` to `out`; false (errno set) when a read or write fails.
bool CopyBytes(int in, int out) {
  char buf[1 << 16];
  for (;;) {
    ssize_t n = ::read(in, buf, sizeof buf);
    if (n == 0) return true;
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    for (ssize_t done = 0; done < n;) {
      ssize_t w = ::write(out, buf + done, static_cast<size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) return false;
      done += w;
    }
  }
}

// Copies `from` to a new file `to` (which must not exist; never through a symbolic link).
bool CopyToNewFile(const std::string& from, const std::string& to, std::string* error) {
  int in = ::open(from.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (in < 0) return Fail(error, "cannot read " + from + ": " + std::strerror(errno));
  int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (out < 0) {
    int why = errno;
    ::close(in);
    errno = why;
    return Fail(error, "cannot make " + to + ": " + std::strerror(why));
  }
  bool ok = CopyBytes(in, out) && ::fsync(out) == 0;
  int why = errno;
  ::close(in);
  ok = ::close(out) == 0 && ok;
  if (!ok) return Fail(error, "cannot copy " + from + " to " + to + ": " + std::strerror(why));
  return true;
}

// Step 1: the damaged file and its log, under the first free name of the stamp.
bool CopyAside(const std::string& file, const std::string& stamp, std::string* aside, std::string* error,
               const std::function<void(int)>& onStep) {
  std::string name;
  for (int n = 1;; ++n) {
    if (n > 1000) return Fail(error, "no free name for a copy of " + file);
    name = file;
    name.append(".corrupt-").append(stamp);
    if (n > 1) name.append("-").append(std::to_string(n));
    if (Exists(name) || Exists(name + "-wal")) continue;
    if (CopyToNewFile(file, name, error)) break;
    if (errno != EEXIST) return false;  // taken since we looked: the next name
  }
  *aside = name;
  if (onStep) onStep(1);
  return !Exists(file + "-wal") || CopyToNewFile(file + "-wal", name + "-wal", error);
}

// Step 2: the fresh file, complete and on the disk before it gets its final name.
bool WriteFreshFile(const std::string& name, const std::map<std::string, PrefValue>& rows, std::string* error) {
  sqlite3* db = nullptr;
  bool ok = sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW,
                            FaultVfsName()) == SQLITE_OK;
  auto exec = [&](const char* sql) { return ok && (ok = sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK); };
  exec("PRAGMA journal_mode=OFF;");  // a half-written file is thrown away, never rolled back
  exec("PRAGMA synchronous=FULL;");
  exec("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL);");
  exec("BEGIN;");
  sqlite3_stmt* st = nullptr;
  ok = ok && sqlite3_prepare_v2(db, "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3);", -1, &st, nullptr) == SQLITE_OK;
  for (auto it = rows.begin(); ok && it != rows.end(); ++it) {
    const auto& [key, value] = *it;
    sqlite3_reset(st);
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    BindValue(st, 2, 3, value);
    ok = sqlite3_step(st) == SQLITE_DONE;
  }
  sqlite3_finalize(st);
  exec("COMMIT;");
  if (!ok) Fail(error, "cannot write " + name + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
  if (sqlite3_close(db) != SQLITE_OK) ok = Fail(error, "cannot close " + name);
  return ok;
}

// Step 3: the damaged file's companions go (they would be read into the fresh file), and the
// fresh file takes its place.
bool PutInPlace(const std::string& file, const std::function<void(int)>& onStep, std::string* error) {
  for (const char* companion : {"-wal", "-shm", "-journal"})
    if (!Remove(file + companion, error)) return false;
  if (onStep) onStep(5);
  return Rename(file + ".repaired", file, error);
}

}  // namespace

SalvagedRows SalvageRows(sqlite3* db) {
  SalvagedRows out;
  Rows rows;
  bool prepared = false;
  sqlite3_int64 low = 0, high = INT64_MAX;
  if (!Scan(db, "SELECT rowid, key, type, value FROM prefs ORDER BY rowid;", rows, &prepared, &low)) {
    if (!prepared) {
      // A view, or a table without rowids: by its columns, in the order it gives them.
      sqlite3_stmt* st = nullptr;
      if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs;", -1, &st, nullptr) == SQLITE_OK) {
        sqlite3_int64 n = 0;
        while (sqlite3_step(st) == SQLITE_ROW) rows.emplace(++n, ReadRow(st, 0));
      }
      sqlite3_finalize(st);
    } else if (!Scan(db, "SELECT rowid, key, type, value FROM prefs ORDER BY rowid DESC;", rows, nullptr, &high)) {
      ProbeGap(db, low, high, rows, out.skipped);
    }
  }
  for (const auto& [id, row] : rows) {
    if (!row.key) {
      ++out.skipped;
    } else if (row.value) {
      out.values[*row.key] = *row.value;
      out.unreadable.erase(*row.key);
    } else {
      ++out.skipped;
      if (!out.values.count(*row.key)) out.unreadable.insert(*row.key);
    }
  }
  return out;
}

bool FinishInterruptedRepair(const std::string& file, std::string* error) {
  if (Exists(file + ".repaired") && !PutInPlace(file, nullptr, error)) return false;
  return Remove(file + ".repair", error);
}

bool RebuildStoreFile(const std::string& file, const std::string& stamp, const std::map<std::string, PrefValue>& rows,
                      std::string* aside, std::string* error, const std::function<void(int)>& onStep) {
  auto step = [&](int n) {
    if (onStep) onStep(n);
  };
  step(0);
  if (Exists(file) && !CopyAside(file, stamp, aside, error, onStep)) return false;
  step(2);
  if (!Remove(file + ".repair", error) || !WriteFreshFile(file + ".repair", rows, error)) return false;
  step(3);
  if (!Rename(file + ".repair", file + ".repaired", error)) return false;
  step(4);
  return PutInPlace(file, onStep, error);
}

}  // namespace plat
