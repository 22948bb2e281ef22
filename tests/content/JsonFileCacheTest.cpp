// Data files parsed once while they stay unchanged, and again after any change a designer's editor or a
// copy can make.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "content/Assets.h"
#include "content/JsonFileCache.h"

namespace {

namespace fs = std::filesystem;

nlohmann::json ReadFile(const fs::path& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path.string() + ": missing or unreadable");
  return nlohmann::json::parse(in);
}

class JsonFileCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("json-cache-test-" + std::to_string(getpid()));
    fs::create_directories(dir);
    file = dir / "values.json";
  }
  void TearDown() override { fs::remove_all(dir); }

  static void Write(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

  fs::path dir;
  fs::path file;
  content::JsonFileCache cache;
};

TEST_F(JsonFileCacheTest, AnUnchangedFileIsReadOnce) {
  Write(file, R"({"speed": 3})");
  const nlohmann::json& first = cache.Load(file, ReadFile);
  const nlohmann::json& second = cache.Load(file, ReadFile);
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(second["speed"], 3);
  EXPECT_EQ(cache.Reads(), 1);
}

// Each way a file changes: the next load reads it again, and what an earlier caller holds stays as it was.
struct Change {
  const char* name;
  void (*apply)(const fs::path& file, const fs::path& dir);
};

const Change CHANGES[] = {
    {"RewrittenLonger",
     [](const fs::path& file, const fs::path&) { std::ofstream(file) << R"({"speed": 45})"; }},
    {"SameSizeLaterTime",
     [](const fs::path& file, const fs::path&) {
       const auto before = fs::last_write_time(file);
       std::ofstream(file) << R"({"speed": 4})";
       fs::last_write_time(file, before + std::chrono::seconds(1));
     }},
    {"ReplacedBySameSizeSameTime",
     [](const fs::path& file, const fs::path& dir) {
       const auto before = fs::last_write_time(file);
       const fs::path other = dir / "other.json";
       std::ofstream(other) << R"({"speed": 4})";
       fs::last_write_time(other, before);
       fs::rename(other, file);  // an editor's save: another file in its place
     }},
};

class JsonFileCacheChangeTest : public JsonFileCacheTest, public ::testing::WithParamInterface<Change> {};

TEST_P(JsonFileCacheChangeTest, AChangedFileIsReadAgain) {
  Write(file, R"({"speed": 3})");
  const nlohmann::json& before = cache.Load(file, ReadFile);
  GetParam().apply(file, dir);
  const nlohmann::json& after = cache.Load(file, ReadFile);
  EXPECT_EQ(cache.Reads(), 2);
  EXPECT_NE(after["speed"], 3);
  EXPECT_EQ(before["speed"], 3) << "what was handed out stays whole";
  EXPECT_EQ(&cache.Load(file, ReadFile), &after);
}

INSTANTIATE_TEST_SUITE_P(Changes, JsonFileCacheChangeTest, ::testing::ValuesIn(CHANGES),
                         [](const auto& change) { return std::string(change.param.name); });

TEST_F(JsonFileCacheTest, AFileThatDoesNotReadIsNotKept) {
  EXPECT_THROW(cache.Load(file, ReadFile), std::runtime_error);  // missing
  Write(file, R"({"speed": )");
  EXPECT_THROW(cache.Load(file, ReadFile), nlohmann::json::exception);  // cut short
  EXPECT_THROW(cache.Load(file, ReadFile), nlohmann::json::exception) << "a broken file fails every time";
  Write(file, R"({"speed": 5})");
  EXPECT_EQ(cache.Load(file, ReadFile)["speed"], 5);
  EXPECT_EQ(cache.Reads(), 4);
}

// The game's own data files: every reader of a file gets the same parse.
TEST(LoadJson, TheGamesDataFilesAreParsedOnceForAllTheirReaders) {
  const nlohmann::json& first = content::LoadJson("templates/guns.json");
  EXPECT_TRUE(first.is_object());
  EXPECT_EQ(&content::LoadJson("templates/guns.json"), &first);
}

}  // namespace
