#pragma once
// What a class record declares: the class's name, its library and its members' names and types.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "nrbf/NrbfFormat.h"

struct NrbfMemberInfo {
  std::string name;
  NrbfBinaryType type = NrbfBinaryType::OBJECT;
  NrbfPrimitive primitive = NrbfPrimitive::NONE;  // PRIMITIVE and PRIMITIVE_ARRAY members
};

struct NrbfClassInfo {
  std::string name;  // without the library, e.g. "GameInfo" or "System.Collections.Generic.List`1[[...]]"
  std::int32_t libraryId = 0;  // 0 for the core library's classes
  std::vector<NrbfMemberInfo> members;

  // The member's position, or -1.
  int MemberIndex(std::string_view memberName) const {
    for (std::size_t i = 0; i < members.size(); ++i) {
      if (members[i].name == memberName) return static_cast<int>(i);
    }
    return -1;
  }
};
