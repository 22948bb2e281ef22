#pragma once
// The home scene's panel tabs and shop: the home fixture with an ear on the inventory's sounds and a
// finger that drags item views as a player would.

#include <string>
#include <vector>

#include "HomeFixture.h"
#include "engine/input/Input.h"
#include "home/HomeManager.h"
#include "home/ShopManager.h"

class HomeTabsFixture : public HomeFixture {
 protected:
  static constexpr int FINGER = 3;

  HomeTabsFixture() {
    ear = SoundEar{{"button click", "button close", "button buy", "button error", "drop item"}};
  }

  // Starts and opens the home panel on its Inventory tab with a tap on the house.
  void StartInventory() {
    Start();
    TapHouse("Home");
    ASSERT_TRUE(Shown(Home().panelHome));
    world.Frames(1);
    ear.Heard();
  }

  HomeManager& Home() { return *HomeManager::Instance; }
  ShopManager& Shop() { return *ShopManager::Instance; }

  static engine::Vector2 Centre(const engine::Component* c) {
    const engine::Rect r = c->gameObject->GetComponent<engine::RectTransform>()->ScreenRect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  }
  engine::GameObject* Object(const std::string& name) { return world.Scene().Find(name); }
  engine::Button* ButtonNamed(const std::string& name) { return FindButton(name); }

  using HomeFixture::Tap;
  // A finger taps the middle of what c shows.
  void Tap(const engine::Component* c) {
    ASSERT_TRUE(Shown(c)) << "not on screen";
    TapAt(Centre(c));
  }
  void Press(engine::Vector2 at) {
    world.Engine().input.TouchDown(FINGER, at);
    world.Frames(1);
  }
  // Moves the held finger to `to` in steps of one frame each.
  void MoveTo(engine::Vector2 from, engine::Vector2 to, int steps = 8) {
    for (int i = 1; i <= steps; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      world.Engine().input.TouchMove(FINGER, from + (to - from) * t);
      world.Frames(1);
    }
  }
  void Release(engine::Vector2 at) {
    world.Engine().input.TouchUp(FINGER, at);
    world.Frames(1);
  }
  // Presses c, drags it to `to` (pixels) and lets go there.
  void Drag(const engine::Component* c, engine::Vector2 to) {
    const engine::Vector2 from = Centre(c);
    Press(from);
    MoveTo(from, to);
    Release(to);
  }
  // Drags onto another element's middle.
  void DragOnto(const engine::Component* c, const engine::Component* target) { Drag(c, Centre(target)); }

  // A finger drags the grid up by pixels (down for a negative number), pressing in the gap between
  // its first two columns, and lets it settle.
  void ScrollGrid(float pixels) {
    const engine::Vector2 from = Centre(Home().panelCells) + engine::Vector2{-225.f, 250.f};
    const engine::Vector2 to = from - engine::Vector2{0.f, pixels};
    Press(from);
    MoveTo(from, to, 20);
    world.Frames(10);  // held still: no glide after the release
    Release(to);
    world.Frames(30);
  }

  // The view of an owned item (views are named by the item's id).
  engine::Image* View(const std::string& id) {
    engine::GameObject* o = Object(id);
    return o ? o->GetComponent<engine::Image>() : nullptr;
  }
  engine::Image* Cell(int row, int column) {
    return Home().cells[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)];
  }
  // What an item view sits in: a cell, a joint or a slot.
  std::string PlaceOf(const std::string& id) {
    engine::Image* view = View(id);
    if (!view || !view->transform->Parent()) return "";
    engine::Transform* parent = view->transform->Parent();
    const std::string row = parent->Parent() ? parent->Parent()->gameObject->name : "";
    return row.starts_with("Row") ? row + "/" + parent->gameObject->name : parent->gameObject->name;
  }
  const Item* Owned(const std::string& id) {
    for (const Item& item : Info().inventoryItems) {
      if (item.id == id) return &item;
    }
    return nullptr;
  }

  static Item Gun(const std::string& id, const std::string& name, int level = 0, bool equipped = false) {
    return Item(id, ITEM_TYPE::GUN, name, level, 2, equipped);
  }
  static Item One(const std::string& id, ITEM_TYPE type, const std::string& name, int level = 0,
                  bool equipped = false) {
    return Item(id, type, name, level, 1, equipped);
  }
};
