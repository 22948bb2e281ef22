#pragma once
// The objects of a read stream, found by id, with the root the stream's header names. Texts stay in the
// stream's bytes, which must outlive the graph.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "state/MemoryBudget.h"
#include "state/NrbfClassInfo.h"
#include "state/NrbfIdTable.h"
#include "state/NrbfObject.h"
#include "state/NrbfValue.h"

class NrbfGraph {
 public:
  NrbfGraph(std::span<const std::uint8_t> streamBytes, std::size_t budgetBytes)
      : bytes(streamBytes), budget(budgetBytes) {}

  std::span<const std::uint8_t> bytes;
  std::int32_t rootId = 0;
  std::vector<NrbfClassInfo> classes;
  std::vector<NrbfObject> objects;
  std::vector<NrbfValue> values;  // every object's values, each object's in one run
  NrbfIdTable objectIndex;        // id -> position in objects
  // What is left for whoever turns the graph into a record.
  MemoryBudget budget;

  // Only objects that were read: id 0 ("no object") and unknown ids find nothing.
  const NrbfObject* Find(std::int32_t id) const {
    const std::uint32_t position = objectIndex.Get(id);
    return position < objects.size() ? &objects[position] : nullptr;
  }
  const NrbfObject* Root() const { return Find(rootId); }
  // The object a value refers to, or nullptr for null and primitive values.
  const NrbfObject* Target(const NrbfValue& value) const {
    return value.IsReference() ? Find(value.objectId) : nullptr;
  }
  const NrbfClassInfo& ClassOf(const NrbfObject& object) const { return classes[object.classIndex]; }
  std::span<const NrbfValue> Values(const NrbfObject& object) const {
    return std::span(values).subspan(object.firstValue, object.valueCount);
  }
  std::string_view Text(const NrbfObject& object) const {
    return {reinterpret_cast<const char*>(bytes.data()) + object.textOffset, object.textLength};
  }
  // The member of a class object by name, looked for first at the position it usually has; or nullptr.
  const NrbfValue* Member(const NrbfObject& object, std::string_view name, std::size_t usual = 0) const {
    if (object.kind != NrbfObject::Kind::CLASS) return nullptr;
    const NrbfClassInfo& info = ClassOf(object);
    std::size_t index = usual;
    if (index >= info.members.size() || info.members[index].name != name) {
      const int found = info.MemberIndex(name);
      if (found < 0) return nullptr;
      index = static_cast<std::size_t>(found);
    }
    return &values[object.firstValue + index];
  }
};
