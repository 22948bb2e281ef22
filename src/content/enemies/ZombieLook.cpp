/*
 * Turns one JSON entry into a checked ZombieLook by reading the keys over a fallback look, then
 * checking sizes and piece names. The drawing code picks its shapes by comparing those names, so
 * an unknown one has to be stopped here.
 */
#include "content/enemies/ZombieLook.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#include "content/templates/TemplateJson.h"

namespace content {
namespace {

template <std::size_t N>
void RequireOneOf(const TemplateJson& json, const char* key, const std::string& value,
                  const std::array<std::string_view, N>& known) {
  // The list of known names is put together for the error message alone, after the search has
  // failed.
  if (std::find(known.begin(), known.end(), value) != known.end()) return;
  std::string list;
  for (std::string_view k : known) list += (list.empty() ? "\"" : ", \"") + std::string(k) + "\"";
  throw std::runtime_error(json.Where() + ": \"" + key + "\" is \"" + value + "\", not one of " + list);
}

}  // namespace

// The checks run on the merged look, so a value taken from the fallback has to pass them as well.
ZombieLook ZombieLook::FromJson(const TemplateJson& json, const ZombieLook& fallback) {
  ZombieLook look = fallback;
  look.height = json.Float("height", look.height);
  look.lineWidth = json.Float("lineWidth", look.lineWidth);
  look.girth = json.Float("girth", look.girth);
  look.skin = json.Color("skin", look.skin);
  look.shirt = json.Color("shirt", look.shirt);
  look.pants = json.Color("pants", look.pants);
  look.eye = json.Color("eye", look.eye);
  look.outline = json.Color("outline", look.outline);
  look.hat = json.String("hat", look.hat);
  look.hatColor = json.Color("hatColor", look.hatColor);
  look.weapon = json.String("weapon", look.weapon);
  look.wings = json.String("wings", look.wings);
  look.wingColor = json.Color("wingColor", look.wingColor);
  look.parachuteColor = json.Color("parachuteColor", look.parachuteColor);
  look.sortingOrder = json.Int("sortingOrder", look.sortingOrder);
  if (look.height < 0.5f || look.height > 6.f)
    throw std::runtime_error(json.Where() + ": \"height\" must be from 0.5 to 6 world units");
  // The limit follows the height, so the two keys depend on each other: a height of 0.5 allows at
  // most 0.1, and an inherited width of 0.11 is then refused.
  if (look.lineWidth <= 0.f || look.lineWidth > look.height * 0.2f)
    throw std::runtime_error(json.Where() +
                             ": \"lineWidth\" must be above 0 and at most a fifth of the height");
  if (look.girth < 0.5f || look.girth > 3.f)
    throw std::runtime_error(json.Where() + ": \"girth\" must be from 0.5 to 3");
  // A new piece needs its name here and a branch of its own in the drawing code.
  RequireOneOf(json, "hat", look.hat,
               std::array<std::string_view, 6>{"none", "helmet", "cap", "bandana", "hair", "horns"});
  RequireOneOf(json, "weapon", look.weapon,
               std::array<std::string_view, 4>{"claws", "club", "cleaver", "talons"});
  RequireOneOf(json, "wings", look.wings, std::array<std::string_view, 3>{"none", "bat", "bug"});
  return look;
}

}  // namespace content
