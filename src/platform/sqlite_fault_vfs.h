#pragma once

// A pass-through SQLite file layer over the system's, through which the prefs store opens its
// file, that can act as a full disk: while it does, every write to a file fails the way a
// full disk fails it (SQLITE_FULL). Tests and the `disk full` script command use it to try the
// game's full-disk handling without filling a real disk. Tests may also watch SQLite wait for
// a lock another connection holds.

#include <functional>

namespace plat {

// The name to open a database with (registers the layer on first use).
const char* FaultVfsName();
void SimulateFullDisk(bool full);
// The next write to a file fails as on a damaged file ("database disk image is malformed").
void SimulateDamageAtNextWrite();
// Called each time SQLite sleeps while it waits for a busy file (null: nothing).
void OnBusyWait(std::function<void()> hook);

}  // namespace plat
