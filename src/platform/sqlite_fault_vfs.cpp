/*
 * Registers a second SQLite VFS that hands its work to the default one, but can refuse writes as a
 * full disk would, report one write as corrupt, or run a hook whenever SQLite sleeps. A connection
 * takes part only if it is opened with the name from FaultVfsName, whose first call does the
 * registration. Open then puts the real file right behind ours in one block, and later file calls
 * step across to it. The switches are globals, so they act on all files opened through this VFS at
 * once.
 */
#include "platform/sqlite_fault_vfs.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

namespace plat {

namespace {

bool gFull = false;
bool gDamageNextWrite = false;
std::function<void()> gOnBusyWait;
sqlite3_vfs* gReal = nullptr;
// SQLite keeps the pointer it is given at registration, so this must outlive every connection that
// uses it.
sqlite3_vfs gVfs;

// Our file: the methods pointer first (as SQLite expects), then the real file.
struct File {
  sqlite3_file base;
  // The real file starts where File ends: with 8-byte pointers that is offset 8. This relies on
  // szOsFile asking SQLite for room for both.
  sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};
File* F(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
sqlite3_file* R(sqlite3_file* f) { return F(f)->real(); }

int Close(sqlite3_file* f) { return R(f)->pMethods ? R(f)->pMethods->xClose(R(f)) : SQLITE_OK; }
int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 o) { return R(f)->pMethods->xRead(R(f), p, n, o); }
// The damage switch is looked at first and clears itself: with both switches on, one write gives
// SQLITE_CORRUPT and the following ones SQLITE_FULL. Neither reaches the real file, so its bytes
// stay as they were.
int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 o) {
  if (gDamageNextWrite) {
    gDamageNextWrite = false;
    return SQLITE_CORRUPT;
  }
  return gFull ? SQLITE_FULL : R(f)->pMethods->xWrite(R(f), p, n, o);
}
int Truncate(sqlite3_file* f, sqlite3_int64 n) { return R(f)->pMethods->xTruncate(R(f), n); }
int Sync(sqlite3_file* f, int flags) { return R(f)->pMethods->xSync(R(f), flags); }
int Size(sqlite3_file* f, sqlite3_int64* n) { return R(f)->pMethods->xFileSize(R(f), n); }
int Lock(sqlite3_file* f, int l) { return R(f)->pMethods->xLock(R(f), l); }
int Unlock(sqlite3_file* f, int l) { return R(f)->pMethods->xUnlock(R(f), l); }
int CheckLock(sqlite3_file* f, int* out) { return R(f)->pMethods->xCheckReservedLock(R(f), out); }
int Control(sqlite3_file* f, int op, void* arg) { return R(f)->pMethods->xFileControl(R(f), op, arg); }
int SectorSize(sqlite3_file* f) { return R(f)->pMethods->xSectorSize(R(f)); }
int Device(sqlite3_file* f) { return R(f)->pMethods->xDeviceCharacteristics(R(f)); }
// A full disk refuses to grow the shared-memory file as the system's layer does: ENOSPC, which
// SQLite reports as a disk I/O error.
int ShmMap(sqlite3_file* f, int i, int n, int grow, void volatile** p) {
  // The grow flag alone decides, even for a region that exists already; a call with grow 0 still
  // goes through.
  if (gFull && grow) {
    errno = ENOSPC;
    return SQLITE_IOERR_SHMSIZE;
  }
  return R(f)->pMethods->xShmMap(R(f), i, n, grow, p);
}
int ShmLock(sqlite3_file* f, int o, int n, int flags) { return R(f)->pMethods->xShmLock(R(f), o, n, flags); }
void ShmBarrier(sqlite3_file* f) { R(f)->pMethods->xShmBarrier(R(f)); }
int ShmUnmap(sqlite3_file* f, int del) { return R(f)->pMethods->xShmUnmap(R(f), del); }
int Fetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return R(f)->pMethods->xFetch(R(f), o, n, p); }
int Unfetch(sqlite3_file* f, sqlite3_int64 o, void* p) { return R(f)->pMethods->xUnfetch(R(f), o, p); }

const sqlite3_io_methods kMethods = {3,        Close,     Read,     Write,      Truncate, Sync,       Size,
                                     Lock,     Unlock,    CheckLock, Control,   SectorSize, Device,   ShmMap,
                                     ShmLock,  ShmBarrier, ShmUnmap, Fetch,      Unfetch};

// Our methods at the real file's version: SQLite then never calls a method the real file lacks
// (shared memory, memory mapping).
const sqlite3_io_methods* MethodsLike(const sqlite3_io_methods* real) {
  // One table per version, static because open files keep pointing at it. A version 2 file gets
  // slot 1, so Fetch and Unfetch are filled in there but never called.
  static sqlite3_io_methods versions[3] = {kMethods, kMethods, kMethods};
  int v = real->iVersion < 1 ? 1 : real->iVersion > 3 ? 3 : real->iVersion;
  versions[v - 1].iVersion = v;
  return &versions[v - 1];
}

int Open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
  File* file = F(f);
  // Zeroed so that an xOpen failing early leaves null methods here, not leftover bytes that the
  // check below would take for an open file.
  std::memset(file->real(), 0, static_cast<size_t>(gReal->szOsFile));
  file->base.pMethods = nullptr;
  // The real VFS gets its own pointer, not ours, since it may look up its private data through it.
  int rc = gReal->xOpen(gReal, name, file->real(), flags, outFlags);
  // A real file without methods failed to open; SQLite then calls no method on ours.
  if (file->real()->pMethods) file->base.pMethods = MethodsLike(file->real()->pMethods);
  return rc;
}
int Delete(sqlite3_vfs*, const char* name, int sync) { return gReal->xDelete(gReal, name, sync); }
int Access(sqlite3_vfs*, const char* name, int flags, int* out) { return gReal->xAccess(gReal, name, flags, out); }
int FullPath(sqlite3_vfs*, const char* name, int n, char* out) { return gReal->xFullPathname(gReal, name, n, out); }
void* DlOpen(sqlite3_vfs*, const char* name) { return gReal->xDlOpen(gReal, name); }
void DlError(sqlite3_vfs*, int n, char* out) { gReal->xDlError(gReal, n, out); }
void (*DlSym(sqlite3_vfs*, void* h, const char* s))(void) { return gReal->xDlSym(gReal, h, s); }
void DlClose(sqlite3_vfs*, void* h) { gReal->xDlClose(gReal, h); }
int Randomness(sqlite3_vfs*, int n, char* out) { return gReal->xRandomness(gReal, n, out); }
// SQLite's busy timeout waits through here. The hook runs first, on the waiting thread, so a lock
// it releases is free by the next try.
int Sleep(sqlite3_vfs*, int us) {
  if (gOnBusyWait) gOnBusyWait();
  return gReal->xSleep(gReal, us);
}
int CurrentTime(sqlite3_vfs*, double* t) { return gReal->xCurrentTime(gReal, t); }
int LastError(sqlite3_vfs*, int n, char* out) { return gReal->xGetLastError ? gReal->xGetLastError(gReal, n, out) : 0; }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* t) { return gReal->xCurrentTimeInt64(gReal, t); }

}  // namespace

const char* FaultVfsName() {
  // The static initialiser runs once, so later calls only return the name.
  static const char* name = [] {
    gReal = sqlite3_vfs_find(nullptr);
    std::memset(&gVfs, 0, sizeof gVfs);
    gVfs.iVersion = 2;
    gVfs.szOsFile = static_cast<int>(sizeof(File)) + gReal->szOsFile;
    gVfs.mxPathname = gReal->mxPathname;
    gVfs.zName = "sudoku-faults";
    gVfs.xOpen = Open;
    gVfs.xDelete = Delete;
    gVfs.xAccess = Access;
    gVfs.xFullPathname = FullPath;
    gVfs.xDlOpen = DlOpen;
    gVfs.xDlError = DlError;
    gVfs.xDlSym = DlSym;
    gVfs.xDlClose = DlClose;
    gVfs.xRandomness = Randomness;
    gVfs.xSleep = Sleep;
    gVfs.xCurrentTime = CurrentTime;
    gVfs.xGetLastError = LastError;
    gVfs.xCurrentTimeInt64 = CurrentTimeInt64;
    // Zero keeps the default VFS as it was: connections that name no VFS never meet the faults.
    sqlite3_vfs_register(&gVfs, 0);
    return gVfs.zName;
  }();
  return name;
}

// Holds until called again with false, unlike the damage switch, which one write uses up.
void SimulateFullDisk(bool full) { gFull = full; }
void SimulateDamageAtNextWrite() { gDamageNextWrite = true; }
void OnBusyWait(std::function<void()> hook) { gOnBusyWait = std::move(hook); }

}  // namespace plat
