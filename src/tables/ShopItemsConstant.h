/*
 * Describes the shop's stock in seven categories, each as three tables keyed by item name: price,
 * player level needed and boost. The tables of a category are joined only by their keys, so an
 * item must appear under the same name in all three. A key absent from an int table is logged,
 * asserts in debug builds and otherwise yields a price or level of 0; an absent boost yields NONE
 * with 0. Colours and texts for the shop's messages follow the tables.
 */
#pragma once
// The item catalogue: price, required player level and boost of every item the shop sells.

#include <string_view>

#include "engine/core/Math.h"
#include "tables/ConstantMap.h"
#include "tables/ItemBoost.h"

class ShopItemsConstant {
 public:
  static constexpr auto GUN_PRICES =
      MakeConstantMap<int>({{"gun1", 500}, {"gun2", 2000}, {"gun3", 6000}, {"gun4", 12000}, {"gun5", 15000}});
  static constexpr auto GUN_REQUIRED_LEVELS =
      MakeConstantMap<int>({{"gun1", 1}, {"gun2", 5}, {"gun3", 10}, {"gun4", 15}, {"gun5", 20}});
  // Same figures as GunConstant::BASIC_DAMAGE for gun1 to gun5; the two lists are separate, so a
  // change here does not reach the other. gun5 gives less than the cheaper gun4, 16 against 22,
  // but GunConstant lets it fire every 0.2 s where gun4 takes 0.267 s plus a 0.8 s pause.
  static constexpr auto GUN_BOOSTS = MakeConstantMap<ItemBoost>({
      {"gun1", ItemBoost(BOOST_TYPE::DAMAGE, 5.f)},
      {"gun2", ItemBoost(BOOST_TYPE::DAMAGE, 8.f)},
      {"gun3", ItemBoost(BOOST_TYPE::DAMAGE, 12.f)},
      {"gun4", ItemBoost(BOOST_TYPE::DAMAGE, 22.f)},
      {"gun5", ItemBoost(BOOST_TYPE::DAMAGE, 16.f)},
  });

  static constexpr auto HELMET_PRICES =
      MakeConstantMap<int>({{"helmet1", 2000}, {"helmet2", 6000}, {"helmet3", 15000}, {"helmet4", 30000}});
  static constexpr auto HELMET_REQUIRED_LEVELS =
      MakeConstantMap<int>({{"helmet1", 5}, {"helmet2", 10}, {"helmet3", 15}, {"helmet4", 20}});
  // The unit changes with the type: DEFENSE counts points of 0.005, so helmet1's 3 is 3 x 0.005 =
  // 0.015 of defence share, while GOLD is already a share, 0.05 meaning 5%.
  static constexpr auto HELMET_BOOSTS = MakeConstantMap<ItemBoost>({
      {"helmet1", ItemBoost(BOOST_TYPE::DEFENSE, 3.f)},
      {"helmet2", ItemBoost(BOOST_TYPE::GOLD, 0.05f)},
      {"helmet3", ItemBoost(BOOST_TYPE::DEFENSE, 8.f)},
      {"helmet4", ItemBoost(BOOST_TYPE::GOLD, 0.12f)},
  });

  static constexpr auto ARMOR_PRICES =
      MakeConstantMap<int>({{"armor1", 2000}, {"armor2", 6000}, {"armor3", 15000}, {"armor4", 30000}});
  static constexpr auto ARMOR_REQUIRED_LEVELS =
      MakeConstantMap<int>({{"armor1", 5}, {"armor2", 10}, {"armor3", 15}, {"armor4", 20}});
  // DODGE is divided by 2.5 in play, so armor1's 0.025 counts as 0.01 and armor3's 0.055 as 0.022.
  static constexpr auto ARMOR_BOOSTS = MakeConstantMap<ItemBoost>({
      {"armor1", ItemBoost(BOOST_TYPE::DODGE, 0.025f)},
      {"armor2", ItemBoost(BOOST_TYPE::HEALTH, 10.f)},
      {"armor3", ItemBoost(BOOST_TYPE::DODGE, 0.055f)},
      {"armor4", ItemBoost(BOOST_TYPE::HEALTH, 30.f)},
  });

  static constexpr auto RING_PRICES =
      MakeConstantMap<int>({{"ring1", 2000}, {"ring2", 6000}, {"ring3", 15000}, {"ring4", 30000}});
  static constexpr auto RING_REQUIRED_LEVELS =
      MakeConstantMap<int>({{"ring1", 5}, {"ring2", 10}, {"ring3", 15}, {"ring4", 20}});
  static constexpr auto RING_BOOSTS = MakeConstantMap<ItemBoost>({
      {"ring1", ItemBoost(BOOST_TYPE::HEALTH, 5.f)},
      {"ring2", ItemBoost(BOOST_TYPE::DEFENSE, 7.f)},
      {"ring3", ItemBoost(BOOST_TYPE::HEALTH, 15.f)},
      {"ring4", ItemBoost(BOOST_TYPE::DEFENSE, 20.f)},
  });

  static constexpr auto NECKLACE_PRICES = MakeConstantMap<int>(
      {{"necklace1", 2000}, {"necklace2", 6000}, {"necklace3", 15000}, {"necklace4", 30000}});
  static constexpr auto NECKLACE_REQUIRED_LEVELS =
      MakeConstantMap<int>({{"necklace1", 5}, {"necklace2", 10}, {"necklace3", 15}, {"necklace4", 20}});
  static constexpr auto NECKLACE_BOOSTS = MakeConstantMap<ItemBoost>({
      {"necklace1", ItemBoost(BOOST_TYPE::MAGIC, 5.f)},
      {"necklace2", ItemBoost(BOOST_TYPE::GOLD, 0.06f)},
      {"necklace3", ItemBoost(BOOST_TYPE::MAGIC, 12.f)},
      {"necklace4", ItemBoost(BOOST_TYPE::GOLD, 0.15f)},
  });

  static constexpr auto BOOT_PRICES =
      MakeConstantMap<int>({{"boot1", 2000}, {"boot2", 6000}, {"boot3", 15000}, {"boot4", 30000}});
  static constexpr auto BOOT_REQUIRED_LEVELS =
      MakeConstantMap<int>({{"boot1", 5}, {"boot2", 10}, {"boot3", 15}, {"boot4", 20}});
  // SPEED counts points of 0.012, so boot1's 3 gives 0.036 of running speed and boot3's 8 gives
  // 0.096.
  static constexpr auto BOOT_BOOSTS = MakeConstantMap<ItemBoost>({
      {"boot1", ItemBoost(BOOST_TYPE::SPEED, 3.f)},
      {"boot2", ItemBoost(BOOST_TYPE::DODGE, 0.01f)},
      {"boot3", ItemBoost(BOOST_TYPE::SPEED, 8.f)},
      {"boot4", ItemBoost(BOOST_TYPE::DODGE, 0.03f)},
  });

  static constexpr auto BACKPACK_PRICES = MakeConstantMap<int>(
      {{"backpack1", 5000}, {"backpack2", 10000}, {"backpack3", 20000}, {"backpack4", 40000}});
  // Runs to level 40 in steps of 10, whereas the other categories end at 20.
  static constexpr auto BACKPACK_REQUIRED_LEVELS =
      MakeConstantMap<int>({{"backpack1", 10}, {"backpack2", 20}, {"backpack3", 30}, {"backpack4", 40}});
  // EXP is a share and DAMAGE is in points, so 0.12 and 20 are not comparable sizes.
  static constexpr auto BACKPACK_BOOSTS = MakeConstantMap<ItemBoost>({
      {"backpack1", ItemBoost(BOOST_TYPE::EXP, 0.05f)},
      {"backpack2", ItemBoost(BOOST_TYPE::DAMAGE, 10.f)},
      {"backpack3", ItemBoost(BOOST_TYPE::EXP, 0.12f)},
      {"backpack4", ItemBoost(BOOST_TYPE::DAMAGE, 20.f)},
  });

  // Required-level text when the player's level suffices, and when it does not.
  static constexpr engine::Color COLOR_REQUIRED_LEVEL_OK = engine::Color::Bytes(82, 211, 77, 255);
  static constexpr engine::Color COLOR_REQUIRED_LEVEL_NOT_OK = engine::Color::Bytes(255, 26, 0, 255);
  // Shop message after a purchase, and when the inventory is full.
  static constexpr engine::Color COLOR_BUY_ITEM_OK = engine::Color::Bytes(50, 255, 0, 255);
  static constexpr engine::Color COLOR_BUY_NOT_OK = engine::Color::Bytes(255, 16, 0, 255);

  static constexpr std::string_view MESSAGE_BUY_ITEM_SUCCESS = "ITEM SENT TO INVENTORY";
  static constexpr std::string_view MESSAGE_BUY_ITEM_INVENTORY_FULL = "INVENTORY IS FULL";
};
