#include "scenery/InfinitiveRunningController.h"

#include "engine/core/GameObject.h"

void InfinitiveRunningController::Start() { queue.assign(parts.begin(), parts.end()); }

void InfinitiveRunningController::Update() {
  if (queue.empty()) return;
  engine::GameObject* front = queue.front();
  const engine::Vector3 p = front->transform->Position();
  if (p.x < resetPosX) return;
  // One part per frame.
  const float lastX = queue.back()->transform->Position().x;
  front->transform->SetPosition({lastX - partDistance, p.y, 0.f});
  queue.pop_front();
  queue.push_back(front);
}
