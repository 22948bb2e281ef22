/*
 * Keeps the scene builders by index and replaces the active scene when a load comes due. A request
 * only sets pending_; BeginFrame advances it through AdvancePending, and Switch does the
 * replacing. The persistent scene stays through every switch and takes the objects that must
 * outlive one.
 */
#include "engine/core/SceneManager.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

SceneManager::SceneManager(Engine& engine)
    : engine_(engine), persistent_(std::make_unique<Scene>(engine, -1, "DontDestroyOnLoad")) {}

SceneManager::~SceneManager() {
  // Members would otherwise be destroyed in reverse order, persistent scene first; this way it
  // still exists while the active one tears down.
  active_.reset();
  persistent_.reset();
}

void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
  if (buildIndex < 0 || buildIndex > MAX_BUILD_INDEX)
    throw std::out_of_range("scene build index out of range");
  builders_[buildIndex] = {std::move(name), std::move(builder)};
}

std::string SceneManager::NameOf(int buildIndex) const {
  auto it = builders_.find(buildIndex);
  return it == builders_.end() ? std::string() : it->second.name;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  if (!IsRegistered(buildIndex)) {
    engine_.log.Error("Scene with build index " + std::to_string(buildIndex) + " is not registered.");
    // This operation is not kept in pending_, so it never progresses, and a load already pending
    // goes on.
    return std::make_shared<AsyncOperation>();
  }
  pending_ = std::make_shared<AsyncOperation>();
  pending_->buildIndex = buildIndex;
  immediate_ = false;
  return pending_;
}

void SceneManager::LoadScene(int buildIndex) {
  LoadSceneAsync(buildIndex);
  if (pending_) immediate_ = true;
}

void SceneManager::LoadSceneImmediately(int buildIndex) {
  if (!IsRegistered(buildIndex))
    throw std::out_of_range("scene " + std::to_string(buildIndex) + " is not registered");
  pending_.reset();
  Switch(buildIndex);
}

void SceneManager::AdvancePending() {
  // From 0, four frames reach 0.9 in steps of 0.225 and the fifth switches. The small tolerance
  // absorbs float rounding in the sum.
  if (!immediate_ && pending_->progress < 0.9f - 1e-6f) {
    pending_->progress = std::min(0.9f, pending_->progress + PROGRESS_PER_FRAME);
    return;
  }
  // Emptying pending_ before the switch lets a load requested by the new scene's builder or Awake
  // survive as the next one.
  auto op = std::move(pending_);
  Switch(op->buildIndex);
  op->progress = 1.f;
  op->isDone = true;
}

void SceneManager::Switch(int buildIndex) {
  // The old scene goes first: its instances clear before the new scene registers its own.
  active_.reset();
  // active_ is set before the builder runs, so ActiveScene already returns the new scene there.
  active_ = std::make_unique<Scene>(engine_, buildIndex, builders_.at(buildIndex).name);
  builders_.at(buildIndex).builder(*active_);
  active_->FlushPending();
}

void SceneManager::DontDestroyOnLoad(GameObject* root) {
  Scene* from = root->GetScene();
  if (from != persistent_.get()) from->MoveObjectTo(root, *persistent_);
}

}  // namespace engine
