#include "engine/physics/Box2DChunkArena.h"

#include <box2d/b2_settings.h>
#include <dlfcn.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <mutex>

namespace engine {
namespace {

struct Arena {
  alignas(64) std::array<std::byte, Box2DChunkArena::CHUNK_BYTES * Box2DChunkArena::CHUNKS> bytes;
  // Chunks never handed out yet lie past `fresh`; given back ones form a stack.
  std::array<std::uint16_t, Box2DChunkArena::CHUNKS> returned;
  std::size_t returnedCount = 0;
  std::size_t fresh = 0;
  std::size_t inUse = 0;
  // Large blocks from malloc that are known here: handed out, or kept for the next request.
  struct LargeBlock {
    void* memory = nullptr;
    std::size_t bytes = 0;
    bool handedOut = false;
  };
  std::array<LargeBlock, Box2DChunkArena::KEPT_LARGE_BLOCKS> large;
  std::size_t largeRequests = 0;
  std::size_t largeMade = 0;
  std::mutex mutex;  // worlds of other threads (tests) may share it
};

// Zero-initialised static storage: the pages are the kernel's until written.
Arena g_arena;

bool InArena(const void* memory) {
  const auto* p = static_cast<const std::byte*>(memory);
  return p >= g_arena.bytes.data() && p < g_arena.bytes.data() + g_arena.bytes.size();
}

// The smallest kept block the request fits, else a new one from malloc (known here while there is a
// place for it: an empty one, or that of the smallest kept block, which goes). Called under the lock.
void* AllocateLarge(std::size_t bytes) {
  ++g_arena.largeRequests;
  Arena::LargeBlock* fit = nullptr;
  for (Arena::LargeBlock& block : g_arena.large) {
    if (block.memory && !block.handedOut && block.bytes >= bytes && (!fit || block.bytes < fit->bytes))
      fit = &block;
  }
  if (fit) {
    fit->handedOut = true;
    return fit->memory;
  }
  const std::size_t rounded =
      (bytes + Box2DChunkArena::LARGE_STEP - 1) / Box2DChunkArena::LARGE_STEP * Box2DChunkArena::LARGE_STEP;
  void* memory = std::malloc(rounded);
  if (!memory) return nullptr;
  ++g_arena.largeMade;
  if (rounded > Box2DChunkArena::BIGGEST_KEPT) return memory;
  Arena::LargeBlock* place = nullptr;
  for (Arena::LargeBlock& block : g_arena.large) {
    if (!block.memory) {
      place = &block;
      break;
    }
    if (!block.handedOut && (!place || block.bytes < place->bytes)) place = &block;
  }
  if (!place) return memory;  // all handed out: this one goes back to free()
  std::free(place->memory);
  *place = {memory, rounded, true};
  return memory;
}

// Takes back a large block known here; false for any other memory. Called under the lock.
bool KeepLarge(void* memory) {
  for (Arena::LargeBlock& block : g_arena.large) {
    if (block.memory == memory && block.handedOut) {
      block.handedOut = false;
      return true;
    }
  }
  return false;
}

}  // namespace

void* Box2DChunkArena::Allocate(std::size_t bytes) {
  if (bytes > CHUNK_BYTES) {
    const std::lock_guard<std::mutex> lock(g_arena.mutex);
    return AllocateLarge(bytes);
  }
  if (bytes == CHUNK_BYTES) {
    const std::lock_guard<std::mutex> lock(g_arena.mutex);
    std::size_t index = CHUNKS;
    if (g_arena.returnedCount > 0) {
      index = g_arena.returned[--g_arena.returnedCount];
    } else if (g_arena.fresh < CHUNKS) {
      index = g_arena.fresh++;
    }
    if (index < CHUNKS) {
      ++g_arena.inUse;
      return g_arena.bytes.data() + index * CHUNK_BYTES;
    }
  }
  // malloc(0) may give a null pointer, which the caller would take for a failure.
  return std::malloc(bytes > 0 ? bytes : 1);
}

void Box2DChunkArena::Free(void* memory) {
  if (!memory) return;
  const std::lock_guard<std::mutex> lock(g_arena.mutex);
  if (!InArena(memory)) {
    if (!KeepLarge(memory)) std::free(memory);
    return;
  }
  const auto offset = static_cast<std::size_t>(static_cast<std::byte*>(memory) - g_arena.bytes.data());
  g_arena.returned[g_arena.returnedCount++] = static_cast<std::uint16_t>(offset / CHUNK_BYTES);
  --g_arena.inUse;
}

std::size_t Box2DChunkArena::ChunksInUse() {
  const std::lock_guard<std::mutex> lock(g_arena.mutex);
  return g_arena.inUse;
}

std::size_t Box2DChunkArena::LargeRequests() {
  const std::lock_guard<std::mutex> lock(g_arena.mutex);
  return g_arena.largeRequests;
}

std::size_t Box2DChunkArena::LargeBlocksMade() {
  const std::lock_guard<std::mutex> lock(g_arena.mutex);
  return g_arena.largeMade;
}

bool Box2DChunkArena::Active() {
  // The symbol the library's own calls resolve to, and the module it lies in.
  void* resolved = dlsym(RTLD_DEFAULT, "_Z15b2Alloc_Defaulti");
  Dl_info found{};
  Dl_info ours{};
  if (!resolved || !dladdr(resolved, &found) ||
      !dladdr(reinterpret_cast<void*>(&Box2DChunkArena::Active), &ours)) {
    return false;
  }
  return found.dli_fbase == ours.dli_fbase;
}

}  // namespace engine

// The library's allocator, defined by the program.
void* b2Alloc_Default(int32 size) {
  return engine::Box2DChunkArena::Allocate(static_cast<std::size_t>(size > 0 ? size : 0));
}
void b2Free_Default(void* mem) { engine::Box2DChunkArena::Free(mem); }
