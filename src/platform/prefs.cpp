#include "platform/prefs.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/sqlite_fault_vfs.h"

namespace plat {

PrefsStore& PrefsStore::Get() {
  static PrefsStore s;
  return s;
}

PrefsStore::~PrefsStore() {
  // Nothing may leave a destructor: the last commit can fail and log, and a log listener may
  // throw. The handles are released whatever happens.
  try {
    Commit();
  } catch (...) {
  }
  CloseHandles();
  ClearState();
}

bool PrefsStore::Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

bool PrefsStore::Run(sqlite3_stmt* statement) {
  bool done = sqlite3_step(statement) == SQLITE_DONE;
  sqlite3_reset(statement);
  return done;
}

void PrefsStore::FinalizeStatements() noexcept {
  for (sqlite3_stmt** st : {&upsert_, &remove_, &begin_, &commit_}) {
    sqlite3_finalize(*st);
    *st = nullptr;
  }
}

void PrefsStore::Close() {
  if (db_) {
    Commit();
    CloseHandles();
  }
  ClearState();
}

void PrefsStore::CloseHandles() noexcept {
  if (db_) {
    FinalizeStatements();
    sqlite3_close(db_);
  }
  db_ = nullptr;
}

void PrefsStore::ClearState() noexcept {
  open_ = false;
  values_.clear();
  pending_.clear();
  pendingDeleteAll_ = false;
}

void PrefsStore::OpenInMemory() {
  Close();
  open_ = true;
  path_.clear();
}

namespace {
// How long a commit waits for an outside reader (a backup tool, sqlite3 in a terminal) to let go
// of the file before it fails and is tried again at the next frame.
constexpr int kBusyTimeoutMs = 250;

// A full disk shows as SQLITE_FULL, or as an I/O error whose system error is ENOSPC (growing the
// shared-memory file of a WAL file). SQLite keeps a system error until the next I/O error, so
// it counts only with one.
bool DiskIsFull(sqlite3* db) {
  int code = sqlite3_errcode(db);
  return code == SQLITE_FULL || (code == SQLITE_IOERR && sqlite3_system_errno(db) == ENOSPC);
}

// SQLite's words for the last failure, with "database or disk is full" for a full disk.
std::string Why(sqlite3* db) { return DiskIsFull(db) ? sqlite3_errstr(SQLITE_FULL) : sqlite3_errmsg(db); }

std::string Timestamp() {
  DateTime t = Clock::Get().NowLocal();
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
  return buf;
}
}  // namespace

#ifdef __EMSCRIPTEN__
// The page copies each changed file whole to IndexedDB after a commit: a WAL would add its -wal
// and -shm files to every copy, a truncated rollback journal adds nothing.
constexpr const char* kJournalMode = "PRAGMA journal_mode=TRUNCATE;";
#else
constexpr const char* kJournalMode = "PRAGMA journal_mode=WAL;";
#endif

namespace {
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL);";

// A view named prefs, or a trigger or an index of its own on the table: each can refuse every
// start or every commit, so the name counts as a table of another shape.
bool HasForeignObjects(sqlite3* db) {
  sqlite3_stmt* st = nullptr;
  bool foreign = true;
  if (sqlite3_prepare_v2(db,
                         "SELECT count(*) FROM sqlite_master WHERE tbl_name = 'prefs' AND NOT (type = 'table' AND "
                         "name = 'prefs') AND NOT (type = 'index' AND name LIKE 'sqlite_autoindex_prefs_%');",
                         -1, &st, nullptr) == SQLITE_OK &&
      sqlite3_step(st) == SQLITE_ROW)
    foreign = sqlite3_column_int(st, 0) != 0;
  sqlite3_finalize(st);
  return foreign;
}

// True when the table has exactly the columns the store writes: key TEXT PRIMARY KEY NOT NULL,
// type TEXT NOT NULL, value NOT NULL.
bool HasOurShape(sqlite3* db) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA table_info(prefs);", -1, &st, nullptr) != SQLITE_OK) return false;
  struct Column {
    const char* name;
    const char* type;
    int pk;
  };
  const Column want[] = {{"key", "TEXT", 1}, {"type", "TEXT", 0}, {"value", "", 0}};
  int n = 0;
  bool same = true;
  while (sqlite3_step(st) == SQLITE_ROW) {
    auto text = [&](int c) {
      const unsigned char* t = sqlite3_column_text(st, c);
      return std::string(t ? reinterpret_cast<const char*>(t) : "");
    };
    if (n >= 3 || text(1) != want[n].name || text(2) != want[n].type || sqlite3_column_int(st, 3) != 1 ||
        sqlite3_column_int(st, 5) != want[n].pk)
      same = false;
    ++n;
  }
  sqlite3_finalize(st);
  return same && n == 3 && !HasForeignObjects(db);
}

// "table" or "view": what the name prefs stands for in the file.
std::string PrefsObjectType(sqlite3* db) {
  sqlite3_stmt* st = nullptr;
  std::string type;
  if (sqlite3_prepare_v2(db, "SELECT type FROM sqlite_master WHERE name = 'prefs';", -1, &st, nullptr) == SQLITE_OK &&
      sqlite3_step(st) == SQLITE_ROW) {
    const unsigned char* t = sqlite3_column_text(st, 0);
    if (t) type = reinterpret_cast<const char*>(t);
  }
  sqlite3_finalize(st);
  return type;
}

// A float written as text: "NaN" (see Commit), or a number in words left by an outside tool.
std::optional<float> FloatFromText(const unsigned char* text) {
  const char* begin = reinterpret_cast<const char*>(text);
  char* end = nullptr;
  float f = std::strtof(begin, &end);
  if (end == begin || *end != '\0') return std::nullopt;
  return f;
}
}  // namespace

// Reads every row that makes sense; a NULL or a value of the wrong kind is a missing value.
// Returns the number of rows skipped, or -1 when the table cannot be read at all.
int PrefsStore::ReadRows() {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs;", -1, &st, nullptr) != SQLITE_OK) return -1;
  int skipped = 0, rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    const unsigned char* key = sqlite3_column_text(st, 0);
    const unsigned char* typeText = sqlite3_column_text(st, 1);
    int kind = sqlite3_column_type(st, 2);
    std::string type = typeText ? reinterpret_cast<const char*>(typeText) : "";
    std::optional<Value> v;
    if (type == "int" && kind == SQLITE_INTEGER) {
      sqlite3_int64 n = sqlite3_column_int64(st, 2);
      if (n >= INT32_MIN && n <= INT32_MAX) v = static_cast<int32_t>(n);
    } else if (type == "float" && (kind == SQLITE_FLOAT || kind == SQLITE_INTEGER)) {
      v = static_cast<float>(sqlite3_column_double(st, 2));
    } else if (type == "float" && kind == SQLITE_TEXT) {
      if (auto f = FloatFromText(sqlite3_column_text(st, 2))) v = *f;
    } else if (type == "string" && kind == SQLITE_TEXT) {
      v = std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 2)),
                      static_cast<size_t>(sqlite3_column_bytes(st, 2)));
    }
    if (!key || !v) {
      ++skipped;
      continue;
    }
    values_[std::string(reinterpret_cast<const char*>(key), static_cast<size_t>(sqlite3_column_bytes(st, 0)))] =
        std::move(*v);
  }
  sqlite3_finalize(st);
  return rc == SQLITE_DONE ? skipped : -1;
}

// A table of another shape (written by hand or by a tool): keep a copy of the file beside it,
// as for a corrupt file, and put what still reads into a fresh table of the right shape.
bool PrefsStore::RebuildTable(std::string* error) {
  std::string aside = path_ + ".corrupt-" + Timestamp();
  sqlite3_stmt* copy = nullptr;
  bool ok = sqlite3_prepare_v2(db_, "VACUUM INTO ?1;", -1, &copy, nullptr) == SQLITE_OK &&
            sqlite3_bind_text(copy, 1, aside.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK &&
            sqlite3_step(copy) == SQLITE_DONE;
  sqlite3_finalize(copy);
  const char* drop = PrefsObjectType(db_) == "view" ? "DROP VIEW prefs;" : "DROP TABLE prefs;";
  ok = ok && Exec("BEGIN IMMEDIATE;") && Exec(drop) && Exec(kCreateTable);
  if (!ok) {
    if (error) *error = Why(db_);
    Exec("ROLLBACK;");
    return false;
  }
  LogError("preferences file " + path_ + " holds a table of another shape; copied it to " + aside +
           " and kept the " + std::to_string(values_.size()) + " values that still read");
  return true;
}

bool PrefsStore::LoadAll(std::string* error) {
  if (!Exec(kJournalMode) || !Exec("PRAGMA synchronous=NORMAL;") || !Exec(kCreateTable)) {
    if (error) *error = Why(db_);
    return false;
  }
  int skipped = ReadRows();
  bool rebuild = !HasOurShape(db_);
  if (skipped < 0 && !rebuild) {
    if (error) *error = Why(db_);
    return false;
  }
  if (skipped > 0)
    LogError("preferences file " + path_ + ": skipped " + std::to_string(skipped) + " unreadable rows");
  if (rebuild && !RebuildTable(error)) return false;
  if (sqlite3_prepare_v2(db_, "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                              "ON CONFLICT(key) DO UPDATE SET type=excluded.type, value=excluded.value;",
                         -1, &upsert_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key=?1;", -1, &remove_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, "BEGIN IMMEDIATE;", -1, &begin_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, "COMMIT;", -1, &commit_, nullptr) != SQLITE_OK) {
    if (error) *error = Why(db_);
    if (rebuild) Exec("ROLLBACK;");
    return false;
  }
  if (rebuild) {
    // Every value goes into the fresh table in the same transaction that made it.
    for (const auto& [key, value] : values_) pending_[key] = value;
    pendingRebuild_ = true;
    if (!Commit()) {
      if (error) *error = saveError_;
      return false;
    }
  }
  return true;
}

bool PrefsStore::Open(const std::string& path, std::string* error) {
  Close();
  path_ = path;
  for (int attempt = 0; attempt < 2; ++attempt) {
    std::string why;
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, FaultVfsName()) == SQLITE_OK &&
        sqlite3_busy_timeout(db_, kBusyTimeoutMs) == SQLITE_OK && LoadAll(&why)) {
      // SQLite quietly falls back to reading a file it may not write: every move would then
      // be lost. Say so now instead.
      if (sqlite3_db_readonly(db_, "main") != 1) {
        open_ = true;
        return true;
      }
      why = "the file is read-only";
    }
    if (why.empty() && db_) why = Why(db_);
    int code = db_ ? sqlite3_errcode(db_) : SQLITE_CANTOPEN;
    FinalizeStatements();
    sqlite3_close(db_);
    db_ = nullptr;
    values_.clear();
    bool corrupt = (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) && std::filesystem::exists(path);
    if (!corrupt || attempt == 1) {
      if (error) *error = "cannot open the preferences file " + path + ": " + why;
      return false;
    }
    // Keep the player's file for inspection, start afresh beside it.
    std::string aside = path + ".corrupt-" + Timestamp();
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    for (const char* suffix : {"-wal", "-shm"}) std::filesystem::rename(path + suffix, aside + suffix, ec);
    LogError("preferences file " + path + " is not a valid database (" + why + "); moved it to " + aside +
             " and started with defaults");
  }
  return false;
}

int32_t PrefsStore::GetInt(const std::string& key, int32_t def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  if (auto* v = std::get_if<int32_t>(&it->second)) return *v;
  return def;
}

float PrefsStore::GetFloat(const std::string& key, float def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  if (auto* v = std::get_if<float>(&it->second)) return *v;
  return def;
}

std::string PrefsStore::GetString(const std::string& key, const std::string& def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return def;
}

bool PrefsStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }

namespace {
bool Same(const std::variant<int32_t, float, std::string>& a, const std::variant<int32_t, float, std::string>& b) {
  auto* fa = std::get_if<float>(&a);
  auto* fb = std::get_if<float>(&b);
  if (fa && fb && std::isnan(*fa) && std::isnan(*fb)) return true;
  return a == b;
}
}  // namespace

void PrefsStore::Put(const std::string& key, Value v) {
  auto it = values_.find(key);
  if (it != values_.end() && Same(it->second, v)) return;  // unchanged: no disk write
  values_[key] = v;
  if (db_) pending_[key] = std::move(v);
}

void PrefsStore::SetInt(const std::string& key, int32_t v) { Put(key, v); }
void PrefsStore::SetFloat(const std::string& key, float v) { Put(key, v); }
void PrefsStore::SetString(const std::string& key, const std::string& v) { Put(key, v); }

void PrefsStore::DeleteKey(const std::string& key) {
  if (!values_.erase(key)) return;
  if (db_) pending_[key] = std::nullopt;
}

void PrefsStore::DeleteAll() {
  values_.clear();
  pending_.clear();
  if (db_) pendingDeleteAll_ = true;
}

void PrefsStore::SetMayWait(std::set<std::string> keys, double maxWait) {
  mayWait_ = std::unordered_set<std::string>(keys.begin(), keys.end());
  maxWait_ = maxWait;
}

bool PrefsStore::CommitFrame(double realNow) {
  if (pending_.empty()) waitingSince_.reset();
  bool onlyWaiting = !pending_.empty() && !pendingDeleteAll_ && !pendingRebuild_ &&
                     std::all_of(pending_.begin(), pending_.end(),
                                 [this](const auto& change) { return mayWait_.count(change.first) > 0; });
  if (onlyWaiting) {
    if (!waitingSince_) waitingSince_ = realNow;
    // Idle, frames come once a second and a wake-up can be a hair early: without the margin,
    // the frame at maxWait would leave the change for one more second.
    constexpr double kEarlyFrame = 0.1;
    if (realNow - *waitingSince_ < maxWait_ - kEarlyFrame) return true;
  }
  waitingSince_.reset();
  // While saving fails, a frame's retry does not wait for a lock: a tool that keeps it would
  // stall frame after frame. The first frame after it lets go saves.
  return CommitWaiting(saveProblem_ == SaveProblem::None ? kBusyTimeoutMs : 0);
}

bool PrefsStore::Commit() { return CommitWaiting(kBusyTimeoutMs); }

bool PrefsStore::CommitWaiting(int busyMs) {
  if (!db_ || (pending_.empty() && !pendingDeleteAll_ && !pendingRebuild_)) return true;
  sqlite3_busy_timeout(db_, busyMs);
  // A table rebuild at opening has its transaction open already.
  bool ok = pendingRebuild_ || Run(begin_);
  pendingRebuild_ = false;
  if (ok && pendingDeleteAll_) ok = Exec("DELETE FROM prefs;");
  for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
    const auto& [key, value] = *it;
    sqlite3_stmt* st = value ? upsert_ : remove_;
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    sqlite3_bind_text(st, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (value) {
      if (auto* i = std::get_if<int32_t>(&*value)) {
        sqlite3_bind_text(st, 2, "int", -1, SQLITE_STATIC);
        sqlite3_bind_int64(st, 3, *i);
      } else if (auto* f = std::get_if<float>(&*value)) {
        sqlite3_bind_text(st, 2, "float", -1, SQLITE_STATIC);
        // SQLite turns a NaN into NULL, which the table refuses, and every later commit
        // would fail with it: a NaN is kept as the text "NaN".
        if (std::isnan(*f))
          sqlite3_bind_text(st, 3, "NaN", -1, SQLITE_STATIC);
        else
          sqlite3_bind_double(st, 3, static_cast<double>(*f));
      } else {
        const auto& s = std::get<std::string>(*value);
        sqlite3_bind_text(st, 2, "string", -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 3, s.c_str(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
      }
    }
    ok = sqlite3_step(st) == SQLITE_DONE;
  }
  if (ok) ok = Run(commit_);
  if (!ok) {
    bool full = DiskIsFull(db_);
    std::string why = Why(db_);
    Exec("ROLLBACK;");
    if (saveProblem_ == SaveProblem::None)
      LogError("could not save preferences to " + path_ + ": " + why + " (will retry)");
    saveProblem_ = full ? SaveProblem::DiskFull : SaveProblem::Other;
    saveError_ = why;
    return false;
  }
  if (saveProblem_ != SaveProblem::None) Log("preferences saved again to " + path_);
  saveProblem_ = SaveProblem::None;
  saveError_.clear();
  pending_.clear();
  pendingDeleteAll_ = false;
  ++diskWrites_;
  return true;
}

std::optional<std::string> PrefsStore::DebugValue(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  if (auto* i = std::get_if<int32_t>(&it->second)) return std::to_string(*i);
  if (auto* f = std::get_if<float>(&it->second)) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(*f));
    return std::string(buf);
  }
  return std::get<std::string>(it->second);
}

}  // namespace plat
