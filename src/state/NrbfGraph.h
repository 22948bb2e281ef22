#pragma once
// The objects of a read stream, found by id, with the root the stream's header names.

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "state/MemoryBudget.h"
#include "state/NrbfClassInfo.h"
#include "state/NrbfObject.h"

class NrbfGraph {
 public:
  explicit NrbfGraph(std::size_t budgetBytes) : budget(budgetBytes) {}

  std::int32_t rootId = 0;
  std::vector<NrbfClassInfo> classes;
  std::vector<NrbfObject> objects;
  std::unordered_map<std::int32_t, std::uint32_t> objectIndex;  // id -> position in objects
  // What is left for whoever turns the graph into a record.
  MemoryBudget budget;

  const NrbfObject* Find(std::int32_t id) const {
    const auto it = objectIndex.find(id);
    return it == objectIndex.end() ? nullptr : &objects[it->second];
  }
  const NrbfObject* Root() const { return Find(rootId); }
  // The object a value refers to, or nullptr for null and primitive values.
  const NrbfObject* Target(const NrbfValue& value) const {
    return value.IsReference() ? Find(value.objectId) : nullptr;
  }
  const NrbfClassInfo& ClassOf(const NrbfObject& object) const { return classes[object.classIndex]; }
  // The member of a class object by name, or nullptr.
  const NrbfValue* Member(const NrbfObject& object, std::string_view name) const {
    if (object.kind != NrbfObject::Kind::CLASS) return nullptr;
    const int index = ClassOf(object).MemberIndex(name);
    return index < 0 ? nullptr : &object.values[static_cast<std::size_t>(index)];
  }
};
