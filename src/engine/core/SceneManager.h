#pragma once
// Scenes by build index: their builders, the loaded scene, and loading with a progress value.

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class Engine;
class Scene;

// A scene load in progress. Progress climbs to 0.9 over a few frames while the load is prepared,
// and reaches 1 when the new scene has replaced the old one.
struct AsyncOperation {
  int buildIndex = -1;
  float progress = 0.f;
  bool isDone = false;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  // The highest build index a scene may be registered under.
  static constexpr int MAX_BUILD_INDEX = 63;
  // Progress added per frame while a load is being prepared.
  static constexpr float PROGRESS_PER_FRAME = 0.225f;

  explicit SceneManager(Engine& engine);
  ~SceneManager();

  void Register(int buildIndex, std::string name, Builder builder);
  bool IsRegistered(int buildIndex) const { return builders_.count(buildIndex) != 0; }
  std::string NameOf(int buildIndex) const;

  // Starts loading; the switch happens at the start of a later frame. A second request replaces a
  // pending one.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  // Switches at the start of the next frame.
  void LoadScene(int buildIndex);
  // Builds and switches right now (start-up, tests). Not from inside a frame.
  void LoadSceneImmediately(int buildIndex);

  Scene* ActiveScene() const { return active_.get(); }
  // Objects that survive scene loads live here.
  Scene& PersistentScene() { return *persistent_; }
  void DontDestroyOnLoad(class GameObject* root);

  // Called by the engine at the start of every frame: advances a pending load.
  void BeginFrame() {
    if (pending_) AdvancePending();
  }
  bool IsLoading() const { return pending_ != nullptr; }

 private:
  void AdvancePending();
  void Switch(int buildIndex);
  struct Entry {
    std::string name;
    Builder builder;
  };
  Engine& engine_;
  std::map<int, Entry> builders_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::shared_ptr<AsyncOperation> pending_;
  bool immediate_ = false;
};

}  // namespace engine
