#include <string>

#include "content/home/HomePanelBuilder.h"
#include "content/home/HomePanelKit.h"
#include "content/home/ItemPictures.h"
#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/DropTarget.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "home/HomeManager.h"
#include "inventory/ArmorEquipmentSlot.h"
#include "inventory/BackpackEquipmentSlot.h"
#include "inventory/BootEquipmentSlot.h"
#include "inventory/EquipmentSlot.h"
#include "inventory/GunEquipmentSlot.h"
#include "inventory/GunEquipmentSlot2.h"
#include "inventory/HelmetEquipmentSlot.h"
#include "inventory/InventoryContent.h"
#include "inventory/InventoryTags.h"
#include "inventory/ItemSlot.h"
#include "inventory/ItemsPool.h"
#include "inventory/NecklaceEquipmentSlot.h"
#include "inventory/PetEquipmentSlot.h"
#include "inventory/RemovedItemsPool.h"
#include "inventory/RingEquipmentSlot.h"
#include "content/pictures/StickFigure.h"

namespace content {
namespace {

namespace Kit = HomePanelKit;
using engine::Vector2;
using namespace HomeLayout;

engine::Image* Cell(engine::Scene& scene, engine::Transform* row, int column, bool lockable) {
  engine::Image* cell = Kit::Picture(scene, "Cell" + std::to_string(column), row,
                                     {(static_cast<float>(column) - 2.f) * CELL_PITCH, 0.f}, {CELL_SIZE, CELL_SIZE},
                                     ItemPictures::Cell());
  cell->preserveAspect = false;
  cell->gameObject->tag = std::string(InventoryTags::ITEM_SLOT);
  cell->gameObject->AddComponent<ItemSlot>();
  cell->gameObject->AddComponent<engine::DropTarget>(InventoryTags::CELL_TARGET);
  if (lockable) {
    engine::Image* lock = Kit::Picture(scene, std::string(InventoryTags::LOCK_IMAGE), cell->transform, {},
                                       {CELL_SIZE * 0.6f, CELL_SIZE * 0.6f}, ItemPictures::Lock());
    lock->raycastTarget = false;
  }
  return cell;
}

void BuildRow(engine::Scene& scene, HomeManager& home, engine::Transform* content, int rowIndex) {
  const int number = rowIndex + 1;
  engine::RectTransform* row = engine::RectTransform::Create(scene, "Row" + std::to_string(number), content);
  row->SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
  row->SetPivot({0.5f, 0.5f});
  row->SetSizeDelta({CELL_PITCH * 5.f, CELL_PITCH});
  row->SetAnchoredPosition({0.f, -CELL_PITCH * (static_cast<float>(rowIndex) + 0.5f)});
  RowCells cells;
  cells.rowName = row->gameObject->name;
  const bool lockable = number > 5;
  for (int c = 0; c < 5; ++c) cells.cells.push_back(Cell(scene, row->transform, c, lockable));
  std::vector<engine::Transform*> joints;
  for (int c = 0; c < 4; ++c) {
    engine::RectTransform* joint = engine::RectTransform::Create(
        scene, "Cell" + std::to_string(c) + "-" + std::to_string(c + 1), row->transform);
    joint->Place({0.5f, 0.5f}, {(static_cast<float>(c) - 1.5f) * CELL_PITCH, 0.f}, {10.f, CELL_SIZE});
    joint->gameObject->tag = std::string(InventoryTags::ITEM_SLOT);
    joints.push_back(joint->transform);
  }
  for (int c = 0; c < 5; ++c) {
    auto* slot = cells.cells[static_cast<std::size_t>(c)]->gameObject->GetComponent<ItemSlot>();
    slot->previousCell = c > 0 ? cells.cells[static_cast<std::size_t>(c - 1)] : nullptr;
    slot->nextCell = c < 4 ? cells.cells[static_cast<std::size_t>(c + 1)] : nullptr;
    slot->previousJointCell = c > 0 ? joints[static_cast<std::size_t>(c - 1)] : nullptr;
    slot->nextJointCell = c < 4 ? joints[static_cast<std::size_t>(c)] : nullptr;
  }
  if (lockable) {
    // The row's overlay offers the row for sale.
    engine::Image* overlay = MakeImage(scene, "ImgRowLocked", row->transform, {0.5f, 0.5f}, {},
                                       {CELL_PITCH * 5.f, CELL_PITCH - 6.f}, engine::Color::Bytes(0, 0, 0, 110), 14.f);
    auto* buy = overlay->gameObject->AddComponent<engine::Button>();
    HomeManager* manager = &home;
    buy->onClick.AddListener([manager, number] { manager->OpenUnlockRowPanel(number); });
    cells.imgRowLocked = overlay;
  }
  home.cells.push_back(std::move(cells));
}

void BuildGrid(engine::Scene& scene, HomeManager& home, engine::Transform* panelInventory) {
  Kit::Label(scene, "TextInventoryTitle", panelInventory, {GRID_CENTRE.x, 340.f}, {600.f, 70.f}, "INVENTORY", 52.f);
  engine::Image* view =
      MakeImage(scene, "PanelCells", panelInventory, {0.5f, 0.5f}, GRID_CENTRE, GRID_VIEW, Kit::PANEL_DARK, 16.f);
  home.panelCells = view;
  auto* scroll = view->gameObject->AddComponent<engine::ScrollRect>();
  scroll->horizontal = false;
  engine::RectTransform* content = engine::RectTransform::Create(scene, "Content", view->transform);
  content->SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
  content->SetPivot({0.5f, 1.f});
  content->SetSizeDelta({CELL_PITCH * 5.f, CELL_PITCH * static_cast<float>(ROWS)});
  content->SetAnchoredPosition({});
  content->gameObject->AddComponent<InventoryContent>();
  scroll->SetContent(content);
  for (int r = 0; r < ROWS; ++r) BuildRow(scene, home, content->transform, r);

  engine::RectTransform* pool = engine::RectTransform::Create(scene, "ItemsPool", panelInventory);
  pool->Place({0.5f, 0.5f}, {}, {0.f, 0.f});
  // The pool itself stays on (its marker registers then); the views in it are hidden one by one.
  pool->gameObject->AddComponent<ItemsPool>();
  home.itemsPool = pool->transform;
  engine::RectTransform* removed = engine::RectTransform::Create(scene, "RemovedItemsPool", panelInventory);
  removed->Place({0.5f, 0.5f}, {}, {0.f, 0.f});
  removed->gameObject->AddComponent<RemovedItemsPool>();
}

template <class Kind>
EquipmentSlot* Slot(engine::Scene& scene, engine::Transform* parent, const char* name, ITEM_TYPE type,
                    Vector2 position) {
  const Vector2 size = type == ITEM_TYPE::GUN ? Vector2{270.f, 130.f} : Vector2{130.f, 130.f};
  engine::Image* frame = Kit::Picture(scene, name, parent, position, size, ItemPictures::Cell());
  frame->preserveAspect = false;
  frame->gameObject->tag = std::string(InventoryTags::EQUIPMENT_SLOT);
  frame->gameObject->AddComponent<engine::DropTarget>(InventoryTags::EQUIPMENT_TARGET);
  engine::Image* hint = Kit::Picture(scene, "Hint", frame->transform, {}, size * 0.8f, ItemPictures::SlotHint(type));
  hint->raycastTarget = false;
  engine::Text* level = Kit::Label(scene, "TextLevel", frame->transform, {size.x * 0.5f - 34.f, -size.y * 0.5f + 22.f},
                                   {68.f, 40.f}, "", 34.f);
  auto* slot = frame->gameObject->AddComponent<EquipmentSlot>();
  slot->itemType = type;
  slot->textLevel = level;
  frame->gameObject->AddComponent<Kind>();
  return slot;
}

void BuildEquipments(engine::Scene& scene, HomeManager& home, engine::Transform* panelEquipments) {
  // The stickman's figure, drawn large, with the slots around him.
  StickFigureDef def;
  def.color = engine::Color::Bytes(235, 236, 242);
  auto figure = std::make_shared<engine::Picture>("figure");
  figure->Circle({0.f, 1.55f}, 0.22f, def.color);
  figure->Line({0.f, 1.33f}, {0.f, 0.7f}, 0.1f, def.color);
  figure->Line({0.f, 1.2f}, {-0.38f, 0.82f}, 0.09f, def.color);
  figure->Line({0.f, 1.2f}, {0.38f, 0.82f}, 0.09f, def.color);
  figure->Line({0.f, 0.7f}, {-0.26f, 0.f}, 0.1f, def.color);
  figure->Line({0.f, 0.7f}, {0.26f, 0.f}, 0.1f, def.color);
  Kit::Picture(scene, "ImgFigure", panelEquipments, {-600.f, -20.f}, {300.f, 600.f}, figure)->raycastTarget = false;
  Slot<HelmetEquipmentSlot>(scene, panelEquipments, "SlotHelmet", ITEM_TYPE::HELMET, {-600.f, 300.f});
  Slot<NecklaceEquipmentSlot>(scene, panelEquipments, "SlotNecklace", ITEM_TYPE::NECKLACE, {-440.f, 170.f});
  Slot<ArmorEquipmentSlot>(scene, panelEquipments, "SlotArmor", ITEM_TYPE::ARMOR, {-760.f, 170.f});
  Slot<RingEquipmentSlot>(scene, panelEquipments, "SlotRing", ITEM_TYPE::RING, {-760.f, 10.f});
  Slot<BackpackEquipmentSlot>(scene, panelEquipments, "SlotBackpack", ITEM_TYPE::BACKPACK, {-760.f, -150.f});
  Slot<BootEquipmentSlot>(scene, panelEquipments, "SlotBoot", ITEM_TYPE::BOOT, {-600.f, -330.f});
  Slot<PetEquipmentSlot>(scene, panelEquipments, "SlotPet", ITEM_TYPE::PET, {-760.f, -330.f});
  // The two gun slots on one spot; the later sibling is in front.
  Slot<GunEquipmentSlot2>(scene, panelEquipments, "SlotGun2", ITEM_TYPE::GUN, {-380.f, -20.f});
  Slot<GunEquipmentSlot>(scene, panelEquipments, "SlotGun1", ITEM_TYPE::GUN, {-380.f, -20.f});
  HomeManager* manager = &home;
  Kit::Button(scene, "btnSwitchGun", panelEquipments, {-380.f, -150.f}, {200.f, 80.f}, "SWITCH", Kit::BUTTON,
              [manager] { manager->SwitchGunEquipmentSlot(); });
  engine::Image* badge = MakeImage(scene, "ImgGunIndex", panelEquipments, {0.5f, 0.5f}, {-240.f, 45.f},
                                   {56.f, 56.f}, engine::Color::Bytes(240, 190, 50), 28.f);
  badge->raycastTarget = false;
  home.textGunIndex = Kit::Label(scene, "TextGunIndex", badge->transform, {}, {56.f, 56.f}, "1", 40.f);
}

void BuildStats(engine::Scene& scene, HomeManager& home, engine::Transform* panelEquipments) {
  engine::Image* block = MakeImage(scene, "PanelStats", panelEquipments, {0.5f, 0.5f}, {-20.f, -20.f},
                                   {300.f, 600.f}, Kit::PANEL_DARK, 16.f);
  const char* names[6] = {"DAMAGE", "HEALTH", "MAGIC", "DEFENSE", "DODGE", "SPEED"};
  engine::Text** fields[6] = {&home.textDamageStat, &home.textHealthStat, &home.textMagicStat,
                              &home.textDefenseStat, &home.textDodgeStat, &home.textSpeedStat};
  for (int i = 0; i < 6; ++i) {
    const float y = 240.f - 96.f * static_cast<float>(i);
    engine::Text* label = Kit::Label(scene, std::string("Label") + names[i], block->transform, {0.f, y + 20.f},
                                     {280.f, 40.f}, names[i], 30.f);
    label->color = engine::Color::Bytes(170, 176, 196);
    *fields[i] = Kit::Label(scene, std::string("TextStat") + names[i], block->transform, {0.f, y - 18.f},
                            {280.f, 50.f}, "0", 44.f);
  }
}

}  // namespace

void BuildInventoryTab(engine::Scene& scene, HomeManager& home, engine::Transform* panelHome) {
  engine::RectTransform* equipments = engine::RectTransform::Create(scene, "PanelEquipments", panelHome);
  equipments->Stretch();
  home.panelEquipments = equipments->gameObject->AddComponent<engine::Image>(engine::Color::Bytes(0, 0, 0, 0));
  home.panelEquipments->raycastTarget = false;
  engine::RectTransform* inventory = engine::RectTransform::Create(scene, "PanelInventory", panelHome);
  inventory->Stretch();
  home.panelInventory = inventory->gameObject->AddComponent<engine::Image>(engine::Color::Bytes(0, 0, 0, 0));
  home.panelInventory->raycastTarget = false;
  BuildEquipments(scene, home, equipments->transform);
  BuildStats(scene, home, equipments->transform);
  BuildGrid(scene, home, inventory->transform);
}

}  // namespace content
