// Linked into the test programs of the game's folders. A test that makes
// and drops many game states (each several megabytes of tables) would
// otherwise have the allocator hand every freed state back to the system
// and fault the next one in afresh, page by page: time that grows many
// times over on a busy machine. The allocator keeps freed memory for reuse.
#include <malloc.h>

namespace {

[[maybe_unused]] const bool kKeptForReuse = [] {
  // Blocks as large as a state's largest table come from the heap, and the
  // heap is not trimmed between states.
  mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
  mallopt(M_TRIM_THRESHOLD, 1024 * 1024 * 1024);
  return true;
}();

}  // namespace
