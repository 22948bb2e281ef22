#include <string>
#include <vector>

#include "LevelFixture.h"

namespace {

struct ThemeCase {
  const char* name;
  int level;
};

void PrintTo(const ThemeCase& c, std::ostream* out) { *out << c.name; }

struct Placed {
  std::string name;
  engine::Rect rect;
};

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

class HudLayoutTest : public LevelFixture, public ::testing::WithParamInterface<ThemeCase> {
 protected:
  // The display's pieces as they are on the screen: every shown child of the in-play interface that
  // is not laid over the whole screen.
  std::vector<Placed> HudPieces() {
    std::vector<Placed> pieces;
    engine::Transform* hud = Level().UIBackground->transform;
    for (int i = 0; i < hud->ChildCount(); ++i) {
      engine::GameObject* child = hud->GetChild(i)->gameObject;
      auto* rect = child->GetComponent<engine::RectTransform>();
      if (!rect || !child->ActiveInHierarchy()) continue;
      const engine::Rect r = rect->ScreenRect();
      if (r.width >= SCREEN.x && r.height >= SCREEN.y) continue;
      pieces.push_back({child->name, r});
    }
    return pieces;
  }
};

// Pieces of the display lie side by side: none covers a part of another (a badge lying wholly on
// its panel is part of it).
TEST_P(HudLayoutTest, NoPieceOfTheDisplayCoversAnother) {
  record.totalCoins = 999999;  // six-digit counters
  record.totalBrains = 999999;
  Start(content::LevelDef::Load(GetParam().level));
  UntilWave(0);
  ASSERT_TRUE(Shown(Waves().txtWave));
  const std::vector<Placed> pieces = HudPieces();
  ASSERT_GT(pieces.size(), 8u);
  for (std::size_t a = 0; a < pieces.size(); ++a) {
    for (std::size_t b = a + 1; b < pieces.size(); ++b) {
      const Placed& p = pieces[a];
      const Placed& q = pieces[b];
      if (Inside(p.rect, q.rect) || Inside(q.rect, p.rect)) continue;
      EXPECT_FALSE(Overlap(p.rect, q.rect))
          << p.name << " " << p.rect.x << "," << p.rect.y << " " << p.rect.width << "x" << p.rect.height
          << " and " << q.name << " " << q.rect.x << "," << q.rect.y << " " << q.rect.width << "x"
          << q.rect.height;
    }
  }
}

// The lost panel's title stands clear of the wave label, which stays on the screen under it.
TEST_P(HudLayoutTest, TheLostTitleClearsTheWaveLabel) {
  Start(content::LevelDef::Load(GetParam().level));
  UntilWave(0);
  KillStickman();
  ASSERT_TRUE(RunUntil([&] { return Shown(Level().LoseBackground); }, 5.f));
  const engine::Rect title = Level()
                                 .LoseBackground->transform->Find("Title")
                                 ->gameObject->GetComponent<engine::RectTransform>()
                                 ->ScreenRect();
  const engine::Rect wave = Waves().txtWave->gameObject->GetComponent<engine::RectTransform>()->ScreenRect();
  EXPECT_FALSE(Overlap(title, wave));
}

INSTANTIATE_TEST_SUITE_P(Themes, HudLayoutTest,
                         ::testing::Values(ThemeCase{"Meadow", 1}, ThemeCase{"Desert", 7},
                                           ThemeCase{"City", 13}, ThemeCase{"Night", 19}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
