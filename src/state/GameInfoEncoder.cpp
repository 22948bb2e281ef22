/*
 * Turns a GameInfo into the bytes of an MS-NRBF stream. Encode builds one Encoder per call; its
 * Run writes the header, the library record and the root, then works through a queue of objects
 * that were referred to but not yet written, and each of those may queue more. The id counter, the
 * table of texts and the metadata ids are shared by these steps, so the order of calls decides the
 * bytes. The queue holds untyped pointers into the record, which must stay alive and unchanged
 * until Run returns.
 */
#include "state/GameInfoEncoder.h"

#include <string>
#include <unordered_map>

#include "state/NrbfWriter.h"

namespace {

using Member = NrbfWriter::Member;

// The root and the library take the first two ids, so nextId_ starts at 3.
constexpr std::int32_t ROOT_ID = 1;
constexpr std::int32_t LIBRARY_ID = 2;

// The core library's type names, spelled as .NET spells them inside generic arguments.
struct TypeNames {
  // Gives one argument its own brackets; the callers add the outer pair of the argument list, so a
  // list of Int32 reads List`1[[System.Int32, mscorlib, ...]].
  static std::string Core(std::string_view type) {
    return "[" + std::string(type) +
           ", mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]";
  }
  std::string listOfInt32 = "System.Collections.Generic.List`1[" + Core("System.Int32") + "]";
  std::string nullableDateTime = "System.Nullable`1[" + Core("System.DateTime") + "]";
  std::string dictionaryOfBoolean =
      "System.Collections.Generic.Dictionary`2[" + Core("System.String") + "," + Core("System.Boolean") + "]";
  std::string dictionaryOfInt32 =
      "System.Collections.Generic.Dictionary`2[" + Core("System.String") + "," + Core("System.Int32") + "]";
  std::string stringComparer =
      "System.Collections.Generic.GenericEqualityComparer`1[" + Core("System.String") + "]";
  std::string pairOfBoolean = "System.Collections.Generic.KeyValuePair`2[" + Core("System.String") + "," +
                              Core("System.Boolean") + "]";
  std::string pairOfInt32 =
      "System.Collections.Generic.KeyValuePair`2[" + Core("System.String") + "," + Core("System.Int32") + "]";
  // Built from the pair names above. Member initializers run in declaration order, so these two
  // must stay below them.
  std::string pairsOfBoolean = pairOfBoolean + "[]";
  std::string pairsOfInt32 = pairOfInt32 + "[]";
  // Uses the same library text as the library record, so both name one assembly.
  std::string listOfItem =
      "System.Collections.Generic.List`1[[Item, " + std::string(GameInfoEncoder::LIBRARY_NAME) + "]]";

  // Built on the first call and kept until the program ends, so views of these names stay valid
  // for every Encoder.
  static const TypeNames& Get() {
    static const TypeNames NAMES;
    return NAMES;
  }
};

// The smallest prime at or above count (at least 3), the bucket count .NET reports for a dictionary.
std::int32_t HashSize(std::size_t count) {
  // Without the floor of 3, counts of 0 and 1 would give 1, which the test below lets through as a
  // prime.
  auto candidate = static_cast<std::int32_t>(count < 3 ? 3 : count);
  for (;; ++candidate) {
    bool prime = candidate % 2 != 0;
    // Trial division by odd numbers up to the square root. A count of 9 fails at d = 3, 10 is
    // even, and 11 has no divisor to try beyond 3, so the result is 11.
    for (std::int32_t d = 3; prime && d * d <= candidate; d += 2) prime = candidate % d != 0;
    if (prime) return candidate;
  }
}

// Writes objects breadth first, giving ids in the order BinaryFormatter gives them: reference types get the
// next id when first referred to and are written after the object that refers to them; value types (the
// key-value pairs and the item kind) are written inline with negative ids; equal texts are written once.
class Encoder {
 public:
  explicit Encoder(const GameInfo& gameInfo)
      : gameInfo_(gameInfo), names_(TypeNames::Get()), writer_(ExpectedBytes(gameInfo)) {
    // Two texts for each item, its id and its name, plus room for map keys and gun slots.
    stringIds_.reserve(gameInfo.inventoryItems.size() * 2 + 64);
    // Besides the items at most 18 entries are queued: nine from the root, then two int arrays,
    // one comparer, up to five pair arrays and one item array.
    queue_.reserve(gameInfo.inventoryItems.size() + 32);
  }

  // One Encoder serves one Run, since the ids, the queue and the text table are not reset.
  std::vector<std::uint8_t> Run() {
    writer_.Header(ROOT_ID);
    writer_.Library(LIBRARY_ID, GameInfoEncoder::LIBRARY_NAME);
    WriteRoot();
    // The size is read again on each pass because Write appends. Taking entries from the front
    // writes the queued objects in the order of their ids.
    for (std::size_t i = 0; i < queue_.size(); ++i) {
      // A copy, not a reference: Refer, called inside Write, may grow queue_ and move its storage.
      const Pending pending = queue_[i];
      Write(pending);
    }
    writer_.MessageEnd();
    return writer_.Take();
  }

 private:
  // Selects the record to write and also the type that Write casts the pointer back to, so a job
  // and the pointer passed with it to Refer must match.
  enum class Job : std::uint8_t {
    INT_LIST,
    BOOL_MAP,
    INT_MAP,
    STRING_ARRAY,
    ITEM_LIST,
    INT_ARRAY,
    COMPARER,
    BOOL_PAIRS,
    INT_PAIRS,
    ITEM_ARRAY,
    ITEM
  };
  // data is borrowed from the record, and null for COMPARER, which has nothing to read.
  struct Pending {
    Job job;
    const void* data;
    std::int32_t id;
  };

  // Room for the whole stream: the type names, then a few dozen bytes per entry.
  static std::size_t ExpectedBytes(const GameInfo& g) {
    std::size_t texts = 0;
    for (const Item& item : g.inventoryItems) texts += item.id.size() + item.name.size();
    // Ten items with 20 bytes of text each and 60 level numbers give 8192 + 240 + 480 + 200 =
    // 9112.
    return 8192 + 4 * (g.levelStars.size() + g.receivedRewardLevels.size()) + 48 * g.inventoryItems.size() +
           texts;
  }

  // Call it at the point where the member's value belongs: only the reference is written there,
  // and the object itself follows when Run reaches its entry.
  void Refer(Job job, const void* data) {
    const std::int32_t id = nextId_++;
    queue_.push_back({job, data, id});
    writer_.MemberReference(id);
  }

  // Texts are not queued. The first use writes the text in place under a new id, and a later equal
  // text becomes a reference to that id.
  void Text(std::string_view text) {
    // The counter is stored here but advances only when the text is new, so a repeat uses up no
    // id. The key is a view, so the text's storage must outlast the table.
    const auto [it, added] = stringIds_.try_emplace(text, nextId_);
    if (added) {
      writer_.ObjectString(nextId_++, text);
    } else {
      writer_.MemberReference(it->second);
    }
  }

  // The class record's header, or a ClassWithId when an earlier record of the same class carries the
  // metadata.
  void ClassHeader(std::int32_t id, std::int32_t& metadataId, std::string_view name,
                   std::span<const Member> members, std::int32_t libraryId) {
    // Zero can mark "not written yet" because no record has that id: objects count up from 3 and
    // inline values are negative. The stored id may itself be negative, as it is for pairs.
    if (metadataId == 0) {
      writer_.ClassWithMembersAndTypes(id, name, members, libraryId);
      metadataId = id;
    } else {
      writer_.ClassWithId(id, metadataId);
    }
  }

  Member OptionalDateMember(std::string_view name, const std::optional<DateTime>& date) const {
    // BinaryFormatter names the declared Nullable type for null, the boxed value's type otherwise.
    return {name, NrbfBinaryType::SYSTEM_CLASS, NrbfPrimitive::NONE,
            date ? std::string_view("System.DateTime") : std::string_view(names_.nullableDateTime)};
  }

  // Branches on the same optional as OptionalDateMember, so the declared type and the value
  // written agree. A date carries its own type tag because the member is declared as a class, not
  // as a primitive.
  void OptionalDate(const std::optional<DateTime>& date) {
    if (date) {
      writer_.PrimitiveTyped(NrbfPrimitive::DATE_TIME, date->ToBinary());
    } else {
      writer_.ObjectNull();
    }
  }

  // The member table and the writes after it must keep the same order and types. The header lists
  // the names once, and the values then follow with nothing to say which member each belongs to.
  void WriteRoot() {
    const GameInfo& g = gameInfo_;
    const auto primitive = [](std::string_view name, NrbfPrimitive type) {
      return Member{name, NrbfBinaryType::PRIMITIVE, type};
    };
    const auto systemClass = [](std::string_view name, const std::string& className) {
      return Member{name, NrbfBinaryType::SYSTEM_CLASS, NrbfPrimitive::NONE, className};
    };
    const Member members[] = {
        primitive("isHomeTutorialShowed", NrbfPrimitive::BOOLEAN),
        primitive("isTutorialShowed", NrbfPrimitive::BOOLEAN),
        primitive("mapLevel", NrbfPrimitive::INT32),
        systemClass("levelStars", names_.listOfInt32),
        primitive("musicVolume", NrbfPrimitive::SINGLE),
        primitive("sfxVolume", NrbfPrimitive::SINGLE),
        primitive("aimValue", NrbfPrimitive::SINGLE),
        primitive("firstLoginDate", NrbfPrimitive::DATE_TIME),
        OptionalDateMember("lastReceivedMinerCoinsDate", g.lastReceivedMinerCoinsDate),
        OptionalDateMember("lastReceivedDailyRewardDate", g.lastReceivedDailyRewardDate),
        systemClass("receivedRewardLevels", names_.listOfInt32),
        primitive("level", NrbfPrimitive::INT32),
        primitive("totalCoins", NrbfPrimitive::INT32),
        primitive("totalBrains", NrbfPrimitive::INT32),
        primitive("exp", NrbfPrimitive::SINGLE),
        systemClass("skillUnlocked", names_.dictionaryOfBoolean),
        systemClass("skillLevel", names_.dictionaryOfInt32),
        primitive("skillPoints", NrbfPrimitive::INT32),
        systemClass("abilityUnlocked", names_.dictionaryOfBoolean),
        systemClass("abilityLevel", names_.dictionaryOfInt32),
        primitive("damageLevel", NrbfPrimitive::INT32),
        primitive("mineLevel", NrbfPrimitive::INT32),
        Member{"equippedGuns", NrbfBinaryType::STRING_ARRAY},
        systemClass("inventoryRowsUnlocked", names_.dictionaryOfBoolean),
        systemClass("inventoryItems", names_.listOfItem),
    };
    writer_.ClassWithMembersAndTypes(ROOT_ID, "GameInfo", members, LIBRARY_ID);
    writer_.Boolean(g.isHomeTutorialShowed);
    writer_.Boolean(g.isTutorialShowed);
    writer_.Int32(g.mapLevel);
    // The nine Refer calls in this method take ids 3 to 11 in call order: levelStars gets 3,
    // receivedRewardLevels 4, skillUnlocked 5, and so on to inventoryItems with 11.
    Refer(Job::INT_LIST, &g.levelStars);
    writer_.Single(g.musicVolume);
    writer_.Single(g.sfxVolume);
    writer_.Single(g.aimValue);
    writer_.DateTime(g.firstLoginDate.ToBinary());
    OptionalDate(g.lastReceivedMinerCoinsDate);
    OptionalDate(g.lastReceivedDailyRewardDate);
    Refer(Job::INT_LIST, &g.receivedRewardLevels);
    writer_.Int32(g.level);
    writer_.Int32(g.totalCoins);
    writer_.Int32(g.totalBrains);
    writer_.Single(g.exp);
    Refer(Job::BOOL_MAP, &g.skillUnlocked);
    Refer(Job::INT_MAP, &g.skillLevel);
    writer_.Int32(g.skillPoints);
    Refer(Job::BOOL_MAP, &g.abilityUnlocked);
    Refer(Job::INT_MAP, &g.abilityLevel);
    writer_.Int32(g.damageLevel);
    writer_.Int32(g.mineLevel);
    Refer(Job::STRING_ARRAY, &g.equippedGuns);
    Refer(Job::BOOL_MAP, &g.inventoryRowsUnlocked);
    Refer(Job::ITEM_LIST, &g.inventoryItems);
  }

  // Writes one queued object under the id that its reference already carries.
  void Write(const Pending& pending) {
    switch (pending.job) {
      case Job::INT_LIST: {
        const auto& list = *static_cast<const std::vector<std::int32_t>*>(pending.data);
        const Member members[] = {{"_items", NrbfBinaryType::PRIMITIVE_ARRAY, NrbfPrimitive::INT32},
                                  {"_size", NrbfBinaryType::PRIMITIVE, NrbfPrimitive::INT32},
                                  {"_version", NrbfBinaryType::PRIMITIVE, NrbfPrimitive::INT32}};
        ClassHeader(pending.id, intListMetadata_, names_.listOfInt32, members, 0);
        // A .NET list is an object that holds a separate array, so the same vector is queued a
        // second time, now as the array.
        Refer(Job::INT_ARRAY, &list);
        writer_.Int32(static_cast<std::int32_t>(list.size()));
        // _version gets the count too, the value a new .NET list has after that many calls of Add.
        writer_.Int32(static_cast<std::int32_t>(list.size()));
        break;
      }
      case Job::BOOL_MAP: {
        const auto& map = *static_cast<const OrderedMap<bool>*>(pending.data);
        // Empty and filled maps share a class name but have three and four members, so each shape
        // keeps its own metadata id. With a shared one, a ClassWithId record would announce the
        // wrong members.
        Dictionary(pending.id, map.size(), names_.dictionaryOfBoolean, names_.pairsOfBoolean,
                   map.empty() ? emptyBoolMapMetadata_ : boolMapMetadata_);
        // Must come straight after Dictionary, because this reference is the value of the fourth
        // member in the header just written.
        if (!map.empty()) Refer(Job::BOOL_PAIRS, &map);
        break;
      }
      case Job::INT_MAP: {
        const auto& map = *static_cast<const OrderedMap<std::int32_t>*>(pending.data);
        Dictionary(pending.id, map.size(), names_.dictionaryOfInt32, names_.pairsOfInt32,
                   map.empty() ? emptyIntMapMetadata_ : intMapMetadata_);
        if (!map.empty()) Refer(Job::INT_PAIRS, &map);
        break;
      }
      case Job::STRING_ARRAY: {
        const auto& slots = *static_cast<const std::array<std::string, 2>*>(pending.data);
        writer_.ArraySingleString(pending.id, static_cast<std::int32_t>(slots.size()));
        // These are the first texts in the stream, as pairs and items stand later in the queue. An
        // item whose id a slot names therefore writes only a reference to it.
        for (const std::string& slot : slots) Text(slot);
        break;
      }
      case Job::ITEM_LIST: {
        const auto& items = *static_cast<const std::vector<Item>*>(pending.data);
        const Member members[] = {
            {"_items", NrbfBinaryType::CLASS, NrbfPrimitive::NONE, "Item[]", LIBRARY_ID},
            {"_size", NrbfBinaryType::PRIMITIVE, NrbfPrimitive::INT32},
            {"_version", NrbfBinaryType::PRIMITIVE, NrbfPrimitive::INT32}};
        ClassHeader(pending.id, itemListMetadata_, names_.listOfItem, members, 0);
        // Queues the same vector again as the backing array, whose length equals _size, with no
        // spare capacity.
        Refer(Job::ITEM_ARRAY, &items);
        writer_.Int32(static_cast<std::int32_t>(items.size()));
        writer_.Int32(static_cast<std::int32_t>(items.size()));
        break;
      }
      case Job::INT_ARRAY:
        writer_.ArraySinglePrimitive(pending.id,
                                     *static_cast<const std::vector<std::int32_t>*>(pending.data));
        break;
      case Job::COMPARER:
        // Needs no metadata id, since Dictionary queues the comparer only once. The class has no
        // members, so nothing follows the header.
        writer_.ClassWithMembersAndTypes(pending.id, names_.stringComparer, {}, 0);
        break;
      case Job::BOOL_PAIRS: {
        const auto& map = *static_cast<const OrderedMap<bool>*>(pending.data);
        writer_.BinaryArray(pending.id, static_cast<std::int32_t>(map.size()), NrbfBinaryType::SYSTEM_CLASS,
                            names_.pairOfBoolean, 0);
        for (const auto& [key, value] : map) {
          // Pair leaves the record open after the key, so the value must be the next thing
          // written.
          Pair(names_.pairOfBoolean, NrbfPrimitive::BOOLEAN, boolPairMetadata_, key);
          writer_.Boolean(value);
        }
        break;
      }
      case Job::INT_PAIRS: {
        const auto& map = *static_cast<const OrderedMap<std::int32_t>*>(pending.data);
        writer_.BinaryArray(pending.id, static_cast<std::int32_t>(map.size()), NrbfBinaryType::SYSTEM_CLASS,
                            names_.pairOfInt32, 0);
        for (const auto& [key, value] : map) {
          Pair(names_.pairOfInt32, NrbfPrimitive::INT32, intPairMetadata_, key);
          writer_.Int32(value);
        }
        break;
      }
      case Job::ITEM_ARRAY: {
        const auto& items = *static_cast<const std::vector<Item>*>(pending.data);
        writer_.BinaryArray(pending.id, static_cast<std::int32_t>(items.size()), NrbfBinaryType::CLASS,
                            "Item", LIBRARY_ID);
        // The array holds only references, and the items follow later. Nothing else takes an id in
        // this loop, so the items get consecutive ids.
        for (const Item& item : items) Refer(Job::ITEM, &item);
        break;
      }
      case Job::ITEM:
        WriteItem(pending.id, *static_cast<const Item*>(pending.data));
        break;
    }
  }

  // A dictionary as .NET's own serialization of it; one never filled has no KeyValuePairs member.
  void Dictionary(std::int32_t id, std::size_t count, const std::string& className,
                  const std::string& pairsName, std::int32_t& metadataId) {
    const Member members[] = {
        {"Version", NrbfBinaryType::PRIMITIVE, NrbfPrimitive::INT32},
        {"Comparer", NrbfBinaryType::SYSTEM_CLASS, NrbfPrimitive::NONE, names_.stringComparer},
        {"HashSize", NrbfBinaryType::PRIMITIVE, NrbfPrimitive::INT32},
        {"KeyValuePairs", NrbfBinaryType::SYSTEM_CLASS, NrbfPrimitive::NONE, pairsName}};
    // An empty map passes only the first three members, so KeyValuePairs must stay last in the
    // table.
    ClassHeader(id, metadataId, className, std::span(members, count == 0 ? 3 : 4), 0);
    writer_.Int32(static_cast<std::int32_t>(count));
    // All dictionaries share one comparer object: the first one queues it, and the others refer
    // back to it.
    if (comparerId_ == 0) {
      // Noted before the call because Refer takes this same number and moves the counter on.
      comparerId_ = nextId_;
      Refer(Job::COMPARER, nullptr);
    } else {
      writer_.MemberReference(comparerId_);
    }
    // An empty map reports 0 buckets; one entry gives 3 and four entries give 5.
    writer_.Int32(count == 0 ? 0 : HashSize(count));
  }

  void Pair(const std::string& className, NrbfPrimitive valueType, std::int32_t& metadataId,
            std::string_view key) {
    const Member members[] = {{"key", NrbfBinaryType::STRING},
                              {"value", NrbfBinaryType::PRIMITIVE, valueType}};
    // Inline values draw from the same counter with the sign turned: at 40 the pair gets -40 and
    // the next object or text 41. The first pair's negative id then serves the later pairs as
    // metadata id.
    ClassHeader(-(nextId_++), metadataId, className, members, 0);
    Text(key);
  }

  void WriteItem(std::int32_t id, const Item& item) {
    const Member members[] = {{"id", NrbfBinaryType::STRING},
                              {"type", NrbfBinaryType::CLASS, NrbfPrimitive::NONE, "ITEM_TYPE", LIBRARY_ID},
                              {"name", NrbfBinaryType::STRING},
                              {"level", NrbfBinaryType::PRIMITIVE, NrbfPrimitive::INT32},
                              {"requiredSpace", NrbfBinaryType::PRIMITIVE, NrbfPrimitive::INT32},
                              {"isEquipped", NrbfBinaryType::PRIMITIVE, NrbfPrimitive::BOOLEAN}};
    ClassHeader(id, itemMetadata_, "Item", members, LIBRARY_ID);
    Text(item.id);
    const Member enumMembers[] = {{"value__", NrbfBinaryType::PRIMITIVE, NrbfPrimitive::INT32}};
    // The kind is an inline value that sits between the two texts and takes a number each time.
    // With the counter at 50 and both texts new, id gets 50, the kind -51 and name 52.
    ClassHeader(-(nextId_++), itemTypeMetadata_, "ITEM_TYPE", enumMembers, LIBRARY_ID);
    // Written as the plain number, so a kind outside the enumerators is kept as it is.
    writer_.Int32(static_cast<std::int32_t>(item.type));
    Text(item.name);
    writer_.Int32(item.level);
    writer_.Int32(item.requiredSpace);
    writer_.Boolean(item.isEquipped);
  }

  // Held by reference, so the record must outlive the Encoder.
  const GameInfo& gameInfo_;
  const TypeNames& names_;
  NrbfWriter writer_;
  // Entries are only appended, never removed; Run walks them by index.
  std::vector<Pending> queue_;
  std::unordered_map<std::string_view, std::int32_t> stringIds_;
  // One counter for objects, texts and inline values, so no number is used twice, whatever its
  // sign.
  std::int32_t nextId_ = LIBRARY_ID + 1;
  // 0 until the first dictionary is written.
  std::int32_t comparerId_ = 0;
  // Ids of the records that carry each class's metadata; 0 until the first is written.
  std::int32_t intListMetadata_ = 0;
  std::int32_t itemListMetadata_ = 0;
  std::int32_t boolMapMetadata_ = 0;
  std::int32_t intMapMetadata_ = 0;
  std::int32_t emptyBoolMapMetadata_ = 0;
  std::int32_t emptyIntMapMetadata_ = 0;
  std::int32_t boolPairMetadata_ = 0;
  std::int32_t intPairMetadata_ = 0;
  std::int32_t itemMetadata_ = 0;
  std::int32_t itemTypeMetadata_ = 0;
};

}  // namespace

std::vector<std::uint8_t> GameInfoEncoder::Encode(const GameInfo& gameInfo) {
  // Construction and Run stay in one expression: a temporary record from AsWritten lives only
  // until its end, and the Encoder keeps no copy.
  if (gameInfo.HasKeptItems()) return Encoder(gameInfo.AsWritten()).Run();
  return Encoder(gameInfo).Run();
}
