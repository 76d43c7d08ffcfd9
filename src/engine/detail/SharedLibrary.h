// Internal: a shared library opened at run time, so a run that never reaches a dependency never maps it.
#pragma once

#include <mutex>
#include <string>

namespace engine::detail {

class SharedLibrary {
 public:
  // Never closed: what it resolves may be called until the process ends, at-exit handlers included.
  explicit SharedLibrary(const char* soname);
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  // Points `function` at the library's `name`; null when missing, which also makes the library unusable.
  template <typename Function>
  void Resolve(Function*& function, const char* name) {
    function = reinterpret_cast<Function*>(Symbol(name));
  }

  // Empty while the library and everything resolved from it are there; otherwise what is missing and why.
  const std::string& Error() const { return error_; }

 private:
  void* Symbol(const char* name);

  std::string soname_;
  void* handle_ = nullptr;
  std::string error_;
};

// The process's one table of `Table`, built from `Table::kSoname` by the first caller of any thread; never
// freed, so threads and at-exit handlers still running late may keep calling through it.
template <typename Table>
const Table& LoadOnce() {
  static std::once_flag once;
  static const Table* table = nullptr;
  std::call_once(once, [] { table = new Table(Table::kSoname); });
  return *table;
}

}  // namespace engine::detail
