#pragma once
// After each step Box2D finds new contacts by querying its tree of boxes with the box of every
// proxy that moved, and hands each overlap to the contact filter. In a crowd most of those overlaps
// are between layers that never meet (one zombie's hit boxes over the next one's feet), and the
// filter turned them down one by one: the cost grew with how closely the crowd stood. The game puts
// its own b2ContactManager::FindNewContacts in front of the shared library's (as QuietBox2DTimers
// does for the timers). For a world the engine filters by layer, it walks the same tree in the same
// order, but passes over each subtree that holds no layer the moved proxy meets. The pairs the
// filter would take reach Box2D in the same order as before, so the results are the same; the
// others are never listed. Worlds the engine does not filter keep the library's own search.

class b2ContactFilter;
class b2ContactManager;

namespace engine {

class LayerPrunedPairs {
 public:
  // Whether Box2D's own calls to find new contacts land here.
  static bool Active();

  // A world whose filter passes a pair exactly when its layers meet in `matrix` (a row of bits per
  // layer; a fixture's layer is its group index, and one outside the rows meets everything).
  static void Register(const b2ContactManager* manager, const b2ContactFilter* filter, const unsigned* matrix,
                       int layers);
  static void Unregister(const b2ContactManager* manager);

  // Off: every world takes the library's own search (for comparing the two).
  static void SetEnabled(bool enabled);
  static bool Enabled();
};

}  // namespace engine
