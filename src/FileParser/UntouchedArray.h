// A growable array of plain values whose memory the system zeroes a page at a time as it is first touched.
#pragma once

#include <sys/mman.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

// A dictionary's table and text run to tens of megabytes: a vector or string would write them whole before
// use, a pass of its own on one thread, where this leaves each page to the thread that first fills it.
// Elements past the size are zero until the size takes them in.
template <class T>
class UntouchedArray {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

 public:
  UntouchedArray() = default;
  UntouchedArray(UntouchedArray&& other) noexcept { *this = std::move(other); }
  UntouchedArray& operator=(UntouchedArray&& other) noexcept {
    data_ = std::move(other.data_);
    other.data_ = Memory();
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
    return *this;
  }

  std::size_t Size() const { return size_; }
  T* Data() { return static_cast<T*>(data_.bytes); }
  const T* Data() const { return static_cast<const T*>(data_.bytes); }
  T& operator[](std::size_t i) { return Data()[i]; }
  const T& operator[](std::size_t i) const { return Data()[i]; }

  // Room for `capacity` elements in all, the present ones kept.
  void Reserve(std::size_t capacity) {
    if (capacity <= capacity_) {
      return;
    }
    Memory grown(capacity * sizeof(T));
    if (size_ > 0) {
      std::memcpy(grown.bytes, data_.bytes, size_ * sizeof(T));
    }
    data_ = std::move(grown);
    capacity_ = capacity;
  }
  // Takes `count` more elements in, zero, with room made as a string's append makes it; returns the first.
  std::size_t Extend(std::size_t count) {
    if (size_ + count > capacity_) {
      Reserve(std::max(size_ + count, 2 * capacity_));
    }
    return std::exchange(size_, size_ + count);
  }
  void Clear() {
    data_ = Memory();
    size_ = 0;
    capacity_ = 0;
  }

 private:
  // Zeroed bytes: from the system's own mapping when large, where the pages are also made huge, so that tens
  // of megabytes fault in a few dozen times rather than ten thousand, and a probe rarely misses the address
  // cache.
  struct Memory {
    static constexpr std::size_t kMapped = std::size_t{2} << 20;
    void* bytes = nullptr;
    std::size_t mapped = 0;

    Memory() = default;
    explicit Memory(std::size_t size) {
      if (size >= kMapped) {
        void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) {
          throw std::bad_alloc();
        }
        madvise(p, size, MADV_HUGEPAGE);
        bytes = p;
        mapped = size;
      } else if (size > 0 && (bytes = std::calloc(size, 1)) == nullptr) {
        throw std::bad_alloc();
      }
    }
    Memory(Memory&& other) noexcept
        : bytes(std::exchange(other.bytes, nullptr)), mapped(std::exchange(other.mapped, 0)) {}
    Memory& operator=(Memory&& other) noexcept {
      std::swap(bytes, other.bytes);
      std::swap(mapped, other.mapped);
      return *this;
    }
    ~Memory() {
      if (mapped > 0) {
        munmap(bytes, mapped);
      } else {
        std::free(bytes);
      }
    }
  };

  Memory data_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};
