#pragma once

// Persistent key-value store of ints, floats and texts (SQLite file prefs.sqlite3, WAL mode,
// table prefs(key, type, value)). A key is read from the file the first time it is asked for and
// kept in memory from then on, so a start costs the same with years of history in the file;
// writes are visible at once and are committed to disk in one transaction per frame (Commit),
// so one player action lands whole or not at all. Writing a value equal to the stored one costs
// no disk write.
//
// A damaged file (not a database, a damaged page, a table of another shape) is copied aside
// and rebuilt from every row that still reads, when it is opened, when its check after the
// first frame fails (CheckFile), or when a read or a commit meets the damage; the game plays on.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/prefs_repair.h"
#include "platform/prefs_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace plat {

// Why the last commit failed, if it did.
enum class SaveProblem { None, DiskFull, Other };

// When a commit reaches the disk itself, not only the system's cache (WAL mode). Normal: SQLite's
// synchronous=NORMAL, no commit waits; a kill loses nothing committed, a power cut may lose the
// last commits. Full: synchronous=FULL, every commit waits before the frame is painted.
// MovesAfterFrame: commits as Normal; a frame that committed a move or a setting (any key other
// than those that may wait) has the write-ahead log synced after its picture (SyncMoves), the
// clock's seconds are not synced.
enum class Durability { Normal, Full, MovesAfterFrame };

class PrefsStore {
 public:
  static PrefsStore& Get();
  PrefsStore() = default;
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;
  ~PrefsStore();

  // Opens (creating) the store file; a damaged one is repaired as above and the game starts
  // with what still reads. Returns false with a message when the file cannot be created or
  // written at all, or when it (or its log) is a symbolic link.
  bool Open(const std::string& path, std::string* error = nullptr);
  // In-memory store (tests): nothing reaches a disk.
  void OpenInMemory();
  void Close();
  bool isOpen() const { return open_; }
  const std::string& path() const { return path_; }

  // The whole file's check (PRAGMA integrity_check): a few milliseconds with years of history,
  // so the game runs it just after its first frame rather than before. A damaged file is
  // repaired. False when it is damaged and could not be repaired (saving then fails, and says so).
  bool CheckFile();
  // Repairs since the file was opened (the game tells the player once for each), and where the
  // last damaged file was copied.
  unsigned repairs() const { return repairs_; }
  const std::string& lastCopyAside() const { return lastCopyAside_; }
  // Tests stop a repair between its steps: `hook` is called with the number of each step as it
  // begins (null: nothing).
  static void OnRepairStep(std::function<void(int step)> hook);

  int32_t GetInt(const std::string& key, int32_t def) const;
  float GetFloat(const std::string& key, float def) const;
  std::string GetString(const std::string& key, const std::string& def) const;
  void SetInt(const std::string& key, int32_t v);
  void SetFloat(const std::string& key, float v);
  void SetString(const std::string& key, const std::string& v);
  bool HasKey(const std::string& key) const;
  // True when the key has a row that holds no value the game can read (damaged, or of a kind the
  // store does not write): it reads as missing.
  bool Unreadable(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Writes the pending changes in one transaction. Returns false (and keeps them pending) when
  // the disk refused them; they are tried again at the next commit.
  bool Commit();
  // Keys whose changes alone may wait (the game clock's seconds, the window's place): while
  // nothing else is pending, the frame's commit leaves them up to `maxWait` seconds of real time.
  // A change of any other key (a move, a pause, focus loss) and every explicit Commit (quitting)
  // write them at once with it.
  void SetMayWait(const std::set<std::string>& keys, double maxWait);
  void SetDurability(Durability d) { durability_ = d; }
  // With MovesAfterFrame: the write-ahead log to the disk when the frame's commit held a move.
  // The game calls it after each frame's picture. Nothing when there is nothing to sync.
  void SyncMoves();
  // The end-of-frame commit: Commit, unless only keys that may wait are pending and the
  // oldest of them has waited less than maxWait. While saving fails, it retries without waiting
  // for an outside lock.
  bool CommitFrame(double realNow);
  // Before the loop sleeps `seconds` (infinity: until input): changes left waiting that would
  // be due meanwhile are written now, so that a still screen keeps nothing unsaved while it
  // sleeps and no wake-up comes only to write them.
  bool CommitBeforeSleep(double realNow, double seconds);
  // The failure of the last commit (None once one succeeds) and SQLite's words for it.
  SaveProblem saveProblem() const { return saveProblem_; }
  const std::string& saveError() const { return saveError_; }
  size_t PendingWrites() const { return pending_.size(); }
  uint64_t DiskWrites() const { return diskWrites_; }

  // Text form of a stored value for scripts and dumps ("" when missing).
  std::optional<std::string> DebugValue(const std::string& key) const;

 private:
  using Value = PrefValue;
  // What this run knows of a key: its value, or that it has none (missing, deleted, unreadable).
  struct Entry {
    std::optional<Value> value;
    bool unreadable = false;
  };
  enum class Opened { Ok, Damaged, Failed };

  const Entry& Lookup(const std::string& key) const;  // reads the key's row the first time
  std::optional<Entry> ReadRow(const std::string& key);  // nullopt: the file is damaged
  void Put(const std::string& key, Value v);
  Opened OpenFile(std::string* error);  // the connection, its settings and statements
  // Every row of the file that still reads, with what this run knows laid over them.
  SalvagedRows RowsToKeep() const;
  bool Repair(const std::string& why);
  bool CommitWaiting(int busyMs);  // Commit, waiting up to busyMs for an outside lock
  void SaveFailed(bool diskFull, const std::string& why);
  bool Exec(const char* sql);
  bool Run(sqlite3_stmt* statement);  // steps it to its end and resets it
  void FinalizeStatements() noexcept;
  void CloseHandles() noexcept;  // the database and its statements
  void ClearState() noexcept;    // values and pending writes

  // Looked up a few times on every tick of the clock: hashed, not a tree of string compares.
  mutable std::unordered_map<std::string, Entry> known_;
  // Every key is in known_ (in memory, after DeleteAll or a repair): the file is not asked.
  bool knowsAll_ = false;
  std::map<std::string, std::optional<Value>> pending_;  // nullopt = delete
  bool pendingDeleteAll_ = false;
  bool repairDue_ = false;  // a repair failed: the next commit tries it again
  sqlite3* db_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  // A commit every few seconds (the clock's) is cheaper without parsing its SQL each time.
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  bool open_ = false;
  SaveProblem saveProblem_ = SaveProblem::None;
  std::string saveError_;
  std::string path_;
  uint64_t diskWrites_ = 0;
  unsigned repairs_ = 0;
  std::string lastCopyAside_;
  bool OnlyMayWait() const;  // every pending change is of a key that may wait
#ifdef __EMSCRIPTEN__
  Durability durability_ = Durability::Normal;  // the page's rollback journal leaves no log to sync
#else
  Durability durability_ = Durability::MovesAfterFrame;
#endif
  bool syncFull_ = false;      // the connection's setting now
  bool moveUnsynced_ = false;  // a committed move waits for SyncMoves
  std::unordered_set<std::string> mayWait_;
  double maxWait_ = 0;
  std::optional<double> waitingSince_;
};

}  // namespace plat
