#include "platform/prefs.h"

#include <sqlite3.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>

#include "platform/clock.h"
#include "platform/error.h"
#include "platform/log.h"
#include "platform/prefs_pages.h"
#include "platform/prefs_repair.h"
#include "platform/sqlite_fault_vfs.h"

namespace plat {

namespace {

std::function<void(int)>& RepairHook() {
  static std::function<void(int)> hook;
  return hook;
}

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

// "database disk image is malformed", "file is not a database": the file itself is damaged.
bool IsDamage(sqlite3* db) {
  int code = sqlite3_errcode(db) & 0xff;
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

std::string Timestamp() {
  DateTime t = Clock::Get().NowLocal();
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
  return buf;
}

#ifdef __EMSCRIPTEN__
// The page copies each changed file whole to IndexedDB after a commit: a WAL would add its -wal
// and -shm files to every copy, a truncated rollback journal adds nothing.
constexpr const char* kJournalMode = "PRAGMA journal_mode=TRUNCATE;";
#else
constexpr const char* kJournalMode = "PRAGMA journal_mode=WAL;";
#endif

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

// The store and its companions are written in place: through a symbolic link they would land
// wherever it points.
bool RefuseLinks(const std::string& path, std::string* error) {
  for (const char* suffix : {"", "-wal", "-shm", "-journal", ".repair", ".repaired"}) {
    struct stat st;
    std::string name = path + suffix;
    if (::lstat(name.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
      return Fail(error, "the preferences file " + name +
                             " is a symbolic link; the game writes its files only in the data folder itself");
  }
  return true;
}

// The first findings of SQLite's whole check of the file, "" when it finds nothing (or could
// not run for a reason that is no damage, such as an outside lock).
std::string IntegrityProblem(sqlite3* db) {
  sqlite3_stmt* st = nullptr;
  std::string problem;
  int rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check;", -1, &st, nullptr);
  for (int shown = 0; rc == SQLITE_OK && shown < 2;) {
    if ((rc = sqlite3_step(st)) != SQLITE_ROW) break;
    rc = SQLITE_OK;
    const unsigned char* line = sqlite3_column_text(st, 0);
    std::string text = line ? reinterpret_cast<const char*>(line) : "";
    // A finding starts with a header that names the database.
    if (text.starts_with("***")) text.erase(0, text.find('\n') == std::string::npos ? 0 : text.find('\n') + 1);
    if (text == "ok") continue;
    std::replace(text.begin(), text.end(), '\n', ' ');
    problem += (shown++ ? "; " : "") + text;
  }
  if (problem.empty() && rc != SQLITE_DONE && rc != SQLITE_OK && IsDamage(db)) problem = Why(db);
  sqlite3_finalize(st);
  return problem;
}

bool Same(const PrefValue& a, const PrefValue& b) {
  auto* fa = std::get_if<float>(&a);
  auto* fb = std::get_if<float>(&b);
  if (fa && fb && std::isnan(*fa) && std::isnan(*fb)) return true;
  return a == b;
}

}  // namespace

PrefsStore& PrefsStore::Get() {
  static PrefsStore s;
  return s;
}

void PrefsStore::OnRepairStep(std::function<void(int)> hook) { RepairHook() = std::move(hook); }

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
  for (sqlite3_stmt** st : {&select_, &upsert_, &remove_, &begin_, &commit_}) {
    sqlite3_finalize(*st);
    *st = nullptr;
  }
}

void PrefsStore::Close() {
  if (db_ || repairDue_) Commit();
  CloseHandles();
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
  known_.clear();
  knowsAll_ = false;
  pending_.clear();
  pendingDeleteAll_ = false;
  repairDue_ = false;
}

void PrefsStore::OpenInMemory() {
  Close();
  open_ = true;
  knowsAll_ = true;
  path_.clear();
}

PrefsStore::Opened PrefsStore::OpenFile(std::string* error) {
  auto failed = [&] {
    *error = db_ ? Why(db_) : sqlite3_errstr(SQLITE_NOMEM);
    return db_ && IsDamage(db_) ? Opened::Damaged : Opened::Failed;
  };
  if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW,
                      FaultVfsName()) != SQLITE_OK ||
      sqlite3_busy_timeout(db_, kBusyTimeoutMs) != SQLITE_OK || !Exec(kJournalMode) ||
      !Exec("PRAGMA synchronous=NORMAL;") || !Exec(kCreateTable))
    return failed();
  syncFull_ = false;
  if (!HasOurShape(db_)) {
    *error = "it holds a table of another shape";
    return Opened::Damaged;
  }
  if (sqlite3_prepare_v2(db_, "SELECT type, value FROM prefs WHERE key = ?1;", -1, &select_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                              "ON CONFLICT(key) DO UPDATE SET type=excluded.type, value=excluded.value;",
                         -1, &upsert_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key=?1;", -1, &remove_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, "BEGIN IMMEDIATE;", -1, &begin_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, "COMMIT;", -1, &commit_, nullptr) != SQLITE_OK)
    return failed();
  // SQLite quietly falls back to reading a file it may not write: every move would then be
  // lost. Say so now instead.
  if (sqlite3_db_readonly(db_, "main") == 1) {
    *error = "the file is read-only";
    return Opened::Failed;
  }
  return Opened::Ok;
}

bool PrefsStore::Open(const std::string& path, std::string* error) {
  Close();
  path_ = path;
  repairs_ = 0;
  lastCopyAside_.clear();
  saveProblem_ = SaveProblem::None;
  saveError_.clear();
  std::string why;
  if (!RefuseLinks(path, error)) return false;
  Opened opened = FinishInterruptedRepair(path, &why) ? OpenFile(&why) : Opened::Failed;
  if (opened == Opened::Damaged) {
    if (Repair(why))
      opened = Opened::Ok;
    else
      why = saveError_;
  }
  if (opened != Opened::Ok) {
    CloseHandles();
    ClearState();
    return Fail(error, "cannot open the preferences file " + path + ": " + why);
  }
  open_ = true;
  return true;
}

bool PrefsStore::CheckFile() {
  if (repairDue_) return Repair("an earlier repair did not finish");
  if (!db_) return true;
  std::string problem = IntegrityProblem(db_);
  return problem.empty() || Repair("its check found: " + problem);
}

SalvagedRows PrefsStore::RowsToKeep() const {
  SalvagedRows rows;
  int fromPages = 0;
  if (!knowsAll_) {
    if (db_) rows = SalvageRows(db_);
    // Rows that SQLite cannot reach (a damaged schema or interior page) may lie intact on
    // their pages.
    for (auto& row : ReadRowsFromPages(path_)) {
      if (rows.values.count(row.key)) continue;
      rows.unreadable.erase(row.key);
      rows.values.emplace(std::move(row.key), std::move(row.value));
      ++fromPages;
    }
  }
  rows.fromPages = fromPages;
  // What this run read and wrote is newer than the file.
  for (const auto& [key, entry] : known_) {
    if (entry.value) {
      rows.values[key] = *entry.value;
      rows.unreadable.erase(key);
    } else if (!entry.unreadable) {
      rows.values.erase(key);
      rows.unreadable.erase(key);
    }
  }
  return rows;
}

bool PrefsStore::Repair(const std::string& why) {
  SalvagedRows rows = RowsToKeep();
  // The damaged file's log stays beside it until the fresh file replaces both.
  if (db_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  CloseHandles();
  // From here memory holds every value, whatever happens to the files.
  known_.clear();
  for (const auto& [key, value] : rows.values) known_[key].value = value;
  for (const auto& key : rows.unreadable) known_[key].unreadable = true;
  knowsAll_ = true;
  pending_.clear();
  pendingDeleteAll_ = false;
  std::string aside, error;
  bool ok = RebuildStoreFile(path_, Timestamp(), rows.values, &aside, &error, RepairHook());
  if (ok && RepairHook()) RepairHook()(6);
  if (ok && OpenFile(&error) != Opened::Ok) {
    CloseHandles();
    ok = false;
  }
  if (!ok) {
    repairDue_ = true;
    SaveFailed(error.find(sqlite3_errstr(SQLITE_FULL)) != std::string::npos || errno == ENOSPC,
               "the preferences file is damaged (" + why + ") and could not be rebuilt: " + error);
    return false;
  }
  repairDue_ = false;
  ++repairs_;
  ++diskWrites_;
  lastCopyAside_ = aside;
  saveProblem_ = SaveProblem::None;
  saveError_.clear();
  LogError("preferences file " + path_ + " was damaged (" + why + "); " +
           (aside.empty() ? std::string("rebuilt it") : "copied it to " + aside + " and rebuilt it") + " from the " +
           std::to_string(rows.values.size()) + " values that still read" +
           (rows.fromPages ? ", " + std::to_string(rows.fromPages) + " of them from its pages" : "") +
           (rows.skipped ? " (" + std::to_string(rows.skipped) + (rows.skipped == 1 ? " row" : " rows") +
                               " could not be read)"
                         : ""));
  return true;
}

std::optional<PrefsStore::Entry> PrefsStore::ReadRow(const std::string& key) {
  sqlite3_reset(select_);
  sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  int rc = sqlite3_step(select_);
  Entry entry;
  if (rc == SQLITE_ROW) {
    entry.value = RowValue(select_, 0, 1);
    entry.unreadable = !entry.value;
    if (entry.unreadable) LogError("preferences file " + path_ + ": the row of " + key + " is unreadable; it reads as missing");
  }
  bool damaged = rc != SQLITE_ROW && rc != SQLITE_DONE && IsDamage(db_);
  sqlite3_reset(select_);
  sqlite3_clear_bindings(select_);
  if (damaged) return std::nullopt;
  return entry;
}

const PrefsStore::Entry& PrefsStore::Lookup(const std::string& key) const {
  auto it = known_.find(key);
  if (it != known_.end()) return it->second;
  Entry entry;
  if (db_ && !knowsAll_) {
    // Reading changes only what this run knows, never a value: the store is not const inside.
    auto* self = const_cast<PrefsStore*>(this);
    if (auto row = self->ReadRow(key)) {
      entry = std::move(*row);
    } else {
      self->Repair("reading " + key + ": " + Why(db_));
      if ((it = known_.find(key)) != known_.end()) return it->second;
    }
  }
  return known_.emplace(key, std::move(entry)).first->second;
}

int32_t PrefsStore::GetInt(const std::string& key, int32_t def) const {
  const Entry& e = Lookup(key);
  if (auto* v = e.value ? std::get_if<int32_t>(&*e.value) : nullptr) return *v;
  return def;
}

float PrefsStore::GetFloat(const std::string& key, float def) const {
  const Entry& e = Lookup(key);
  if (auto* v = e.value ? std::get_if<float>(&*e.value) : nullptr) return *v;
  return def;
}

std::string PrefsStore::GetString(const std::string& key, const std::string& def) const {
  const Entry& e = Lookup(key);
  if (auto* v = e.value ? std::get_if<std::string>(&*e.value) : nullptr) return *v;
  return def;
}

bool PrefsStore::HasKey(const std::string& key) const { return Lookup(key).value.has_value(); }
bool PrefsStore::Unreadable(const std::string& key) const { return Lookup(key).unreadable; }

void PrefsStore::Put(const std::string& key, Value v) {
  const Entry& known = Lookup(key);
  if (known.value && Same(*known.value, v)) return;  // unchanged: no disk write
  known_[key] = Entry{v, false};
  if (db_) pending_[key] = std::move(v);
}

void PrefsStore::SetInt(const std::string& key, int32_t v) { Put(key, v); }
void PrefsStore::SetFloat(const std::string& key, float v) { Put(key, v); }
void PrefsStore::SetString(const std::string& key, const std::string& v) { Put(key, v); }

void PrefsStore::DeleteKey(const std::string& key) {
  const Entry& known = Lookup(key);
  if (!known.value && !known.unreadable) return;
  known_[key] = Entry{};
  if (db_) pending_[key] = std::nullopt;
}

void PrefsStore::DeleteAll() {
  known_.clear();
  knowsAll_ = true;
  pending_.clear();
  if (db_) pendingDeleteAll_ = true;
}

void PrefsStore::SetMayWait(const std::set<std::string>& keys, double maxWait) {
  mayWait_ = std::unordered_set<std::string>(keys.begin(), keys.end());
  maxWait_ = maxWait;
}

bool PrefsStore::OnlyMayWait() const {
  return !pending_.empty() && !pendingDeleteAll_ &&
         std::all_of(pending_.begin(), pending_.end(), [this](const auto& change) { return mayWait_.count(change.first) > 0; });
}

bool PrefsStore::CommitFrame(double realNow) {
  if (pending_.empty()) waitingSince_.reset();
  bool onlyWaiting = !repairDue_ && OnlyMayWait();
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

bool PrefsStore::CommitBeforeSleep(double realNow, double seconds) {
  if (pending_.empty() || !waitingSince_) return true;
  if (realNow + seconds < *waitingSince_ + maxWait_) return true;  // a frame comes before they are due
  waitingSince_.reset();
  return CommitWaiting(saveProblem_ == SaveProblem::None ? kBusyTimeoutMs : 0);
}

bool PrefsStore::Commit() { return CommitWaiting(kBusyTimeoutMs); }

void PrefsStore::SaveFailed(bool diskFull, const std::string& why) {
  if (saveProblem_ == SaveProblem::None) LogError("could not save preferences to " + path_ + ": " + why + " (will retry)");
  saveProblem_ = diskFull ? SaveProblem::DiskFull : SaveProblem::Other;
  saveError_ = why;
}

bool PrefsStore::CommitWaiting(int busyMs) {
  if (repairDue_) return Repair("an earlier repair did not finish");
  if (!db_ || (pending_.empty() && !pendingDeleteAll_)) return true;
  sqlite3_busy_timeout(db_, busyMs);
  bool full = durability_ == Durability::Full;
  if (full != syncFull_ && Exec(full ? "PRAGMA synchronous=FULL;" : "PRAGMA synchronous=NORMAL;")) syncFull_ = full;
  bool move = durability_ == Durability::MovesAfterFrame && !OnlyMayWait();
  bool ok = Run(begin_);
  if (ok && pendingDeleteAll_) ok = Exec("DELETE FROM prefs;");
  for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
    const auto& [key, value] = *it;
    sqlite3_stmt* st = value ? upsert_ : remove_;
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    sqlite3_bind_text(st, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (value) BindValue(st, 2, 3, *value);
    ok = sqlite3_step(st) == SQLITE_DONE;
  }
  if (ok) ok = Run(commit_);
  if (!ok) {
    bool full = DiskIsFull(db_), damaged = IsDamage(db_);
    std::string why = Why(db_);
    Exec("ROLLBACK;");
    // A damaged file would refuse this commit and every later one: it is rebuilt with them.
    if (damaged) return Repair("saving: " + why);
    SaveFailed(full, why);
    return false;
  }
  if (saveProblem_ != SaveProblem::None) Log("preferences saved again to " + path_);
  moveUnsynced_ = moveUnsynced_ || move;
  saveProblem_ = SaveProblem::None;
  saveError_.clear();
  pending_.clear();
  pendingDeleteAll_ = false;
  ++diskWrites_;
  return true;
}

void PrefsStore::SyncMoves() {
  if (!moveUnsynced_) return;
  moveUnsynced_ = false;
  // The log holds the commit (written, maybe still in the system's cache): syncing the file
  // through a descriptor of our own puts it on the disk, as synchronous=FULL would have before
  // the picture.
  int fd = ::open((path_ + "-wal").c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return;  // no log (the browser's rollback journal, or a store in memory)
  ::fsync(fd);
  ::close(fd);
}

std::optional<std::string> PrefsStore::DebugValue(const std::string& key) const {
  const Entry& e = Lookup(key);
  if (!e.value) return std::nullopt;
  if (auto* i = std::get_if<int32_t>(&*e.value)) return std::to_string(*i);
  if (auto* f = std::get_if<float>(&*e.value)) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(*f));
    return std::string(buf);
  }
  return std::get<std::string>(*e.value);
}

}  // namespace plat
