#pragma once
// The actions the keyboard can do, each with its default key (which the player may rebind) and the
// fixed keys that also do it (the arrows move and jump as A, D and W do).

#include <array>
#include <optional>
#include <string_view>

#include "engine/input/Input.h"

enum class KeyAction {
  MOVE_LEFT,
  MOVE_RIGHT,
  JUMP,
  RELOAD,
  SWITCH_GUN,
  MINE,
  GRENADE,
  SUV,
  TRANSFORM,
  POWER,
  PAUSE,
  COUNT
};

struct KeyActionDef {
  KeyAction action;
  std::string_view id;     // its name in the settings file
  std::string_view label;  // its name on the options panel
  engine::Key defaultKey;
  std::array<std::optional<engine::Key>, 2> fixedKeys;  // not rebindable
};

inline constexpr std::size_t KEY_ACTION_COUNT = static_cast<std::size_t>(KeyAction::COUNT);

// One row per action, in KeyAction order.
inline constexpr std::array<KeyActionDef, KEY_ACTION_COUNT> KEY_ACTIONS{{
    {KeyAction::MOVE_LEFT, "moveLeft", "MOVE LEFT", engine::Key::A, {engine::Key::LEFT, std::nullopt}},
    {KeyAction::MOVE_RIGHT, "moveRight", "MOVE RIGHT", engine::Key::D, {engine::Key::RIGHT, std::nullopt}},
    {KeyAction::JUMP, "jump", "JUMP", engine::Key::W, {engine::Key::UP, engine::Key::SPACE}},
    {KeyAction::RELOAD, "reload", "RELOAD", engine::Key::R, {std::nullopt, std::nullopt}},
    {KeyAction::SWITCH_GUN, "switchGun", "SWITCH GUN", engine::Key::Q, {std::nullopt, std::nullopt}},
    {KeyAction::MINE, "mine", "MINE", engine::Key::NUM1, {std::nullopt, std::nullopt}},
    {KeyAction::GRENADE, "grenade", "GRENADE", engine::Key::NUM2, {std::nullopt, std::nullopt}},
    {KeyAction::SUV, "suv", "SUV", engine::Key::NUM3, {std::nullopt, std::nullopt}},
    {KeyAction::TRANSFORM, "transform", "WAR MACHINE", engine::Key::T, {std::nullopt, std::nullopt}},
    {KeyAction::POWER, "power", "POWER ARMS", engine::Key::F, {std::nullopt, std::nullopt}},
    {KeyAction::PAUSE, "pause", "PAUSE", engine::Key::ESCAPE, {engine::Key::P, std::nullopt}},
}};

inline const KeyActionDef& DefOf(KeyAction action) { return KEY_ACTIONS[static_cast<std::size_t>(action)]; }
