#pragma once
// What the screen shows, as a player sees it: the world's sprites drawn on the window and the
// interface elements that show (images, texts, buttons), each with its rectangle on the window in
// pixels (origin top left, y down) and the names and tags of the objects that show it. It hands
// out no object, only what a picture of the screen (and the names a player learns for what is on
// it) would tell, so whoever plays by it can only act through the screen. Looking again while the
// scenes keep their objects allocates nothing once its lists have grown.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Affine2.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteRoster.h"

namespace engine {

class Button;
class Canvas;
class Engine;
class GameObject;
class Graphic;
class Image;
class Picture;
class RectTransform;
class Scene;
class SpriteRenderer;
class Text;

class ScreenView {
 public:
  // A picture of the world that is drawn: what drew it. Where it shows is its Place, worked out
  // when first asked for after a look (most pictures are scenery nobody asks about).
  struct Sprite {
    std::string_view name;  // of the object that draws it
    std::string_view tag;
    // The thing it is a part of: the nearest object with a body, itself or above it (what moves as
    // one), else its top object. Every part of one thing has the same figure number.
    std::string_view figureName;
    std::string_view figureTag;
    std::uintptr_t figure = 0;
  };
  struct Place {
    Rect rect{};            // the picture's bounds on the window
    Vector2 origin{};       // its object's place on the window, the picture's own zero
    bool mirrored = false;  // drawn mirrored left to right
    bool onScreen = false;  // some of it lies on the window
  };
  // An interface element that shows. Its rectangle on the window is RectOf, worked out when asked.
  struct Element {
    std::string_view name;
    std::string_view text;  // a text's words, a button's label
    // Interface in the world (a bar over a head) rides with a figure, as sprites do; 0 on the screen.
    std::uintptr_t figure = 0;
    float fill = 1.f;  // how much of an image is filled
    bool isButton = false;
    bool interactable = false;  // a button that takes a tap
  };

  // Looks at the active and the persistent scene as they are now.
  void Look(Engine& engine);

  // Sprites drawn this frame and elements that show, in the scenes' order.
  const std::vector<Sprite>& Sprites() const { return sprites_; }
  const std::vector<Element>& Elements() const { return elements_; }
  // The most sprites a look can give until the scenes change (every sprite they hold), so a reader's
  // lists sized to it never grow in play.
  std::size_t MostSprites() const { return knownSprites_.size(); }
  // Where a sprite of Sprites() shows; an element's rectangle on the window (empty while scaled flat).
  const Place& PlaceOf(const Sprite& sprite) const;
  Rect RectOf(const Element& element) const;
  // The first element that shows with that name; nullptr when none does.
  const Element* Find(std::string_view name) const;
  // The first button that shows with that name and takes a tap; nullptr when none does.
  const Element* Pressable(std::string_view name) const;
  // The element shows on or inside outer (outer's own object counts).
  bool IsWithin(const Element& element, const Element& outer) const;
  // A finger on the middle of the element would press it: nothing lying over it there takes the
  // press first.
  bool Reaches(const Element& element) const;

  // The world's scale and place on the window, as the main camera shows it (1 and no shift
  // without a camera).
  float PixelsPerUnit() const { return pixelsPerUnit_; }
  Vector2 ToWorld(Vector2 pixel) const;
  Vector2 ScreenSize() const { return screenSize_; }

  static Vector2 Middle(const Rect& rect) {
    return {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
  }

 private:
  struct KnownSprite {
    SpriteRoster::Key key;  // its place in its scene's order when surveyed
    const SpriteRenderer* sprite = nullptr;
    const GameObject* figure = nullptr;
    const Picture* boundsOf = nullptr;  // the picture whose bounds are kept
    Rect bounds{};                      // in the picture's units
  };
  // What the elements are made of, found once (the look at each frame asks nothing of the objects).
  struct KnownElement {
    const GameObject* object = nullptr;
    const RectTransform* rect = nullptr;
    const Canvas* canvas = nullptr;
    const Graphic* graphic = nullptr;
    const Text* text = nullptr;
    const Image* image = nullptr;
    const Button* button = nullptr;
    const Text* label = nullptr;         // a button's
    const GameObject* figure = nullptr;  // world canvases only
  };

  // Finds the scenes' sprites and elements again (when the scenes or their objects changed).
  void Survey(const Scene* const* scenes, std::size_t count);
  void SurveyObject(const GameObject& object);
  void IndexByCreation(std::size_t scene, std::size_t begin, std::size_t end);
  void LookAtSprites();
  void LookAtElements();
  void Locate(std::size_t index) const;

  Engine* engine_ = nullptr;
  const Scene* surveyed_[2] = {};
  std::size_t surveyedObjects_[2] = {};
  std::size_t surveyedSprites_[2] = {};  // of knownSprites_, the first scene's then the second's
  // Each scene's known sprites by creation number (their index in knownSprites_, or NOT_KNOWN): a
  // scene's sprites are mostly made together, so a table over their numbers finds each at once. Empty
  // when they were made too far apart; the look then searches the known sprites in order.
  std::uint64_t firstCreation_[2] = {};
  std::vector<std::uint32_t> byCreation_[2];
  std::vector<KnownSprite> knownSprites_;
  std::vector<KnownElement> knownElements_;
  std::vector<Sprite> sprites_;
  std::vector<KnownSprite*> spritesKnown_;  // beside sprites_
  mutable std::vector<Place> places_;       // beside sprites_, filled when asked
  mutable std::vector<bool> placed_;
  std::vector<Element> elements_;
  std::vector<const KnownElement*> elementsKnown_;  // beside elements_
  Affine2 worldToScreen_{};
  float pixelsPerUnit_ = 1.f;
  Vector2 cameraCenter_{};
  Vector2 screenSize_{};
};

}  // namespace engine
