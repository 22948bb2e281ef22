#pragma once
// Box2D takes contacts, fixtures and shapes from pools of its own (b2BlockAllocator) that grow by a
// 16 KiB chunk from malloc whenever more are alive at once than ever before: a crowd's new peak
// reached malloc in the middle of play. The game puts its own b2Alloc_Default and b2Free_Default in
// front of the shared library's (as with QuietBox2DTimers, the library's calls to them go through
// the dynamic linker, which looks in the program first) and hands those chunks out of an arena set
// aside in the program's image, which costs nothing until a page of it is used. Chunks past the
// arena's room and small requests go to malloc as before.
//
// Box2D's step also takes the arrays of each island's solver from a fixed 100 KiB stack, and from
// this allocator once that is full: a pile of a thousand bodies in one island asked for two blocks of
// a few hundred KiB every step. Blocks larger than a chunk are kept when given back (a few of them,
// rounded up in size so that a slowly growing island fits the one it had) and handed out again.

#include <cstddef>

namespace engine {

class Box2DChunkArena {
 public:
  static constexpr std::size_t CHUNK_BYTES = std::size_t{16} * 1024;  // Box2D's b2_chunkSize
  static constexpr std::size_t CHUNKS = 256;                          // 4 MiB: a few busy worlds at once

  // Requests above a chunk's size are large; a few large blocks are kept, none past the biggest.
  static constexpr std::size_t LARGE_STEP = std::size_t{64} * 1024;  // their sizes are rounded up to this
  static constexpr std::size_t KEPT_LARGE_BLOCKS = 8;
  static constexpr std::size_t BIGGEST_KEPT = std::size_t{4} * 1024 * 1024;

  // Whether Box2D's own calls to its allocator land here.
  static bool Active();
  // Chunks handed out and not yet given back.
  static std::size_t ChunksInUse();
  // Requests for large blocks so far, and the blocks taken from malloc for them (a kept block handed
  // out again is not one).
  static std::size_t LargeRequests();
  static std::size_t LargeBlocksMade();

  // The library's allocator, as the program defines it.
  static void* Allocate(std::size_t bytes);
  static void Free(void* memory);
};

}  // namespace engine
