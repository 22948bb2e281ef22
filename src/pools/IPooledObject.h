#pragma once
// The contract of a pooled object's behaviour that wants to know when it is spawned.

class IPooledObject {
 public:
  virtual ~IPooledObject() = default;
  // Called by the pooler after the object has been activated and placed.
  virtual void OnObjectSpawn() = 0;

 protected:
  IPooledObject() = default;
  IPooledObject(const IPooledObject&) = default;
  IPooledObject& operator=(const IPooledObject&) = default;
};
