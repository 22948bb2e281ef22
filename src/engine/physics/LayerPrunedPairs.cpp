#include "engine/physics/LayerPrunedPairs.h"

#include <box2d/box2d.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

// The search reads the broad phase's list of moved proxies and walks its tree, which Box2D keeps
// private. A member pointer named in an explicit instantiation may name a private member, so each
// one is reached once through a tag.
template <typename Tag, typename Tag::Type MEMBER>
struct Reach {
  friend typename Tag::Type MemberOf(Tag /*tag*/) { return MEMBER; }
};
struct TreeOfBroadPhase {
  using Type = b2DynamicTree b2BroadPhase::*;
  friend Type MemberOf(TreeOfBroadPhase tag);
};
struct MoveBufferOfBroadPhase {
  using Type = int32* b2BroadPhase::*;
  friend Type MemberOf(MoveBufferOfBroadPhase tag);
};
struct MoveCountOfBroadPhase {
  using Type = int32 b2BroadPhase::*;
  friend Type MemberOf(MoveCountOfBroadPhase tag);
};
struct RootOfTree {
  using Type = int32 b2DynamicTree::*;
  friend Type MemberOf(RootOfTree tag);
};
struct NodesOfTree {
  using Type = b2TreeNode* b2DynamicTree::*;
  friend Type MemberOf(NodesOfTree tag);
};
struct NodeCapacityOfTree {
  using Type = int32 b2DynamicTree::*;
  friend Type MemberOf(NodeCapacityOfTree tag);
};
template struct Reach<TreeOfBroadPhase, &b2BroadPhase::m_tree>;
template struct Reach<MoveBufferOfBroadPhase, &b2BroadPhase::m_moveBuffer>;
template struct Reach<MoveCountOfBroadPhase, &b2BroadPhase::m_moveCount>;
template struct Reach<RootOfTree, &b2DynamicTree::m_root>;
template struct Reach<NodesOfTree, &b2DynamicTree::m_nodes>;
template struct Reach<NodeCapacityOfTree, &b2DynamicTree::m_nodeCapacity>;

// Layers as bits; a fixture whose layer lies outside the rows meets everything, and so does any
// subtree holding one.
using LayerBits = std::uint64_t;
constexpr int ANY_LAYER_BIT = 32;
constexpr LayerBits ANY_LAYER = LayerBits{1} << ANY_LAYER_BIT;

struct FilteredWorld {
  const b2ContactManager* manager;
  const b2ContactFilter* filter;
  const unsigned* matrix;
  int layers;
  // By tree node: the layer of the leaf there (its bit's place, ANY_LAYER_BIT for any), as last
  // read from its fixture. Box2D lists every proxy it makes or touches (a new fixture, a changed
  // filter) among the moved ones, so a leaf not listed since the last search is the same fixture
  // on the same layer; reading the fixtures of all the leaves at every step went out to memory
  // once per leaf in a crowd. One byte a node keeps the record small beside what a step reads.
  std::vector<std::uint8_t> leafLayers;
  // Whether leafLayers holds every leaf: not until our search has read them all once, and not
  // after a search of the library's forgot the moves of a step.
  bool leavesKnown = false;
};

std::vector<FilteredWorld>& Worlds() {
  static std::vector<FilteredWorld> worlds;
  return worlds;
}

bool g_enabled = true;

// The library's own search, behind ours.
using FindNewContactsFunction = void (*)(b2ContactManager*);
FindNewContactsFunction LibrarySearch() {
  static const auto SEARCH =
      reinterpret_cast<FindNewContactsFunction>(  // NOLINT(bugprone-casting-through-void)
          dlsym(RTLD_NEXT, "_ZN16b2ContactManager15FindNewContactsEv"));
  return SEARCH;
}

// Scratch of the search, kept from step to step: it grows only when a world holds more than ever.
struct Scratch {
  std::vector<LayerBits> subtree;  // by node: the layers of the leaves under it
  std::vector<int32> stack;
  std::vector<std::pair<int32, int32>> pairs;
};
Scratch& TheScratch() {
  static Scratch scratch = [] {
    Scratch s;
    constexpr std::size_t ROOM = 1024;
    s.subtree.reserve(ROOM);
    s.stack.reserve(ROOM);
    s.pairs.reserve(ROOM);
    return s;
  }();
  return scratch;
}

class PrunedSearch {
 public:
  PrunedSearch(b2ContactManager& manager, FilteredWorld& world, Scratch& scratch)
      : manager_(manager),
        broadPhase_(manager.m_broadPhase),
        tree_(broadPhase_.*MemberOf(TreeOfBroadPhase{})),
        nodes_(tree_.*MemberOf(NodesOfTree{})),
        world_(world),
        scratch_(scratch) {}

  void Run() {
    int32* moveBuffer = broadPhase_.*MemberOf(MoveBufferOfBroadPhase{});
    int32& moveCount = broadPhase_.*MemberOf(MoveCountOfBroadPhase{});
    const int32 root = tree_.*MemberOf(RootOfTree{});
    scratch_.pairs.clear();
    if (moveCount > 0 && root != b2_nullNode) {
      const auto capacity = static_cast<std::size_t>(tree_.*MemberOf(NodeCapacityOfTree{}));
      scratch_.subtree.resize(capacity);
      world_.leafLayers.resize(capacity);
      if (world_.leavesKnown) {
        for (int32 i = 0; i < moveCount; ++i) {
          const int32 proxy = moveBuffer[i];
          if (proxy != b2BroadPhase::e_nullProxy)
            world_.leafLayers[static_cast<std::size_t>(proxy)] = LeafLayer(proxy);
        }
        FillSubtreeLayers<false>(root);
      } else {
        FillSubtreeLayers<true>(root);
        world_.leavesKnown = true;
      }
      for (int32 i = 0; i < moveCount; ++i) {
        const int32 proxy = moveBuffer[i];
        if (proxy == b2BroadPhase::e_nullProxy) continue;
        Query(root, proxy);
      }
    }
    // As the library does: the pairs in the order found, then the moves forgotten.
    for (const auto& [a, b] : scratch_.pairs) manager_.AddPair(tree_.GetUserData(a), tree_.GetUserData(b));
    for (int32 i = 0; i < moveCount; ++i) {
      if (moveBuffer[i] != b2BroadPhase::e_nullProxy) tree_.ClearMoved(moveBuffer[i]);
    }
    moveCount = 0;
  }

 private:
  // The place of the bit of a leaf's layer, read from its fixture.
  std::uint8_t LeafLayer(int32 node) const {
    const auto* proxy = static_cast<const b2FixtureProxy*>(nodes_[node].userData);
    const int layer = proxy->fixture->GetFilterData().groupIndex;
    return static_cast<std::uint8_t>(layer >= 0 && layer < world_.layers ? layer : ANY_LAYER_BIT);
  }

  // The layers a proxy meets: its row of the matrix, and the fixtures of no row.
  LayerBits MetBy(int32 proxy) const {
    const std::uint8_t layer = world_.leafLayers[static_cast<std::size_t>(proxy)];
    if (layer == ANY_LAYER_BIT) return ~LayerBits{0};
    return LayerBits{world_.matrix[layer]} | ANY_LAYER;
  }

  // Each node's layers, from the leaves' up; the leaves' own are read from their fixtures when
  // not all of them are known, else from the world's record of them.
  template <bool READ_LEAVES>
  LayerBits FillSubtreeLayers(int32 node) {
    const b2TreeNode& n = nodes_[node];
    const auto at = static_cast<std::size_t>(node);
    LayerBits bits = 0;
    if (!n.IsLeaf()) {
      bits = FillSubtreeLayers<READ_LEAVES>(n.child1) | FillSubtreeLayers<READ_LEAVES>(n.child2);
    } else {
      if (READ_LEAVES) world_.leafLayers[at] = LeafLayer(node);
      bits = LayerBits{1} << world_.leafLayers[at];
    }
    scratch_.subtree[at] = bits;
    return bits;
  }

  // The library's tree query (the same stack order, so the pairs come in the same order) with
  // the subtrees of layers the proxy does not meet left out.
  void Query(int32 root, int32 proxy) {
    const b2AABB& box = tree_.GetFatAABB(proxy);
    const LayerBits met = MetBy(proxy);
    std::vector<int32>& stack = scratch_.stack;
    stack.clear();
    stack.push_back(root);
    while (!stack.empty()) {
      const int32 id = stack.back();
      stack.pop_back();
      if (id == b2_nullNode || (scratch_.subtree[static_cast<std::size_t>(id)] & met) == 0) continue;
      const b2TreeNode& node = nodes_[id];
      if (!b2TestOverlap(node.aabb, box)) continue;
      if (!node.IsLeaf()) {
        stack.push_back(node.child1);
        stack.push_back(node.child2);
        continue;
      }
      // Not with itself; two moved proxies pair once, from the query of the lower one.
      if (id == proxy || (tree_.WasMoved(id) && id > proxy)) continue;
      scratch_.pairs.emplace_back(std::min(id, proxy), std::max(id, proxy));
    }
  }

  b2ContactManager& manager_;
  b2BroadPhase& broadPhase_;
  b2DynamicTree& tree_;
  const b2TreeNode* nodes_;
  FilteredWorld& world_;
  Scratch& scratch_;
};

// Whether some layers of the world are kept apart: while every layer meets every other, there is
// nothing to leave out, and the library's search costs less than gathering the layers.
bool KeepsLayersApart(const FilteredWorld& world) {
  for (int layer = 0; layer < world.layers; ++layer) {
    if (world.matrix[layer] != ~0u) return true;
  }
  return false;
}

FilteredWorld* Registered(const b2ContactManager* manager) {
  for (FilteredWorld& world : Worlds()) {
    if (world.manager == manager) return &world;
  }
  return nullptr;
}

}  // namespace

// The library's calls to find new contacts come here.
void b2ContactManager::FindNewContacts() {
  FilteredWorld* world = Registered(this);
  if (!g_enabled || !world || m_contactFilter != world->filter || !KeepsLayersApart(*world)) {
    // The library's search forgets this step's moves: the record of the leaves' layers no longer
    // follows every change.
    if (world) world->leavesKnown = false;
    LibrarySearch()(this);
    return;
  }
  PrunedSearch(*this, *world, TheScratch()).Run();
}

namespace engine {

bool LayerPrunedPairs::Active() {
  void* resolved = dlsym(RTLD_DEFAULT, "_ZN16b2ContactManager15FindNewContactsEv");
  Dl_info found{};
  Dl_info ours{};
  if (!resolved || !LibrarySearch() || !dladdr(resolved, &found) ||
      !dladdr(reinterpret_cast<void*>(&LayerPrunedPairs::Active), &ours)) {
    return false;
  }
  return found.dli_fbase == ours.dli_fbase;
}

void LayerPrunedPairs::Register(const b2ContactManager* manager, const b2ContactFilter* filter,
                                const unsigned* matrix, int layers) {
  Unregister(manager);
  Worlds().push_back({manager, filter, matrix, std::min(layers, 32)});
}

void LayerPrunedPairs::Unregister(const b2ContactManager* manager) {
  std::erase_if(Worlds(), [manager](const FilteredWorld& w) { return w.manager == manager; });
}

void LayerPrunedPairs::SetEnabled(bool enabled) { g_enabled = enabled; }
bool LayerPrunedPairs::Enabled() { return g_enabled; }

}  // namespace engine
