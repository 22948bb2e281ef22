#pragma once
// The home screen's own interface over the houses: the counters (coins, brains, level, health,
// magic) top left; the pause, daily reward (with its alert), ad coins, rate and options buttons top
// right; the two walking buttons bottom left; the pause panel and the coin message.
//
//   btnPause, btnDailyReward (imgDailyAlert), btnGetCoin (hidden until online), btnRate, and
//   "OptionsSlot": an empty place in the same row for the options button.

namespace engine {
class Button;
class Image;
class Scene;
class Text;
class Transform;
}  // namespace engine

class HouseManager;
class LevelManager;
class RateManager;
class RewardManager;

namespace content {

struct HomeHud {
  engine::Text* textTotalCoins = nullptr;
  engine::Text* textTotalBrains = nullptr;
  engine::Text* textLevel = nullptr;
  engine::Text* textHealth = nullptr;
  engine::Text* textMagic = nullptr;
  engine::Button* btnPause = nullptr;
  engine::Button* btnDailyReward = nullptr;
  engine::Image* imgDailyAlert = nullptr;
  engine::Button* btnGetCoin = nullptr;
  engine::Text* textRewardCoin = nullptr;
  engine::Button* btnRate = nullptr;
  engine::Transform* optionsSlot = nullptr;
  engine::Button* btnMoveLeft = nullptr;
  engine::Button* btnMoveRight = nullptr;
};

HomeHud BuildHomeHud(engine::Scene& scene, engine::Transform* canvas, LevelManager& level,
                     HouseManager& houses, RewardManager& rewards, RateManager& rate);
// The pause panel (LevelManager.pauseBackground): resume, with the house lock kept in step.
void BuildHomePausePanel(engine::Scene& scene, engine::Transform* canvas, LevelManager& level,
                         HouseManager& houses);

}  // namespace content
