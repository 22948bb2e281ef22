/*
 * Records a frame as commands that point into shared vertex, index and text storage.
 */
#include "engine/render/DrawList.h"

namespace engine {

void DrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  commands_.clear();
  // texts_ is not cleared, so it may hold old entries past textCount_.
  textCount_ = 0;
  clearColor_ = Color::Black();
}

void DrawList::AddRect(Rect rect, Color color) {
  const std::uint32_t v = AddVertex({rect.x, rect.y}, color);
  AddVertex({rect.x + rect.width, rect.y}, color);
  AddVertex({rect.x + rect.width, rect.y + rect.height}, color);
  AddVertex({rect.x, rect.y + rect.height}, color);
  // Both triangles share the diagonal from top left to bottom right.
  AddTriangle(v, v + 1, v + 2);
  AddTriangle(v, v + 2, v + 3);
}

void DrawList::AddText(TextDraw text) {
  if (textCount_ < texts_.size()) {
    // Reuse the slot's string storage.
    TextDraw& slot = texts_[textCount_];
    slot.text.assign(text.text);
    // The slot's own buffer is set aside, because moving the whole struct in would replace it.
    std::string keep = std::move(slot.text);
    slot = std::move(text);
    slot.text = std::move(keep);
  } else {
    texts_.push_back(std::move(text));
  }
  commands_.push_back({Kind::TEXT, static_cast<std::uint32_t>(textCount_), 0, {}});
  ++textCount_;
}

// A clip command also ends the current run of triangles, so the next AddTriangle starts a new
// command.
void DrawList::PushClip(Rect clip) { commands_.push_back({Kind::CLIP, 0, 0, clip}); }
void DrawList::PopClip() { commands_.push_back({Kind::UNCLIP, 0, 0, {}}); }

}  // namespace engine
