#pragma once
// What a level's surroundings are made of, as a designer tunes them in scenery/themes.json: the
// camera's bounds, and per theme the sky, the scrolling strips of landscape at their depths, clouds,
// birds, kites, windmills, the vehicles that pass now and then, and the train car the fight is on.

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace content {

class TemplateJson;

// A strip of landscape that scrolls past endlessly, on a parallax layer at its depth.
struct StripDef {
  std::string name = "Hills";
  // "mountains", "hills", "trees", "dunes", "cacti", "skyline", "buildings", "poles" or "rails".
  std::string look = "hills";
  float depth = 0.5f;      // 0: moves with the field; towards 1: stays with the camera, far away
  float y = -0.88f;        // of its base line
  float height = 2.f;      // of its tallest parts
  float partWidth = 12.f;  // of one repeated part
  float speed = 1.f;       // units per second, to the right
  engine::Color color = engine::Color::Bytes(110, 170, 90);
  engine::Color accent = engine::Color::Bytes(80, 140, 70);
  int sortingOrder = -60;
  int seed = 1;  // picks the shapes of the part

  static StripDef FromJson(const TemplateJson& json);
};

struct CloudsDef {
  int count = 4;
  engine::Vector2 heights{5.f, 8.5f};  // lowest and highest
  engine::Vector2 speeds{0.2f, 0.5f};
  engine::Vector2 sizes{1.6f, 3.f};  // widths
  float resetPosX = 23.f;
  engine::Color color = engine::Color::Bytes(255, 255, 255, 230);
  int sortingOrder = -85;

  static CloudsDef FromJson(const TemplateJson& json);
};

struct BirdsDef {
  int count = 3;
  engine::Vector2 heights{4.5f, 8.f};
  engine::Vector2 speeds{1.2f, 2.2f};
  float size = 0.35f;  // wing span
  float startPosX = -24.f;
  engine::Color color = engine::Color::Bytes(40, 40, 50);
  int sortingOrder = -50;

  static BirdsDef FromJson(const TemplateJson& json);
};

// Which of a theme's six levels (1 to 6, in map order) show a piece of scenery; empty: every one.
struct LevelsShown {
  std::vector<int> levels;
  // place: 0 for the theme's first level, 5 for its last.
  bool At(int place) const;
  static LevelsShown FromJson(const TemplateJson& json);
};

struct KiteDef {
  engine::Vector2 position{6.f, 7.f};
  float size = 0.8f;
  engine::Color color = engine::Color::Bytes(240, 90, 60);
  engine::Color accent = engine::Color::Bytes(255, 220, 80);
  int sortingOrder = -45;
  LevelsShown shown;

  static KiteDef FromJson(const TemplateJson& json);
};

// A windmill on a strip's layer, its sails turning.
struct WindmillDef {
  engine::Vector2 position{-5.f, 1.f};  // foot of the tower
  float depth = 0.6f;
  float height = 3.f;
  float rotateSpeed = -20.f;
  engine::Color color = engine::Color::Bytes(235, 230, 220);
  engine::Color accent = engine::Color::Bytes(150, 80, 60);
  int sortingOrder = -70;
  LevelsShown shown;

  static WindmillDef FromJson(const TemplateJson& json);
};

// A landmark on a layer behind the field (see PropPictures for the looks). A big wheel turns.
struct PropDef {
  // "barn", "house", "waterTower", "pylon", "pyramid", "balloon" or "bigWheel".
  std::string look = "barn";
  engine::Vector2 position{0.f, 0.6f};  // of its foot
  float depth = 0.6f;
  float height = 2.f;
  float rotateSpeed = 4.f;  // the big wheel's
  engine::Color color = engine::Color::Bytes(170, 60, 50);
  engine::Color accent = engine::Color::Bytes(240, 235, 225);
  int sortingOrder = -69;
  LevelsShown shown;

  static PropDef FromJson(const TemplateJson& json);
};

// A vehicle that passes behind the field now and then.
struct VehicleDef {
  std::string look = "train";  // "train" (an engine pulling wagons) or "truck"
  int wagons = 3;
  float y = -0.6f;     // of its wheels' bottom
  float scale = 0.6f;  // smaller with distance
  float speed = 6.f;
  engine::Color color = engine::Color::Bytes(60, 90, 160);
  engine::Color accent = engine::Color::Bytes(230, 190, 60);
  int sortingOrder = -40;

  static VehicleDef FromJson(const TemplateJson& json);
};

// The train car the fight is on, its wheels and the track rushing past under it.
struct DeckDef {
  float length = 44.f;
  float height = 1.1f;  // of the car, below the ground line
  engine::Color color = engine::Color::Bytes(120, 70, 50);
  engine::Color trim = engine::Color::Bytes(80, 45, 35);
  engine::Color wheel = engine::Color::Bytes(45, 45, 50);
  float wheelRotateSpeed = 240.f;
  int sortingOrder = 0;

  static DeckDef FromJson(const TemplateJson& json);
};

struct ThemeDef {
  std::string name = "meadow";
  engine::Color sky = engine::Color::Bytes(150, 200, 240);
  engine::Color eveningSky = engine::Color::Bytes(240, 150, 90);  // where the later levels' skies lean
  engine::Color playerRim = engine::Color::Clear();  // a light behind the stickman (alpha 0: none)
  std::string celestial = "sun";                     // "sun", "moon" or "none"
  engine::Vector2 celestialPosition{6.f, 7.5f};
  // Where the sun or moon stands in each of the theme's levels, in order (the last one stays for
  // any later); empty: it drifts from the position above.
  std::vector<engine::Vector2> celestialPath;
  // The light the landscape takes on towards the evening (multiplies its colours).
  engine::Color eveningLight = engine::Color::Bytes(235, 190, 170);
  float celestialDepth = 0.95f;
  engine::Color celestialColor = engine::Color::Bytes(255, 220, 90);
  // Its place among the strips' sorting orders: behind them all by default; a theme whose farthest
  // strip would hide it (a city's towers) draws it in front of that one.
  int celestialSortingOrder = -100;
  std::vector<StripDef> strips;
  CloudsDef clouds;
  BirdsDef birds;
  std::vector<KiteDef> kites;
  std::vector<WindmillDef> windmills;
  std::vector<PropDef> props;
  std::vector<VehicleDef> vehicles;
  DeckDef deck;
};

struct SceneryDef {
  float groundTop = -0.88f;  // the line the field stands on
  // The camera's centre stays between these; its height stays where the level put it.
  float cameraXMin = -2.f;
  float cameraXMax = 2.f;
  float smoothing = 60.f;  // of the parallax: 60 or more follows the camera at once
  std::vector<ThemeDef> themes;

  // The theme of that name; nullptr when there is none.
  const ThemeDef* Find(const std::string& theme) const;

  // scenery/themes.json; throws std::runtime_error naming the file, the theme and the key when a
  // value is malformed or a theme has no name.
  static SceneryDef Load();
};

}  // namespace content
