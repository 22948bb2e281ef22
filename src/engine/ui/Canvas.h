#pragma once
// The root of an interface tree. A screen canvas covers the window: it is laid out at a reference
// resolution (1920×1080) and scaled to the window. A world canvas sits in the world like a sprite
// and is seen through the main camera; its object's scale maps canvas units to world units.
//
// Scaling rule of a screen canvas (EXPAND, the default): the scale factor is the smaller of
// width / 1920 and height / 1080, so the whole reference area always fits and the longer side of
// the window gains room. MATCH_WIDTH_OR_HEIGHT blends log2(width / 1920) and log2(height / 1080)
// by matchWidthOrHeight (0 follows the width, 1 the height).

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Affine2.h"
#include "engine/ui/UiTreeNode.h"

namespace engine {

enum class RenderMode { SCREEN_SPACE, WORLD_SPACE };
enum class ScreenMatchMode { EXPAND, MATCH_WIDTH_OR_HEIGHT };

class Canvas final : public Component {
 public:
  static constexpr Vector2 REFERENCE_RESOLUTION{1920.f, 1080.f};

  explicit Canvas(RenderMode mode = RenderMode::SCREEN_SPACE, int order = 0);
  ~Canvas() override;

  RenderMode renderMode;
  int sortingOrder;  // higher draws later and takes pointers first; screen canvases draw above world ones
  Vector2 referenceResolution = REFERENCE_RESOLUTION;
  ScreenMatchMode matchMode = ScreenMatchMode::EXPAND;
  float matchWidthOrHeight = 0.5f;  // MATCH_WIDTH_OR_HEIGHT only

  // Window pixels per canvas unit (1 for a world canvas, whose object scale does that work).
  float ScaleFactor() const;
  // The canvas's size in canvas units: the window divided by the scale factor, or the world size.
  Vector2 Size() const;
  // A world canvas's size in canvas units.
  void SetSize(Vector2 size);

  // The window size the canvas lays itself out for (pixels); the interface system keeps it current.
  Vector2 ScreenSize() const;
  void SetScreenSize(Vector2 screenSize);

  // World positions of the canvas's objects to window pixels (origin top left, y down). For a world
  // canvas this is the camera's view, given by the interface system every frame.
  const Affine2& WorldToPixels() const { return worldToPixels_; }
  bool HasProjection() const { return hasProjection_; }
  void SetWorldToPixels(const Affine2& worldToPixels);

  // Pixels (y down) to the interface's screen space (y up) and back.
  Vector2 PixelsToScreenPoint(Vector2 pixels) const { return {pixels.x, ScreenSize().y - pixels.y}; }
  Vector2 ScreenPointToPixels(Vector2 point) const { return {point.x, ScreenSize().y - point.y}; }

  // A canvas with no canvas above it: the interface system draws these.
  bool IsRoot() const;
  // Order of creation among all canvases: the tie-break of the drawing order.
  std::uint64_t CreationNumber() const { return creationNumber_; }

  // Every live canvas of the program, in no particular order (the interface system filters by scene).
  static const std::vector<Canvas*>& LiveCanvases();
  // The live canvases that are roots (IsRoot), in no particular order. Kept between calls and
  // brought up to date by each: whether a canvas is a root changes only with a canvas made or freed,
  // or with a change of the objects above it (a re-parent anywhere up its line), and each call looks
  // at the line above every live canvas for the latter.
  static const std::vector<Canvas*>& LiveRootCanvases();

 protected:
  void OnAwake() override;
  void OnBuilt() override;
  void OnBecameLive() override;
  void OnBecameDead() override;

 private:
  friend class UiTree;
  // Ancestors kept to notice a change of the line above; a deeper canvas is looked at every time.
  static constexpr int KEPT_ANCESTORS = 16;
  static constexpr int ROOT_UNKNOWN = -1;
  // Whether the line above is still the one IsRoot was last answered for.
  bool RootStillKnown() const;
  void LearnRoot();

  // Places a screen canvas's object so that its world positions are interface screen points, and
  // lays its tree out again when the size changed.
  void ApplyScreen();
  void RelayoutChildren();

  Vector2 screenSize_{};
  bool hasScreenSize_ = false;
  Vector2 worldSize_{100.f, 100.f};
  Affine2 worldToPixels_{};
  bool hasProjection_ = false;
  Vector2 appliedSize_{-1.f, -1.f};
  std::uint64_t creationNumber_;
  // What LiveRootCanvases learnt of this canvas: the line above it and whether it is a root.
  const Transform* ancestors_[KEPT_ANCESTORS] = {};
  int ancestorCount_ = ROOT_UNKNOWN;
  bool root_ = false;
  // The interface tree's notes on the objects of this canvas that are not elements, in the order it
  // visits them (see UiTree.h).
  std::vector<UiTreeNode> treeNodes_;
};

}  // namespace engine
