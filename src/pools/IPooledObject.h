#pragma once
// The contract of a pooled object's behaviour that wants to know when it is spawned.

namespace engine {
class GameObject;
}

class IPooledObject {
 public:
  virtual ~IPooledObject() = default;
  // Called by the pooler after the object has been activated and placed.
  virtual void OnObjectSpawn() = 0;
  // Called right after OnObjectSpawn by a spawn that sets the object under another one to keep with
  // (a ground shadow under a thrown grenade); objects that follow nothing ignore it.
  virtual void OnFollowObject(engine::GameObject* followed) { static_cast<void>(followed); }

 protected:
  IPooledObject() = default;
  IPooledObject(const IPooledObject&) = default;
  IPooledObject& operator=(const IPooledObject&) = default;
};
