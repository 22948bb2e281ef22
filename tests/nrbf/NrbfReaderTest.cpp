// Streams of the writer read back as the graph they describe; id 0 ("no object") is refused wherever an
// id stands, and the graph finds only objects it read.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "nrbf/NrbfReader.h"
#include "nrbf/NrbfWriter.h"

namespace {

using Member = NrbfWriter::Member;

// A class "Pair" of library 2 with an Int32 "number" and an Object "next", which refers to a string.
std::vector<std::uint8_t> PairStream(std::int32_t rootId = 1, std::int32_t libraryId = 2,
                                     std::int32_t nextId = 3) {
  static constexpr std::array<Member, 2> MEMBERS = {
      Member{"number", NrbfBinaryType::PRIMITIVE, NrbfPrimitive::INT32},
      Member{"next", NrbfBinaryType::OBJECT},
  };
  NrbfWriter writer;
  writer.Header(rootId);
  writer.Library(libraryId, "Library");
  writer.ClassWithMembersAndTypes(1, "Pair", MEMBERS, libraryId);
  writer.Int32(42);
  writer.MemberReference(nextId);
  writer.ObjectString(3, "text");
  writer.MessageEnd();
  return writer.Take();
}

std::string ReadError(const std::vector<std::uint8_t>& bytes) {
  try {
    NrbfReader(bytes).Read();
  } catch (const NrbfError& error) {
    return error.what();
  }
  return {};
}

}  // namespace

TEST(NrbfReaderTest, AWrittenStreamReadsAsItsGraph) {
  const std::vector<std::uint8_t> bytes = PairStream();
  const NrbfGraph graph = NrbfReader(bytes).Read();
  const NrbfObject* root = graph.Root();
  ASSERT_NE(root, nullptr);
  ASSERT_EQ(root->kind, NrbfObject::Kind::CLASS);
  EXPECT_EQ(graph.ClassOf(*root).name, "Pair");
  EXPECT_EQ(graph.ClassOf(*root).libraryId, 2);
  EXPECT_EQ(graph.Member(*root, "number")->AsInt32(), 42);
  const NrbfObject* next = graph.Target(*graph.Member(*root, "next"));
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(graph.Text(*next), "text");
}

TEST(NrbfReaderTest, TheGraphFindsOnlyObjectsThatWereRead) {
  const std::vector<std::uint8_t> bytes = PairStream();
  const NrbfGraph graph = NrbfReader(bytes).Read();
  EXPECT_EQ(graph.Find(0), nullptr);  // "no object", never the first object read
  EXPECT_EQ(graph.Find(1000000), nullptr);
  EXPECT_EQ(graph.Target(NrbfValue::Reference(0)), nullptr);
  EXPECT_NE(graph.Find(3), nullptr);
}

TEST(NrbfReaderTest, IdZeroIsRefusedWhereverAnIdStands) {
  const struct {
    const char* where;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"the root", PairStream(0)},
      {"a library", PairStream(1, 0)},
      {"a class member's library",
       [] {
         static constexpr std::array<Member, 1> MEMBERS = {
             Member{"next", NrbfBinaryType::CLASS, NrbfPrimitive::NONE, "Other", 0}};
         NrbfWriter writer;
         writer.Header(1);
         writer.Library(2, "Library");
         writer.ClassWithMembersAndTypes(1, "Holder", MEMBERS, 2);
         writer.ObjectNull();
         writer.MessageEnd();
         return writer.Take();
       }()},
      {"a reference", PairStream(1, 2, 0)},
  };
  for (const auto& c : cases) {
    EXPECT_NE(ReadError(c.bytes).find("an id is 0"), std::string::npos)
        << c.where << ": " << ReadError(c.bytes);
  }
  // A ClassWithId whose metadata id is 0, with nothing read before it.
  NrbfWriter writer;
  writer.Header(1);
  writer.ClassWithId(1, 0);
  writer.MessageEnd();
  EXPECT_NE(ReadError(writer.Bytes()).find("an id is 0"), std::string::npos) << ReadError(writer.Bytes());
}

TEST(NrbfReaderTest, TheBudgetGrowsWithTheStream) {
  // 100,000 Int32 values: 400 kB of stream, more than a fixed 1 MiB would hold once read.
  const std::vector<std::int32_t> values(100000, 7);
  NrbfWriter writer;
  writer.Header(1);
  writer.ArraySinglePrimitive(1, values);
  writer.MessageEnd();
  const NrbfGraph graph = NrbfReader(writer.Bytes()).Read();
  EXPECT_EQ(graph.Root()->valueCount, values.size());
  NrbfLimits fixed;
  fixed.memoryPerStreamByte = 0;
  EXPECT_THROW(NrbfReader(writer.Bytes(), fixed).Read(), NrbfError);
}
