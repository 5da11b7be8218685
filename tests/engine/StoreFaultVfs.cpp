/*
 * Puts a layer between SQLite and the system's "unix" file layer that can make chosen calls return
 * an error code. The constructor registers a copy of the system layer as the default, with xOpen
 * replaced; xOpen wraps the system's file in a FaultFile whose methods forward to it. The faults
 * are looked up on the call itself, so a test can switch them while a file is open. The layer and
 * the faults are static state, so one FaultVfs may exist at a time, and it must outlive the
 * connections opened through it.
 */
#include "StoreFaultVfs.h"

#include <gtest/gtest.h>

namespace storetest {
namespace {

sqlite3_vfs* g_base = nullptr;
sqlite3_vfs g_vfs;

// Our file, followed in the same block by the system layer's own.
struct FaultFile {
    // Must stay the first member: SQLite only holds a sqlite3_file*, which is cast back to
    // FaultFile.
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<FaultFile*>(f)->real; }
const sqlite3_io_methods& io(sqlite3_file* f) { return *real(f)->pMethods; }

int xClose(sqlite3_file* f) { return io(f).xClose(real(f)); }
int xRead(sqlite3_file* f, void* p, int n, sqlite3_int64 off) {
    if (FaultVfs::faults.read) return FaultVfs::faults.read;
    return io(f).xRead(real(f), p, n, off);
}
int xWrite(sqlite3_file* f, const void* p, int n, sqlite3_int64 off) {
    if (FaultVfs::faults.write) return FaultVfs::faults.write;
    return io(f).xWrite(real(f), p, n, off);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size) { return io(f).xTruncate(real(f), size); }
int xSync(sqlite3_file* f, int flags) { return io(f).xSync(real(f), flags); }
int xFileSize(sqlite3_file* f, sqlite3_int64* size) { return io(f).xFileSize(real(f), size); }
int xLock(sqlite3_file* f, int level) {
    if (FaultVfs::faults.lock) return FaultVfs::faults.lock;
    return io(f).xLock(real(f), level);
}
// Not failed by the lock fault, so a lock taken before the fault was set can still be released.
int xUnlock(sqlite3_file* f, int level) { return io(f).xUnlock(real(f), level); }
int xCheckReservedLock(sqlite3_file* f, int* out) { return io(f).xCheckReservedLock(real(f), out); }
int xFileControl(sqlite3_file* f, int op, void* arg) { return io(f).xFileControl(real(f), op, arg); }
int xSectorSize(sqlite3_file* f) { return io(f).xSectorSize(real(f)); }
int xDeviceCharacteristics(sqlite3_file* f) { return io(f).xDeviceCharacteristics(real(f)); }
int xShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    if (FaultVfs::faults.shmMap) return FaultVfs::faults.shmMap;
    return io(f).xShmMap(real(f), region, size, extend, out);
}
int xShmLock(sqlite3_file* f, int offset, int n, int flags) { return io(f).xShmLock(real(f), offset, n, flags); }
void xShmBarrier(sqlite3_file* f) { io(f).xShmBarrier(real(f)); }
int xShmUnmap(sqlite3_file* f, int deleteFlag) { return io(f).xShmUnmap(real(f), deleteFlag); }

// Version 2: no memory-mapped reads, which would go round xRead.
const sqlite3_io_methods kMethods = {
    2,         xClose,      xRead,        xWrite,       xTruncate,    xSync,          xFileSize,
    xLock,     xUnlock,     xCheckReservedLock, xFileControl, xSectorSize, xDeviceCharacteristics,
    xShmMap,   xShmLock,    xShmBarrier,  xShmUnmap,    nullptr,      nullptr,
};

int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* f = reinterpret_cast<FaultFile*>(file);
    // SQLite calls xClose after a failed open if pMethods is set, so it stays null until the
    // system's open has succeeded.
    f->base.pMethods = nullptr;
    f->real = reinterpret_cast<sqlite3_file*>(f + 1);
    // Journals and temporary files match neither flag and open normally.
    int fault = (flags & SQLITE_OPEN_MAIN_DB) ? FaultVfs::faults.openMain
                : (flags & SQLITE_OPEN_WAL)   ? FaultVfs::faults.openWal
                                              : 0;
    if (fault) return fault;
    int rc = g_base->xOpen(g_base, name, f->real, flags, outFlags);
    if (rc == SQLITE_OK) f->base.pMethods = &kMethods;
    return rc;
}

}  // namespace

Faults FaultVfs::faults;

FaultVfs::FaultVfs() {
    faults = {};
    g_base = sqlite3_vfs_find("unix");
    // The calls not replaced below, such as deleting a file, keep the system's functions.
    g_vfs = *g_base;
    g_vfs.zName = "monoplaza-faults";
    // SQLite allocates this many bytes per file, which is what gives f + 1 in xOpen room for the
    // system's part.
    g_vfs.szOsFile = static_cast<int>(sizeof(FaultFile)) + g_base->szOsFile;
    g_vfs.xOpen = xOpen;
    g_vfs.pNext = nullptr;
    EXPECT_EQ(sqlite3_vfs_register(&g_vfs, 1), SQLITE_OK);
}

FaultVfs::~FaultVfs() {
    faults = {};
    sqlite3_vfs_unregister(&g_vfs);
    sqlite3_vfs_register(g_base, 1);  // the system's own is the default again
}

}  // namespace storetest
