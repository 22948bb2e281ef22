/*
 * Builds the scene object for one inventory item: a picture tile with a level label in its corner
 * and a controller that holds the item. The tile's width follows the space the item takes, and the
 * caller receives the finished object, already placed under the given parent.
 */
#include "content/home/HomePanelBuilder.h"
#include "content/home/ItemPictures.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TextFormat.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "inventory/InventoryItemController.h"
#include "state/Item.h"

namespace content {

engine::GameObject* BuildItemView(engine::Scene& scene, const Item& item, engine::Transform* parent) {
  const bool gun = item.requiredSpace == 2;
  const engine::Vector2 size{gun ? grid_layout::GUN_WIDTH : grid_layout::ITEM_SIZE, grid_layout::ITEM_SIZE};
  engine::RectTransform* rect = engine::RectTransform::Create(scene, item.id, parent);
  rect->Place({0.5f, 0.5f}, {}, size);
  auto* image = rect->gameObject->AddComponent<engine::Image>(engine::Color::White(),
                                                              ItemPictures::Item(item.type, item.name));
  (void)image;
  rect->gameObject->AddComponent<engine::CanvasGroup>();
  rect->gameObject->layer = 5;
  engine::RectTransform* label = engine::RectTransform::Create(scene, "TextLevel", rect->transform);
  label->Place({0.5f, 0.5f}, {gun ? 91.5f : 24.5f, -43.5f}, {68.f, 48.f});
  // An item at level 0 gets an empty label instead of "+0", while level 3 reads "+3". The label
  // object exists either way.
  auto* text = label->gameObject->AddComponent<engine::Text>(
      item.level > 0 ? engine::TextFormat::Format("+{0}", item.level) : std::string(), 40.f);
  text->alignment = engine::TextAlign::MIDDLE_RIGHT;
  text->outline = true;
  text->outlineColor = engine::Color::Black();
  text->outlineWidth = 3.5f;
  // Added last, when picture, group and label are in place, and given its item before the object
  // is returned.
  auto* controller = rect->gameObject->AddComponent<InventoryItemController>();
  controller->SetItem(item);
  return rect->gameObject;
}

}  // namespace content
