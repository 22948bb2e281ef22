// Box2D's pools grow by chunks that come from the engine's arena, not from malloc in mid-play.

#include <gtest/gtest.h>

#include <vector>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Box2DChunkArena.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using engine::Box2DChunkArena;

// A world whose contacts take several chunks: a row of crates falling on the ground.
void BuildCrowd(engine::Scene& s, int crates) {
  engine::GameObject* ground = s.CreateObject("Ground");
  ground->AddComponent<engine::BoxCollider2D>(engine::Vector2{400.f, 1.f});
  for (int i = 0; i < crates; ++i) {
    engine::GameObject* crate = s.CreateObject("Crate");
    // Crates 0.5 wide stand 0.6 apart, so they touch the ground but not each other. With 600 of
    // them the row runs from -180 to 179.4, inside the ground's -200 to 200.
    crate->transform->SetPosition({static_cast<float>(i) * 0.6f - 180.f, 1.2f, 0.f});
    crate->AddComponent<engine::Rigidbody2D>();
    crate->AddComponent<engine::BoxCollider2D>(engine::Vector2{0.5f, 0.5f});
  }
}

TEST(Box2DChunkArena, TheLibrarysPoolsTakeTheirChunksFromIt) {
  ASSERT_TRUE(Box2DChunkArena::Active()) << "Box2D's calls to its allocator land in the program's";
  // The arena is shared by the whole program, so chunks may be in use already and counts are
  // compared with this start.
  const std::size_t before = Box2DChunkArena::ChunksInUse();
  {
    // The inner block destroys the world before the last count, which is what returns its chunks.
    TestWorld world;
    world.Load(2, [](engine::Scene& s) { BuildCrowd(s, 600); });
    world.Seconds(0.5f);
    EXPECT_GT(Box2DChunkArena::ChunksInUse(), before + 4) << "600 contacts, fixtures and shapes";
  }
  EXPECT_EQ(Box2DChunkArena::ChunksInUse(), before) << "a world that goes gives its chunks back";
}

TEST(Box2DChunkArena, OtherSizesAndChunksPastItsRoomGoToMalloc) {
  const std::size_t before = Box2DChunkArena::ChunksInUse();
  std::vector<void*> chunks;
  // Three more requests than there are chunks, so at least the last three find the arena full and
  // still have to succeed.
  for (std::size_t i = 0; i < Box2DChunkArena::CHUNKS + 3; ++i) {
    chunks.push_back(Box2DChunkArena::Allocate(Box2DChunkArena::CHUNK_BYTES));
    ASSERT_NE(chunks.back(), nullptr);
  }
  EXPECT_EQ(Box2DChunkArena::ChunksInUse(), Box2DChunkArena::CHUNKS) << "full, the rest came from malloc";
  void* other = Box2DChunkArena::Allocate(100);
  ASSERT_NE(other, nullptr);
  // Free gets only a pointer, so it must tell by itself whether the memory came from the arena or
  // from malloc.
  Box2DChunkArena::Free(other);
  Box2DChunkArena::Free(nullptr);
  for (void* chunk : chunks) Box2DChunkArena::Free(chunk);
  // Had the blocks from malloc been counted on their way back, this would end below the start.
  EXPECT_EQ(Box2DChunkArena::ChunksInUse(), before);
  // A chunk given back is handed out again.
  void* again = Box2DChunkArena::Allocate(Box2DChunkArena::CHUNK_BYTES);
  EXPECT_EQ(Box2DChunkArena::ChunksInUse(), before + 1);
  Box2DChunkArena::Free(again);
}

constexpr std::size_t KIB = 1024;

TEST(Box2DChunkArena, LargeBlocksGivenBackAreHandedOutAgainToRequestsTheyFit) {
  const std::size_t made = Box2DChunkArena::LargeBlocksMade();
  void* constraints = Box2DChunkArena::Allocate(300 * KIB);
  void* positions = Box2DChunkArena::Allocate(170 * KIB);
  ASSERT_NE(constraints, nullptr);
  ASSERT_NE(positions, nullptr);
  EXPECT_EQ(Box2DChunkArena::LargeBlocksMade(), made + 2);
  // Given back in reverse order, the way Box2D's stack allocator releases its memory.
  Box2DChunkArena::Free(positions);
  Box2DChunkArena::Free(constraints);
  // The next step's island has a few more contacts: each request gets the kept block it fits.
  void* constraintsAgain = Box2DChunkArena::Allocate(310 * KIB);
  void* positionsAgain = Box2DChunkArena::Allocate(175 * KIB);
  // A block made for 300 KiB serves a request for 310, so blocks are made with room to spare. The
  // one made for 170 KiB is left for the request of 175.
  EXPECT_EQ(constraintsAgain, constraints);
  EXPECT_EQ(positionsAgain, positions);
  EXPECT_EQ(Box2DChunkArena::LargeBlocksMade(), made + 2) << "nothing new from malloc";
  // Writing the last byte would overrun the block if it held only the 300 KiB first asked for.
  static_cast<char*>(constraintsAgain)[310 * KIB - 1] = 1;  // the whole request is there
  Box2DChunkArena::Free(positionsAgain);
  Box2DChunkArena::Free(constraintsAgain);
  // One too big to keep goes back to malloc and is made anew.
  void* huge = Box2DChunkArena::Allocate(Box2DChunkArena::BIGGEST_KEPT + 1);
  Box2DChunkArena::Free(huge);
  void* hugeAgain = Box2DChunkArena::Allocate(Box2DChunkArena::BIGGEST_KEPT + 1);
  Box2DChunkArena::Free(hugeAgain);
  // Two blocks from the first pair and two for the huge requests, which are made anew each time.
  EXPECT_EQ(Box2DChunkArena::LargeBlocksMade(), made + 4);
}

// A pile of crates in one island: its solver's arrays outgrow Box2D's own stack every step.
void BuildPile(engine::Scene& s, int crates) {
  engine::GameObject* ground = s.CreateObject("Ground");
  ground->AddComponent<engine::BoxCollider2D>(engine::Vector2{100.f, 1.f});
  constexpr int COLUMNS = 25;
  for (int i = 0; i < crates; ++i) {
    engine::GameObject* crate = s.CreateObject("Crate");
    const int column = i % COLUMNS, row = i / COLUMNS;
    // Crates 0.5 wide sit 0.52 apart, close enough to settle into contact and be solved together.
    // Crate 26 is column 1, row 1, at x -5.98 and y 1.32; 500 crates make 20 rows.
    crate->transform->SetPosition(
        {static_cast<float>(column) * 0.52f - 6.5f, 0.8f + static_cast<float>(row) * 0.52f, 0.f});
    crate->AddComponent<engine::Rigidbody2D>();
    crate->AddComponent<engine::BoxCollider2D>(engine::Vector2{0.5f, 0.5f});
  }
}

TEST(Box2DChunkArena, AnIslandTooBigForBox2DsStackStepsOnTheBlocksItWasGiven) {
  TestWorld world;
  const std::size_t firstAsked = Box2DChunkArena::LargeRequests();
  world.Load(2, [](engine::Scene& s) { BuildPile(s, 500); });
  // The first half second lets the arena make the blocks this pile needs, so the second half can
  // demand that no more are made.
  world.Seconds(0.5f);
  const std::size_t asked = Box2DChunkArena::LargeRequests();
  const std::size_t made = Box2DChunkArena::LargeBlocksMade();
  // Guards the test's premise: with no large requests, the last check would pass without proving
  // anything.
  EXPECT_GT(asked, firstAsked) << "the pile's island did not outgrow the stack: the test shows nothing";
  world.Seconds(0.5f);
  // Half a second holds about 25 fixed steps of 0.02 s, so more than 20 requests means close to
  // one or more for each step.
  EXPECT_GT(Box2DChunkArena::LargeRequests(), asked + 20) << "the island kept asking, step after step";
  EXPECT_EQ(Box2DChunkArena::LargeBlocksMade(), made) << "and was given the blocks it had";
}

}  // namespace
