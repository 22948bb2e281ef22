#pragma once
// The pieces of a level that room fixtures stand their subjects in, made by the game's own builders
// wherever the game has one: the record's manager, the level manager, the main camera and the ground
// as every level has them, the world canvas, the sound manager; and pools whose plain objects write
// down each spawn, for tests that ask what was spawned where.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "TestWorld.h"
#include "content/level/LevelGround.h"
#include "content/sounds/GameSounds.h"
#include "content/templates/ShotPoolers.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "level/LevelManager.h"
#include "pools/IPooledObject.h"
#include "pools/Pool.h"
#include "services/SoundManager.h"
#include "state/GameInfo.h"
#include "state/GameInfoManager.h"
#include "state/SaveLoadSystem.h"

namespace levelkit {

// One effect, text or drop taken from a pool.
struct Spawn {
  std::string tag;
  std::string text;  // floating texts only
  engine::Vector3 position;
  engine::Transform* parent;
  float scaleX;  // its facing in the world
};

// Writes down its object's spawns.
class SpawnRecorder final : public engine::Behaviour, public IPooledObject {
 public:
  SpawnRecorder(std::vector<Spawn>& log, std::string tag) : log_(log), tag_(std::move(tag)) {}
  void OnObjectSpawn() override {
    std::string text;
    if (transform->ChildCount() > 0) {
      if (auto* label = transform->GetChild(0)->gameObject->GetComponent<engine::Text>()) text = label->text;
    }
    log_.push_back({tag_, text, transform->Position(), transform->Parent(), transform->LossyScale().x});
    // Back to its natural facing, as the real effects do when they end.
    engine::Vector3 scale = transform->LocalScale();
    scale.x = 1.f;
    transform->SetLocalScale(scale);
  }

 private:
  std::vector<Spawn>& log_;
  std::string tag_;
};

// Pools of size objects per tag, each a plain object with a text child "Label" that writes its spawns
// into log; dress adds what a test needs the object to do beyond that.
using Dress = std::function<void(engine::GameObject&, const std::string& tag)>;
inline std::vector<Pool> RecordingPools(std::vector<Spawn>& log, std::initializer_list<const char*> tags,
                                        int size, const Dress& dress = nullptr) {
  std::vector<Pool> pools;
  for (const char* t : tags) {
    std::string tag = t;
    pools.push_back({tag,
                     [&log, tag, dress](engine::Scene& s) {
                       engine::GameObject* o = s.CreateObject(tag);
                       s.CreateObject("Label", o->transform)->AddComponent<engine::Text>("");
                       o->AddComponent<SpawnRecorder>(log, tag);
                       if (dress) dress(*o, tag);
                       return o;
                     },
                     size});
  }
  return pools;
}

// The spawns of a tag, in order.
inline std::vector<Spawn> SpawnsOf(const std::vector<Spawn>& log, std::string_view tag) {
  std::vector<Spawn> out;
  for (const Spawn& s : log) {
    if (s.tag == tag) out.push_back(s);
  }
  return out;
}

// The record as the player kept it, in the world's data directory, for the next scene to load.
inline void SaveRecord(TestWorld& world, const GameInfo& record) {
  SaveLoadSystem(world.DataDir(), world.Engine().log).SaveGame(record);
}

// The managers every level has: the record's, and the level's at a map level and difficulty.
inline LevelManager* AddLevelManagers(engine::Scene& s, int mapLevel, float difficulty = 1.f) {
  s.CreateObject("GameInfoManager")->AddComponent<GameInfoManager>();
  auto* level = s.CreateObject("LevelManager")->AddComponent<LevelManager>();
  level->level = mapLevel;
  level->levelDifficulty = difficulty;
  return level;
}

// The level's main camera and ground.
inline void AddGround(engine::Scene& s) {
  content::BuildLevelCamera(s);
  content::BuildLevelGround(s);
}

inline void AddWorldCanvas(engine::Scene& s) { content::BuildWorldCanvas(s); }
// The level's sound manager with no clip: a test gives clips to the sounds it wants to count.
inline SoundManager* AddQuietSounds(engine::Scene& s) {
  SoundManager* sounds = content::AddSoundManager(s);
  sounds->AssignClips(engine::AudioLibrary{});
  return sounds;
}

}  // namespace levelkit
