#pragma once
// An SQLite file layer over the system's own that fails chosen calls with a
// chosen SQLite code, standing in for a full disk, I/O errors, a file that
// can't be opened or is held by another process. Installed as the default for
// its lifetime, so the store under test uses it without knowing.
#include <sqlite3.h>

namespace storetest {

struct Faults {
    int openMain = 0;  // opening the store file
    int openWal = 0;   // opening (or making) its write-ahead log
    int read = 0;
    int write = 0;
    int lock = 0;      // the file lock every reader and writer takes
    int shmMap = 0;    // mapping (or growing) the shared-memory index
};

class FaultVfs {
public:
    FaultVfs();
    ~FaultVfs();
    FaultVfs(const FaultVfs&) = delete;
    FaultVfs& operator=(const FaultVfs&) = delete;

    // The faults in force from now on (all 0: none).
    static Faults faults;
};

}  // namespace storetest
