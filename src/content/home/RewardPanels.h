#pragma once
// The home scene's offer panels: the daily reward ("panelDailyReward" with "btnGetFree",
// "btnGetDouble", "btnCloseDailyReward"), the two ad confirmations ("panelGetDoubleConfirm",
// "panelGetAdRewardConfirm", each with "...Yes" and "...No") and the rate prompt ("ratePanel" with
// "btnRateYes", "btnRateLater"). Every panel starts hidden.

namespace engine {
class Scene;
class Transform;
}  // namespace engine

class RateManager;
class RewardManager;

namespace content {

void BuildRewardPanels(engine::Scene& scene, engine::Transform* canvas, RewardManager& rewards);
void BuildRatePanel(engine::Scene& scene, engine::Transform* canvas, RateManager& rate);

}  // namespace content
