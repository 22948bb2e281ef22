/*
 * Builds the inventory tab in panels that HomeManager already holds: the stickman with his
 * equipment slots, the six stats, and the scrolling grid of cells with the two item pools. Widgets
 * that change later are stored in the manager's fields, and the grid's rows are appended to its
 * list of cells. Items meet the tab through tags, drop targets and slot components put on the
 * cells and frames. Presses on the locked rows and on the gun switch go back to the manager, which
 * must outlive them.
 */
#include <string>

#include "content/home/HomePanelBuilder.h"
#include "content/home/HomePanelKit.h"
#include "content/home/ItemPictures.h"
#include "content/pictures/StickFigure.h"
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

namespace content {
namespace {

namespace Kit = home_panel_kit;
using engine::Vector2;
using namespace grid_layout;

// Makes one cell that can receive a dropped item. Its ItemSlot is still without neighbours here;
// BuildRow links them once the whole row exists.
engine::Image* Cell(engine::Scene& scene, engine::Transform* row, int column, bool lockable) {
  // Columns 0 to 4 land at -2 to 2 pitches, so column 2 is in the row's middle.
  engine::Image* cell = Kit::Picture(scene, "Cell" + std::to_string(column), row,
                                     {(static_cast<float>(column) - 2.f) * COLUMN_PITCH, 0.f},
                                     {CELL_SIZE, CELL_SIZE}, ItemPictures::Cell());
  cell->preserveAspect = false;
  cell->gameObject->tag = std::string(inventory_tags::ITEM_SLOT);
  cell->gameObject->AddComponent<ItemSlot>();
  cell->gameObject->AddComponent<engine::DropTarget>(inventory_tags::CELL_TARGET);
  if (lockable) {
    engine::Image* lock = Kit::Picture(scene, std::string(inventory_tags::LOCK_IMAGE), cell->transform, {},
                                       {CELL_SIZE * 0.6f, CELL_SIZE * 0.6f}, ItemPictures::Lock());
    // The lock is only a sign; it must not catch the pointer in place of what lies under it.
    lock->raycastTarget = false;
  }
  return cell;
}

// Builds one row in three steps: the cells, the joints between them, then the links, which need
// both. Rows are numbered from 1 in names and in the manager's calls, but rowIndex counts from 0.
void BuildRow(engine::Scene& scene, HomeManager& home, engine::Transform* content, int rowIndex) {
  const int number = rowIndex + 1;
  engine::RectTransform* row = engine::RectTransform::Create(scene, "Row" + std::to_string(number), content);
  row->SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
  row->SetPivot({0.5f, 0.5f});
  row->SetSizeDelta({COLUMN_PITCH * 5.f, ROW_PITCH});
  // Measured down from the content's top edge to the row's middle: row 0 lies half a pitch below
  // it, row 1 one and a half.
  row->SetAnchoredPosition({0.f, -ROW_PITCH * (static_cast<float>(rowIndex) + 0.5f)});
  RowCells cells;
  cells.rowName = row->gameObject->name;
  // The first five rows are free to use; from "Row6" on, a row gets locks and an overlay.
  const bool lockable = number > 5;
  for (int c = 0; c < 5; ++c) cells.cells.push_back(Cell(scene, row->transform, c, lockable));
  std::vector<engine::Transform*> joints;
  // Four joints lie between five cells. Joint 0 is at -1.5 pitches, halfway between the cells at
  // -2 and -1.
  for (int c = 0; c < 4; ++c) {
    engine::RectTransform* joint = engine::RectTransform::Create(
        scene, "Cell" + std::to_string(c) + "-" + std::to_string(c + 1), row->transform);
    joint->Place({0.5f, 0.5f}, {(static_cast<float>(c) - 1.5f) * COLUMN_PITCH, 0.f}, {10.f, CELL_SIZE});
    // A joint carries the same tag as a cell but has no ItemSlot and no drop target, so code that
    // finds objects by this tag must not expect an ItemSlot on them.
    joint->gameObject->tag = std::string(inventory_tags::ITEM_SLOT);
    joints.push_back(joint->transform);
  }
  // Joint c lies to the right of cell c. Cell 2 thus gets cells 1 and 3 with joints 1 and 2, while
  // cells 0 and 4 get null on their outer side. Links stay within the row. The tests come before
  // the indexing, since c - 1 would wrap round at zero.
  for (std::size_t c = 0; c < 5; ++c) {
    auto* slot = cells.cells[c]->gameObject->GetComponent<ItemSlot>();
    slot->previousCell = c > 0 ? cells.cells[c - 1] : nullptr;
    slot->nextCell = c < 4 ? cells.cells[c + 1] : nullptr;
    slot->previousJointCell = c > 0 ? joints[c - 1] : nullptr;
    slot->nextJointCell = c < 4 ? joints[c] : nullptr;
  }
  if (lockable) {
    // The row's overlay offers the row for sale.
    engine::Image* overlay =
        MakeImage(scene, "ImgRowLocked", row->transform, {0.5f, 0.5f}, {},
                  {COLUMN_PITCH * 5.f, ROW_PITCH - 6.f}, engine::Color::Bytes(0, 0, 0, 110), 14.f);
    // The overlay is created after the cells and joints, so it lies in front of them and takes the
    // press for the whole row.
    auto* buy = overlay->gameObject->AddComponent<engine::Button>();
    HomeManager* manager = &home;
    // The row's number is captured by value, because it is a local of this call.
    buy->onClick.AddListener([manager, number] { manager->OpenUnlockRowPanel(number); });
    cells.imgRowLocked = overlay;
  }
  // The row is moved away here, so nothing may use it afterwards. Rows are added from the top
  // down, and their order in the list follows their numbers.
  home.cells.push_back(std::move(cells));
}

// Needs panelCells with a ScrollRect whose content is set, and panelInventory; neither is checked
// for null.
void BuildGrid(engine::Scene& scene, HomeManager& home) {
  auto* scroll = home.panelCells->gameObject->GetComponent<engine::ScrollRect>();
  engine::RectTransform* content = scroll->Content();
  content->gameObject->AddComponent<InventoryContent>();
  // The rows reach ROWS * ROW_PITCH below the content's top. The content's height is not set here,
  // so it must match that for the last row to be reached.
  for (int r = 0; r < ROWS; ++r) BuildRow(scene, home, content->transform, r);
  engine::Transform* inventory = home.panelInventory->transform;
  // The pools stay on (their markers register then); the views in them are hidden one by one.
  engine::RectTransform* pool = engine::RectTransform::Create(scene, "ItemsPool", inventory);
  // The pool has no size and no picture; it only holds views.
  pool->Place({0.5f, 0.5f}, {}, {0.f, 0.f});
  pool->gameObject->AddComponent<ItemsPool>();
  home.itemsPool = pool->gameObject;
  engine::RectTransform* removed = engine::RectTransform::Create(scene, "RemovedItemsPool", inventory);
  removed->Place({0.5f, 0.5f}, {}, {0.f, 0.f});
  removed->gameObject->AddComponent<RemovedItemsPool>();
}

// Builds an equipment slot of any kind. The caller's Kind sets the component that tells slots
// apart, which matters for the two gun slots, as they share one item type.
template <class Kind>
EquipmentSlot* Slot(engine::Scene& scene, engine::Transform* parent, const char* name, ITEM_TYPE type,
                    Vector2 position) {
  // Guns are long, so their slot is more than twice as wide as the others.
  const Vector2 size = type == ITEM_TYPE::GUN ? Vector2{260.f, 120.f} : Vector2{120.f, 120.f};
  engine::Image* frame = Kit::Picture(scene, name, parent, position, size, ItemPictures::Cell());
  frame->preserveAspect = false;
  frame->gameObject->tag = std::string(inventory_tags::EQUIPMENT_SLOT);
  frame->gameObject->AddComponent<engine::DropTarget>(inventory_tags::EQUIPMENT_TARGET);
  engine::Image* hint =
      Kit::Picture(scene, "Hint", frame->transform, {}, size * 0.8f, ItemPictures::SlotHint(type));
  hint->raycastTarget = false;
  // Tucked into the lower right corner: for a gun slot x is 130 - 34 = 96, and half the label's
  // width brings it to the edge at 130.
  engine::Text* level = Kit::Label(scene, "TextLevel", frame->transform,
                                   {size.x * 0.5f - 34.f, -size.y * 0.5f + 22.f}, {68.f, 40.f}, "", 34.f);
  // Added and filled before Kind, so the shared slot with its type and label is already there when
  // Kind arrives.
  auto* slot = frame->gameObject->AddComponent<EquipmentSlot>();
  slot->itemType = type;
  slot->textLevel = level;
  frame->gameObject->AddComponent<Kind>();
  return slot;
}

void BuildEquipments(engine::Scene& scene, HomeManager& home, engine::Transform* panel) {
  // The stickman's figure, drawn large, with the slots around him.
  const engine::Color chalk = engine::Color::Bytes(235, 236, 242);
  auto figure = std::make_shared<engine::Picture>("figure");
  // The figure stands on y = 0. The head's lower edge is 1.55 - 0.22 = 1.33, where the body's line
  // begins, so the two touch.
  figure->Circle({0.f, 1.55f}, 0.22f, chalk);
  figure->Line({0.f, 1.33f}, {0.f, 0.7f}, 0.1f, chalk);
  figure->Line({0.f, 1.2f}, {-0.38f, 0.82f}, 0.09f, chalk);
  figure->Line({0.f, 1.2f}, {0.38f, 0.82f}, 0.09f, chalk);
  figure->Line({0.f, 0.7f}, {-0.26f, 0.f}, 0.1f, chalk);
  figure->Line({0.f, 0.7f}, {0.26f, 0.f}, 0.1f, chalk);
  Kit::Picture(scene, "ImgFigure", panel, {-60.f, 60.f}, {200.f, 400.f}, figure)->raycastTarget = false;
  Slot<HelmetEquipmentSlot>(scene, panel, "SlotHelmet", ITEM_TYPE::HELMET, {-60.f, 305.f});
  // The left column steps down by 140, which leaves 20 between slots 120 high.
  Slot<ArmorEquipmentSlot>(scene, panel, "SlotArmor", ITEM_TYPE::ARMOR, {-225.f, 230.f});
  Slot<RingEquipmentSlot>(scene, panel, "SlotRing", ITEM_TYPE::RING, {-225.f, 90.f});
  Slot<BackpackEquipmentSlot>(scene, panel, "SlotBackpack", ITEM_TYPE::BACKPACK, {-225.f, -50.f});
  Slot<BootEquipmentSlot>(scene, panel, "SlotBoot", ITEM_TYPE::BOOT, {-60.f, -190.f});
  Slot<NecklaceEquipmentSlot>(scene, panel, "SlotNecklace", ITEM_TYPE::NECKLACE, {130.f, 305.f});
  Slot<PetEquipmentSlot>(scene, panel, "SlotPet", ITEM_TYPE::PET, {130.f, -190.f});
  // The two gun slots on one spot; the later sibling is in front.
  Slot<GunEquipmentSlot2>(scene, panel, "SlotGun2", ITEM_TYPE::GUN, {155.f, 150.f});
  // Created last, so the first gun is in front at the start, in agreement with the "1" on the
  // badge below. Swapping these two lines would break that.
  Slot<GunEquipmentSlot>(scene, panel, "SlotGun1", ITEM_TYPE::GUN, {155.f, 150.f});
  HomeManager* manager = &home;
  Kit::Button(scene, "btnSwitchGun", panel, {130.f, 30.f}, {200.f, 76.f}, "SWITCH", Kit::BUTTON,
              [manager] { manager->SwitchGunEquipmentSlot(); });
  engine::Image* badge = MakeImage(scene, "ImgGunIndex", panel, {0.5f, 0.5f}, {262.f, 30.f}, {60.f, 60.f},
                                   engine::Color::Bytes(240, 190, 50), 30.f);
  badge->raycastTarget = false;
  home.textGunIndex = Kit::Label(scene, "TextGunIndex", badge->transform, {}, {60.f, 60.f}, "1", 40.f);
}

// Lays out six pairs of name and value in two rows of three.
void BuildStats(engine::Scene& scene, HomeManager& home, engine::Transform* panel) {
  engine::Image* block = MakeImage(scene, "PanelStats", panel, {0.5f, 0.5f}, {0.f, -305.f}, {580.f, 120.f},
                                   Kit::PANEL_DARK, 16.f);
  block->raycastTarget = false;
  const char* names[6] = {"DAMAGE", "HEALTH", "MAGIC", "DEFENSE", "DODGE", "SPEED"};
  // Runs parallel to the names: entry i of both belongs to the same stat, so reorder or extend
  // them together. The entries are addresses of the manager's fields, which the loop fills.
  engine::Text** fields[6] = {&home.textDamageStat,  &home.textHealthStat, &home.textMagicStat,
                              &home.textDefenseStat, &home.textDodgeStat,  &home.textSpeedStat};
  for (int i = 0; i < 6; ++i) {
    // Fills a row before starting the next: i = 4, "DODGE", gives column 1 and row 1, at {0, -30}.
    const int column = i % 3;
    const int row = i / 3;
    const engine::Vector2 at{-190.f + 190.f * static_cast<float>(column),
                             28.f - 58.f * static_cast<float>(row)};
    engine::Text* label = Kit::Label(scene, std::string("Label") + names[i], block->transform,
                                     {at.x - 40.f, at.y}, {110.f, 40.f}, names[i], 22.f);
    label->color = engine::Color::Bytes(170, 176, 196);
    // The name's box ends at x - 40 + 55 = x + 15, where the value's box begins (x + 55 - 40).
    // Aligning the name right and the value left keeps the two together.
    label->alignment = engine::TextAlign::MIDDLE_RIGHT;
    *fields[i] = Kit::Label(scene, std::string("TextStat") + names[i], block->transform, {at.x + 55.f, at.y},
                            {80.f, 44.f}, "0", 32.f);
    (*fields[i])->alignment = engine::TextAlign::MIDDLE_LEFT;
  }
}

}  // namespace

// The panels must be in place before this call. The figure, slots and stats share panelEquipments,
// while the grid uses panelCells and panelInventory. Call it once per manager, as a second call
// would append the rows again.
void BuildInventoryTab(engine::Scene& scene, HomeManager& home) {
  BuildEquipments(scene, home, home.panelEquipments->transform);
  BuildStats(scene, home, home.panelEquipments->transform);
  BuildGrid(scene, home);
}

}  // namespace content
