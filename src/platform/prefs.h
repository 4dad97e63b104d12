#pragma once

// Persistent key-value store of ints, floats and texts (SQLite file prefs.sqlite3, WAL mode,
// table prefs(key, type, value)). Reads come from memory; writes are visible at once and are
// committed to disk in one transaction per frame (Commit), so one player action lands whole or
// not at all. Writing a value equal to the stored one costs no disk write.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace plat {

// Why the last commit failed, if it did.
enum class SaveProblem { None, DiskFull, Other };

class PrefsStore {
 public:
  static PrefsStore& Get();
  ~PrefsStore();

  // Opens (creating) the store file. A file that is not a valid database is moved aside under
  // a new name with a timestamp and the game starts with defaults. Returns false with a message
  // when the file cannot be created or written at all.
  bool Open(const std::string& path, std::string* error = nullptr);
  // In-memory store (tests): nothing reaches a disk.
  void OpenInMemory();
  void Close();
  bool isOpen() const { return open_; }
  const std::string& path() const { return path_; }

  int32_t GetInt(const std::string& key, int32_t def) const;
  float GetFloat(const std::string& key, float def) const;
  std::string GetString(const std::string& key, const std::string& def) const;
  void SetInt(const std::string& key, int32_t v);
  void SetFloat(const std::string& key, float v);
  void SetString(const std::string& key, const std::string& v);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Writes the pending changes in one transaction. Returns false (and keeps them pending) when
  // the disk refused them; they are tried again at the next commit.
  bool Commit();
  // Keys whose changes alone may wait (the game clock's seconds): while nothing else is
  // pending, the frame's commit leaves them up to `maxWait` seconds of real time. A change of
  // any other key (a move, a pause, focus loss) and every explicit Commit (quitting) write
  // them at once with it.
  void SetMayWait(std::set<std::string> keys, double maxWait);
  // The end-of-frame commit: Commit, unless only keys that may wait are pending and the
  // oldest of them has waited less than maxWait. While saving fails, it retries without waiting
  // for an outside lock.
  bool CommitFrame(double realNow);
  // The failure of the last commit (None once one succeeds) and SQLite's words for it.
  SaveProblem saveProblem() const { return saveProblem_; }
  const std::string& saveError() const { return saveError_; }
  size_t PendingWrites() const { return pending_.size(); }
  uint64_t DiskWrites() const { return diskWrites_; }

  // Text form of a stored value for scripts and dumps ("" when missing).
  std::optional<std::string> DebugValue(const std::string& key) const;

 private:
  using Value = std::variant<int32_t, float, std::string>;
  void Put(const std::string& key, Value v);
  bool LoadAll(std::string* error);
  int ReadRows();
  bool RebuildTable(std::string* error);
  bool CommitWaiting(int busyMs);  // Commit, waiting up to busyMs for an outside lock
  bool Exec(const char* sql);
  bool Run(sqlite3_stmt* statement);  // steps it to its end and resets it
  void FinalizeStatements() noexcept;
  void CloseHandles() noexcept;  // the database and its statements
  void ClearState() noexcept;    // values and pending writes

  // Looked up a few times on every tick of the clock: hashed, not a tree of string compares.
  std::unordered_map<std::string, Value> values_;
  std::map<std::string, std::optional<Value>> pending_;  // nullopt = delete
  bool pendingDeleteAll_ = false;
  bool pendingRebuild_ = false;
  sqlite3* db_ = nullptr;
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
  std::unordered_set<std::string> mayWait_;
  double maxWait_ = 0;
  std::optional<double> waitingSince_;
};

}  // namespace plat
