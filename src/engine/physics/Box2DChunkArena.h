#pragma once
// Box2D takes contacts, fixtures and shapes from pools of its own (b2BlockAllocator) that grow by a
// 16 KiB chunk from malloc whenever more are alive at once than ever before: a crowd's new peak
// reached malloc in the middle of play. The game puts its own b2Alloc_Default and b2Free_Default in
// front of the shared library's (as with QuietBox2DTimers, the library's calls to them go through
// the dynamic linker, which looks in the program first) and hands those chunks out of an arena set
// aside in the program's image, which costs nothing until a page of it is used. Other sizes, and
// chunks past the arena's room, go to malloc as before.

#include <cstddef>

namespace engine {

class Box2DChunkArena {
 public:
  static constexpr std::size_t CHUNK_BYTES = 16 * 1024;  // Box2D's b2_chunkSize
  static constexpr std::size_t CHUNKS = 256;             // 4 MiB: a few busy worlds at once

  // Whether Box2D's own calls to its allocator land here.
  static bool Active();
  // Chunks handed out and not yet given back.
  static std::size_t ChunksInUse();

  // The library's allocator, as the program defines it.
  static void* Allocate(std::size_t bytes);
  static void Free(void* memory);
};

}  // namespace engine
