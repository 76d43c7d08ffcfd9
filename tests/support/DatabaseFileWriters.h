// Which threads write or sync SQLite main database files: a recording file system laid over the default one,
// so a test sees where a checkpoint really ran.
#pragma once

#include <sqlite3.h>

#include <cstring>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

namespace testing_support {

// While one lives, every connection opened uses it; it must outlive them. In WAL mode a main database file is
// written only by a checkpoint (after the file was first made).
class DatabaseFileWriters {
 public:
  // Registers a copy of the default file system as the new default. Only its name, file size and
  // xOpen differ, so deleting files, checking paths and the like go straight to the original
  // functions.
  DatabaseFileWriters() {
    std::lock_guard lock(State().mutex);
    sqlite3_vfs* real = sqlite3_vfs_find(nullptr);
    // A second recorder would find the first as the default and replace the shared pointer to the
    // real file system, so it is refused.
    if (real == nullptr || std::strcmp(real->zName, kName) == 0) {
      throw std::logic_error("DatabaseFileWriters: no default file system, or a recorder already");
    }
    State().real = real;
    vfs_ = *real;
    vfs_.zName = kName;
    // SQLite allocates this many bytes per open file: the recorder's own header followed directly
    // by the real file object.
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
    vfs_.xOpen = Open;
    State().writers.clear();
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~DatabaseFileWriters() {
    // SQLite holds a pointer to vfs_, so it must be unregistered before the member dies. The
    // original is then made the default again explicitly.
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(State().real, 1);
  }
  // A copy's destructor would restore the original file system while the first recorder was still
  // in use.
  DatabaseFileWriters(const DatabaseFileWriters&) = delete;
  DatabaseFileWriters& operator=(const DatabaseFileWriters&) = delete;

  // Forgets the threads seen so far (say, those that made the file).
  void Clear() {
    std::lock_guard lock(State().mutex);
    State().writers.clear();
  }
  bool WrittenBy(std::thread::id thread) const {
    std::lock_guard lock(State().mutex);
    return State().writers.count(thread) != 0;
  }
  bool Written() const {
    std::lock_guard lock(State().mutex);
    return !State().writers.empty();
  }

 private:
  // SQLite only knows the sqlite3_file pointer, and the casts back to File work because base is
  // the first member.
  struct File {
    sqlite3_file base;
    sqlite3_file* real;
    bool mainDatabase;
  };
  static constexpr const char* kName = "database-file-writers";
  // Static, because SQLite calls back through plain function pointers that carry no recorder
  // object. The mutex is needed since connections on several threads may report at once.
  struct Shared {
    std::mutex mutex;
    sqlite3_vfs* real = nullptr;
    std::set<std::thread::id> writers;
  };
  static Shared& State() {
    static Shared shared;
    return shared;
  }
  static sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }
  // Files opened as anything but a main database, such as the WAL, are ignored. The thread is
  // noted before the real call, so an attempt that fails counts too.
  static void Saw(sqlite3_file* file) {
    if (reinterpret_cast<File*>(file)->mainDatabase) {
      std::lock_guard lock(State().mutex);
      State().writers.insert(std::this_thread::get_id());
    }
  }

  static int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    sqlite3_vfs* real = State().real;
    auto* own = reinterpret_cast<File*>(file);
    own->real = reinterpret_cast<sqlite3_file*>(own + 1);
    own->mainDatabase = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    // Zeroed so that pMethods is null unless the real xOpen sets it.
    std::memset(own->real, 0, static_cast<std::size_t>(real->szOsFile));
    const int code = real->xOpen(real, name, own->real, flags, outFlags);
    // SQLite calls xClose even after a failed open if pMethods is set, so the wrapper's table is
    // installed only when the real file has one to forward to.
    own->base.pMethods = own->real->pMethods != nullptr ? &kMethods : nullptr;
    return code;
  }

  // The entries follow the order of sqlite3_io_methods. Version 3 includes the shared memory calls
  // that WAL mode relies on and the memory-mapped fetches. Just the write, truncate and sync
  // entries record the thread; the rest only forward.
  static constexpr sqlite3_io_methods kMethods = {
      3,
      [](sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); },
      [](sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
        return Real(f)->pMethods->xRead(Real(f), data, amount, offset);
      },
      [](sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
        Saw(f);
        return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
      },
      [](sqlite3_file* f, sqlite3_int64 size) {
        // A checkpoint may also shrink the main file, which counts as touching it.
        Saw(f);
        return Real(f)->pMethods->xTruncate(Real(f), size);
      },
      [](sqlite3_file* f, int flags) {
        Saw(f);
        return Real(f)->pMethods->xSync(Real(f), flags);
      },
      [](sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); },
      [](sqlite3_file* f, int lock) { return Real(f)->pMethods->xLock(Real(f), lock); },
      [](sqlite3_file* f, int lock) { return Real(f)->pMethods->xUnlock(Real(f), lock); },
      [](sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); },
      [](sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); },
      [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); },
      [](sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); },
      [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
        return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
      },
      [](sqlite3_file* f, int offset, int n, int flags) {
        return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
      },
      [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); },
      [](sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); },
      [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
        return Real(f)->pMethods->xFetch(Real(f), offset, amount, out);
      },
      [](sqlite3_file* f, sqlite3_int64 offset, void* page) {
        return Real(f)->pMethods->xUnfetch(Real(f), offset, page);
      },
  };

  sqlite3_vfs vfs_{};
};

}  // namespace testing_support
