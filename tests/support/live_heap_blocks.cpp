// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "tests/support/process_memory.h"

#include <cstddef>  // defines __GLIBC__ where it is glibc
#if defined(_WIN32)
#include <malloc.h>
#endif

#if !defined(_WIN32) && !defined(__SANITIZE_ADDRESS__) && defined(__GLIBC__)
#include <unistd.h>
#include <atomic>
#include <cerrno>

// The program that links this file counts every block that glibc's
// allocator hands out and takes back: these definitions take the place of
// malloc and its relatives for the whole process, and pass each call on to
// glibc's own.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* block);
}

namespace {
std::atomic<long> live_blocks{0};

void* Counted(void* block) {
  if (block) live_blocks.fetch_add(1, std::memory_order_relaxed);
  return block;
}
}  // namespace

extern "C" {
void* malloc(std::size_t size) { return Counted(__libc_malloc(size)); }
void* calloc(std::size_t count, std::size_t size) { return Counted(__libc_calloc(count, size)); }
void* memalign(std::size_t alignment, std::size_t size) {
  return Counted(__libc_memalign(alignment, size));
}
void* aligned_alloc(std::size_t alignment, std::size_t size) { return memalign(alignment, size); }
void* valloc(std::size_t size) { return memalign(sysconf(_SC_PAGESIZE), size); }
int posix_memalign(void** result, std::size_t alignment, std::size_t size) {
  void* block = memalign(alignment, size);
  if (!block) return ENOMEM;
  *result = block;
  return 0;
}
void* realloc(void* block, std::size_t size) {
  void* moved = __libc_realloc(block, size);
  if (!block && moved) live_blocks.fetch_add(1, std::memory_order_relaxed);
  if (block && size == 0 && !moved) live_blocks.fetch_sub(1, std::memory_order_relaxed);
  return moved;
}
void free(void* block) {
  if (block) live_blocks.fetch_sub(1, std::memory_order_relaxed);
  __libc_free(block);
}
}
#define LAMPE_COUNTS_GLIBC_BLOCKS 1
#endif

namespace lampe::testing {

long LiveHeapBlocks() {
#if defined(LAMPE_COUNTS_GLIBC_BLOCKS)
  return live_blocks.load(std::memory_order_relaxed);
#elif defined(_WIN32)
  // The C run-time's heap, which Qt's DLLs share with the program.
  _HEAPINFO entry{};
  long used = 0;
  int status;
  while ((status = _heapwalk(&entry)) == _HEAPOK) {
    if (entry._useflag == _USEDENTRY) ++used;
  }
  return status == _HEAPEND ? used : -1;
#else
  return -1;
#endif
}

}  // namespace lampe::testing
