#include "scenery/InfinitiveRunningController.h"

#include "engine/core/GameObject.h"

void InfinitiveRunningController::Start() {
  queue = parts;
  queueFront = 0;
}

void InfinitiveRunningController::Update() {
  if (queue.empty()) return;
  engine::GameObject* front = queue[queueFront];
  const engine::Vector3 p = front->transform->Position();
  if (p.x < resetPosX) return;
  // One part per frame; the front one becomes the last, behind the one that was last.
  const std::size_t last = (queueFront + queue.size() - 1) % queue.size();
  const float lastX = queue[last]->transform->Position().x;
  front->transform->SetPosition({lastX - partDistance, p.y, 0.f});
  queueFront = (queueFront + 1) % queue.size();
}
