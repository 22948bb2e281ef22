/*
 * Turns the bytes of a saved record into a GameInfo. Decode has NrbfReader build a graph of
 * objects, checks that the root is of class GameInfo and gives both to a Walker, which reads the
 * members listed in GAME_INFO_MEMBERS one after another. References are followed through Target,
 * which checks the kind and, where one is expected, the class. A mismatch throws NrbfError, so no
 * half-filled record is returned, while a root of another class gives nullopt.
 */
#include "state/GameInfoDecoder.h"

#include <string_view>
#include <unordered_set>
#include <variant>

#include "state/GameInfoMembers.h"

namespace {

// .NET follows these prefixes with the type arguments and their assembly names, so only the start
// is compared. The element types are therefore checked value by value.
constexpr std::string_view LIST_CLASS = "System.Collections.Generic.List`1[[";
constexpr std::string_view DICTIONARY_CLASS = "System.Collections.Generic.Dictionary`2[[";
constexpr std::string_view PAIR_CLASS = "System.Collections.Generic.KeyValuePair`2[[";
// 1024 entries pass and 1025 fail; the largest map of the default record has 10.
constexpr std::size_t MAX_MAP_ENTRIES = 1024;

// Walks the graph along the record's known shape; the walk's depth is fixed, so cycles cannot trap it.
class Walker {
 public:
  // Keeps a reference, so the graph must outlive the walker.
  explicit Walker(NrbfGraph& graph) : graph_(graph) {}

  GameInfo Record(const NrbfObject& root) {
    GameInfo g;
    // usual: where the member stands in the records the game and .NET write.
    for (std::size_t usual = 0; usual < GAME_INFO_MEMBERS.size(); ++usual) {
      const GameInfoMember& member = GAME_INFO_MEMBERS[usual];
      // member.field holds a pointer to a member of GameInfo, and its type selects the Read
      // overload. A field of a new type needs an overload of its own before this compiles.
      std::visit([&](auto field) { Read(root, member.name, usual, g.*field); }, member.field);
    }
    return g;
  }

 private:
  // One member of the record, read by the type of its field.
  void Read(const NrbfObject& root, std::string_view name, std::size_t usual, bool& out) const {
    out = Boolean(root, name, usual);
  }
  void Read(const NrbfObject& root, std::string_view name, std::size_t usual, std::int32_t& out) const {
    out = Int32(root, name, usual);
  }
  void Read(const NrbfObject& root, std::string_view name, std::size_t usual, float& out) const {
    out = Single(root, name, usual);
  }
  void Read(const NrbfObject& root, std::string_view name, std::size_t usual, DateTime& out) const {
    out = Date(Member(root, name, usual), name);
  }
  void Read(const NrbfObject& root, std::string_view name, std::size_t usual,
            std::optional<DateTime>& out) const {
    out = OptionalDate(root, name, usual);
  }
  void Read(const NrbfObject& root, std::string_view name, std::size_t usual,
            std::vector<std::int32_t>& out) {
    out = IntList(root, name, usual);
  }
  void Read(const NrbfObject& root, std::string_view name, std::size_t usual, OrderedMap<bool>& out) {
    out = Map<bool>(root, name, usual, NrbfPrimitive::BOOLEAN);
  }
  void Read(const NrbfObject& root, std::string_view name, std::size_t usual, OrderedMap<std::int32_t>& out) {
    out = Map<std::int32_t>(root, name, usual, NrbfPrimitive::INT32);
  }
  void Read(const NrbfObject& root, std::string_view name, std::size_t usual,
            std::array<std::string, 2>& out) {
    out = Guns(root, name, usual);
  }
  void Read(const NrbfObject& root, std::string_view name, std::size_t usual, std::vector<Item>& out) {
    out = Items(root, name, usual);
  }

  // The two parts are joined by a space, as in "isEquipped is not a Boolean". It never returns, so
  // the code after a failed check can rely on the condition.
  [[noreturn]] static void Fail(std::string_view where, std::string_view what) {
    throw NrbfError(std::string(where) + " " + std::string(what));
  }

  // usual: where the member stands in the records the game and .NET write.
  const NrbfValue& Member(const NrbfObject& object, std::string_view name, std::size_t usual) const {
    // A missing member is an error here. Map asks the graph directly for its pairs, because there
    // a missing member is allowed.
    const NrbfValue* value = graph_.Member(object, name, usual);
    if (value == nullptr) Fail(graph_.ClassOf(object).name, "has no member " + std::string(name));
    return *value;
  }

  // Nothing is converted: an Int32 where a Single is expected fails. typeName brings its own
  // article for the message.
  const NrbfValue& Primitive(const NrbfObject& object, std::string_view name, std::size_t usual,
                             NrbfPrimitive type, std::string_view typeName) const {
    const NrbfValue& value = Member(object, name, usual);
    if (!value.Is(type)) Fail(name, "is not " + std::string(typeName));
    return value;
  }

  bool Boolean(const NrbfObject& object, std::string_view name, std::size_t usual) const {
    return Primitive(object, name, usual, NrbfPrimitive::BOOLEAN, "a Boolean").AsBoolean();
  }
  std::int32_t Int32(const NrbfObject& object, std::string_view name, std::size_t usual) const {
    return Primitive(object, name, usual, NrbfPrimitive::INT32, "an Int32").AsInt32();
  }
  float Single(const NrbfObject& object, std::string_view name, std::size_t usual) const {
    return Primitive(object, name, usual, NrbfPrimitive::SINGLE, "a Single").AsSingle();
  }

  static DateTime Date(const NrbfValue& value, std::string_view where) {
    if (!value.Is(NrbfPrimitive::DATE_TIME)) Fail(where, "is not a DateTime");
    // FromBinary accepts any 62-bit number, up to 4611686018427387903, while MAX_TICKS is
    // 3155378975999999999, hence the check that follows.
    const DateTime date = DateTime::FromBinary(value.bits);
    if (date.ticks > DateTime::MAX_TICKS) Fail(where, "is past the year 9999");
    return date;
  }

  std::optional<DateTime> OptionalDate(const NrbfObject& object, std::string_view name,
                                       std::size_t usual) const {
    const NrbfValue& value = Member(object, name, usual);
    // Only a null value means no date; a record that lacks the member altogether still fails in
    // Member.
    if (value.IsNull()) return std::nullopt;
    return Date(value, name);
  }

  // The object a member refers to; a class object must be of a class whose name starts with classPrefix.
  const NrbfObject& Target(const NrbfValue& value, std::string_view where, NrbfObject::Kind kind,
                           std::string_view classPrefix = {}, bool exact = false) const {
    // The graph gives no object both for a null and for a primitive value; the message tells the
    // two apart.
    const NrbfObject* object = graph_.Target(value);
    if (object == nullptr) Fail(where, value.IsNull() ? "is null" : "is a primitive value, not an object");
    if (object->kind != kind) Fail(where, "refers to an object of the wrong kind");
    if (kind == NrbfObject::Kind::CLASS && !classPrefix.empty()) {
      // Each class record's name is compared once per expected class; the walker's expected names are
      // constants.
      if (checkedAs_.size() < graph_.classes.size()) {
        // The table is made on first use, one entry per class record, and its memory is charged
        // before it is allocated.
        graph_.budget.Charge(graph_.classes.size() - checkedAs_.size(), sizeof(const char*));
        checkedAs_.resize(graph_.classes.size(), nullptr);
      }
      const char*& checked = checkedAs_[object->classIndex];
      // Compares addresses, not texts, so classPrefix must point to a constant that lives as long
      // as the walker. Equal texts at two addresses only cost another comparison. The entry does
      // not record the exact flag, so one expected name must always be used with the same flag.
      if (checked != classPrefix.data()) {
        const std::string& name = graph_.ClassOf(*object).name;
        // A prefix test for "Item" would also accept a class named "ItemBox"; exact rules that
        // out.
        if (exact ? name != classPrefix : !name.starts_with(classPrefix)) {
          Fail(where, "is a " + name + ", not a " + std::string(classPrefix));
        }
        checked = classPrefix.data();
      }
    }
    return *object;
  }

  // Returns a copy that no longer depends on the graph. A text that many items refer to is copied,
  // and charged, once for each of them.
  std::string Text(const NrbfValue& value, std::string_view where) {
    if (value.IsNull()) return {};  // the game keeps no null texts
    const std::string_view text = graph_.Text(Target(value, where, NrbfObject::Kind::STRING));
    // The extra 1 makes an empty text cost something too.
    graph_.budget.Charge(text.size() + 1);
    return std::string(text);
  }

  // A generic List's live elements: _items up to _size.
  std::span<const NrbfValue> ListElements(const NrbfObject& object, std::string_view name,
                                          std::size_t usual) const {
    // The returned elements point into the graph and are not copied.
    const NrbfObject& list = Target(Member(object, name, usual), name, NrbfObject::Kind::CLASS, LIST_CLASS);
    const std::int32_t size = Int32(list, "_size", 1);
    const NrbfValue& itemsValue = Member(list, "_items", 0);
    // A list without an array is accepted only when it also claims no elements.
    if (itemsValue.IsNull() && size == 0) return {};
    const std::span<const NrbfValue> items = graph_.Values(Target(itemsValue, name, NrbfObject::Kind::ARRAY));
    // The array is the list's capacity and may be longer than its content: a size of 3 with 4
    // slots gives the first 3, a size of 5 with 4 slots fails. The negative case is tested before
    // the cast to an unsigned type.
    if (size < 0 || static_cast<std::size_t>(size) > items.size()) {
      Fail(name, "has a size of " + std::to_string(size) + " for " + std::to_string(items.size()) + " slots");
    }
    return items.first(static_cast<std::size_t>(size));
  }

  std::vector<std::int32_t> IntList(const NrbfObject& object, std::string_view name, std::size_t usual) {
    const std::span<const NrbfValue> elements = ListElements(object, name, usual);
    // Charged before the memory is reserved, so the cost is counted ahead of the allocation.
    graph_.budget.Charge(elements.size(), sizeof(std::int32_t));
    std::vector<std::int32_t> list;
    list.reserve(elements.size());
    for (const NrbfValue& element : elements) {
      if (!element.Is(NrbfPrimitive::INT32)) Fail(name, "holds something other than Int32 values");
      list.push_back(element.AsInt32());
    }
    return list;
  }

  // A generic Dictionary keyed by texts: its KeyValuePairs, absent or null when it was never filled.
  template <typename V>
  OrderedMap<V> Map(const NrbfObject& object, std::string_view name, std::size_t usual,
                    NrbfPrimitive valueType) {
    // valueType must agree with V: BOOLEAN for bool, INT32 for std::int32_t. The callers in Read
    // keep the two in step.
    const NrbfObject& dictionary =
        Target(Member(object, name, usual), name, NrbfObject::Kind::CLASS, DICTIONARY_CLASS);
    OrderedMap<V> map;
    const NrbfValue* pairsValue = graph_.Member(dictionary, "KeyValuePairs", 3);
    if (pairsValue == nullptr || pairsValue->IsNull()) return map;
    const std::span<const NrbfValue> pairs =
        graph_.Values(Target(*pairsValue, name, NrbfObject::Kind::ARRAY));
    // Stands before the charge and the reserve, so an oversized map allocates nothing here.
    if (pairs.size() > MAX_MAP_ENTRIES) Fail(name, "has more keys than any map of the game");
    graph_.budget.Charge(pairs.size(), sizeof(typename OrderedMap<V>::Entry));
    map.reserve(pairs.size());
    for (const NrbfValue& pairValue : pairs) {
      const NrbfObject& pair = Target(pairValue, name, NrbfObject::Kind::CLASS, PAIR_CLASS);
      const NrbfValue& key = Member(pair, "key", 0);
      if (key.IsNull()) Fail(name, "has a null key");
      const NrbfValue& value = Member(pair, "value", 1);
      if (!value.Is(valueType)) Fail(name, "has a value of the wrong type");
      std::string keyText = Text(key, name);
      // Both branches compile for either V; the check above ensures that the accessor chosen
      // matches the stored type.
      const V mapped = valueType == NrbfPrimitive::BOOLEAN ? static_cast<V>(value.AsBoolean())
                                                           : static_cast<V>(value.AsInt32());
      // Add reports a key that is already there, and a repeated key makes the whole record fail
      // instead of one value silently winning.
      if (!map.Add(keyText, mapped)) Fail(name, "has the key \"" + keyText + "\" twice");
    }
    return map;
  }

  std::array<std::string, 2> Guns(const NrbfObject& object, std::string_view name, std::size_t usual) {
    // The gun slots are a plain array, not a generic List, so every slot counts and there is no
    // separate size.
    const std::span<const NrbfValue> slots =
        graph_.Values(Target(Member(object, name, usual), name, NrbfObject::Kind::ARRAY));
    // Guards the two index accesses below. A null slot is fine: Text turns it into the empty text
    // that marks an empty slot.
    if (slots.size() != 2) Fail(name, "has " + std::to_string(slots.size()) + " slots, not 2");
    return {Text(slots[0], name), Text(slots[1], name)};
  }

  std::vector<Item> Items(const NrbfObject& object, std::string_view name, std::size_t usual) {
    const std::span<const NrbfValue> elements = ListElements(object, name, usual);
    graph_.budget.Charge(elements.size(), sizeof(Item));
    std::vector<Item> items;
    items.reserve(elements.size());
    for (const NrbfValue& element : elements) {
      // A null element fails here, so each element read becomes exactly one item.
      const NrbfObject& item = Target(element, name, NrbfObject::Kind::CLASS, "Item", true);
      if (LayoutOf(item) == Layout::ITEM) {
        // The members stand where the game and .NET put them: no need to look them up by name.
        const std::span<const NrbfValue> values = graph_.Values(item);
        // Reads by position. Indexes 0 to 5 rely on LayoutOf having found the six members of Item
        // at the front of the class.
        const auto int32 = [&](std::size_t i, std::string_view member) {
          if (!values[i].Is(NrbfPrimitive::INT32)) Fail(member, "is not an Int32");
          return values[i].AsInt32();
        };
        if (!values[5].Is(NrbfPrimitive::BOOLEAN)) Fail("isEquipped", "is not a Boolean");
        items.emplace_back(Text(values[0], "an item's id"), Kind(values[1]),
                           Text(values[2], "an item's name"), int32(3, "level"), int32(4, "requiredSpace"),
                           values[5].AsBoolean());
      } else {
        // Reached when the members are in another order or some are missing. Each is found through
        // Member, so a different order gives the same item and a missing member fails with its
        // name.
        items.emplace_back(Text(Member(item, "id", 0), "an item's id"), Kind(Member(item, "type", 1)),
                           Text(Member(item, "name", 2), "an item's name"), Int32(item, "level", 3),
                           Int32(item, "requiredSpace", 4), Boolean(item, "isEquipped", 5));
      }
    }
    return items;
  }

  // The item kind: the enumeration's boxed record with its value__, or a bare Int32.
  ITEM_TYPE Kind(const NrbfValue& value) {
    // Both forms end in the same cast, which takes the number over as it stands without comparing
    // it with the enumeration's values.
    if (value.Is(NrbfPrimitive::INT32)) return static_cast<ITEM_TYPE>(value.AsInt32());
    const NrbfObject& kind = Target(value, "an item's type", NrbfObject::Kind::CLASS, "ITEM_TYPE", true);
    return static_cast<ITEM_TYPE>(Int32(kind, "value__", 0));
  }

  // Whether a class's members are those of Item in Item's order; checked once per class record.
  enum class Layout : std::uint8_t { UNCHECKED, ITEM, OTHER };
  // Comparing six names for every item would repeat the same work, since items of one class record
  // share its member list. The answer is kept by class index, so a second item of that record
  // costs one table lookup.
  Layout LayoutOf(const NrbfObject& object) {
    if (layouts_.size() < graph_.classes.size()) {
      graph_.budget.Charge(graph_.classes.size() - layouts_.size());
      layouts_.resize(graph_.classes.size(), Layout::UNCHECKED);
    }
    // Taken after the resize, which may move the elements and would leave an earlier reference
    // dangling.
    Layout& layout = layouts_[object.classIndex];
    if (layout == Layout::UNCHECKED) {
      static constexpr std::string_view ITEM_MEMBERS[] = {"id",    "type",          "name",
                                                          "level", "requiredSpace", "isEquipped"};
      const std::vector<NrbfMemberInfo>& members = graph_.ClassOf(object).members;
      // Extra members after the first six do not matter, because only positions 0 to 5 are read. A
      // class with five members is OTHER and goes through the lookup by name.
      bool matches = members.size() >= std::size(ITEM_MEMBERS);
      for (std::size_t i = 0; matches && i < std::size(ITEM_MEMBERS); ++i)
        matches = members[i].name == ITEM_MEMBERS[i];
      layout = matches ? Layout::ITEM : Layout::OTHER;
    }
    return layout;
  }

  // Not const, because reading also charges the graph's budget.
  NrbfGraph& graph_;
  std::vector<Layout> layouts_;                 // by class index
  // Mutable so that Target can stay const while it remembers a match.
  mutable std::vector<const char*> checkedAs_;  // by class index: the expected name it last matched
};

}  // namespace

std::optional<GameInfo> GameInfoDecoder::Decode(std::span<const std::uint8_t> bytes, std::string* rootClass,
                                                const NrbfLimits& limits) {
  // The graph lives only for this call; the record returned holds its own copies of texts and
  // lists.
  NrbfGraph graph = NrbfReader(bytes, limits).Read();
  const NrbfObject& root = *graph.Root();
  // The kind is tested first, so the class is looked up only for a class object.
  if (root.kind != NrbfObject::Kind::CLASS || graph.ClassOf(root).name != "GameInfo") {
    // Callers may pass null when they do not need the name. The text is set only together with a
    // nullopt result and is left untouched on success.
    if (rootClass != nullptr) {
      *rootClass = root.kind == NrbfObject::Kind::CLASS    ? graph.ClassOf(root).name
                   : root.kind == NrbfObject::Kind::STRING ? "System.String"
                                                           : "an array";
    }
    return std::nullopt;
  }
  // Errors in the members leave as NrbfError, so a caller must handle both the exception and
  // nullopt.
  return Walker(graph).Record(root);
}
