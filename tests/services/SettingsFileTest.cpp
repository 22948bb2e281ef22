/*
 * Checks that settings survive a save and a load, and what happens when the file is missing,
 * damaged, partly wrong or cannot be written. The file tests work in the test world's data
 * directory: they write the file raw or through SettingsFile, then compare the loaded settings,
 * the files left on disk and the log lines the fixture collected. Three of the suites run one body
 * over a table of cases. The last two tests touch no file and check key bindings and key names on
 * their own.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/core/Log.h"
#include "services/SettingsFile.h"
#include "state/FaultyFileSystem.h"

namespace {

class SettingsFileTest : public ::testing::Test {
 protected:
  SettingsFileTest() {
    // Copies each line above or beside INFO into lines, so an empty list means that nothing was
    // complained of. The text arrives as a view, hence the copy into a string of its own.
    log.AddSink([this](engine::LogLevel level, std::string_view text) {
      if (level != engine::LogLevel::INFO) lines.emplace_back(text);
    });
  }
  std::filesystem::path Path() const { return world.DataDir() / SettingsFile::FILE_NAME; }
  // Binary mode puts the bytes on disk unchanged. The temporary stream closes at the end of the
  // statement, so the file is complete before a test loads it.
  void Write(const std::string& text) { std::ofstream(Path(), std::ios::binary) << text; }
  std::string Read() const {
    std::ifstream in(Path(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The window and the reload key differ from the defaults, 1280 x 720 and R, so a load that fell
  // back to the defaults could not compare equal to this.
  static GameSettings Changed() {
    GameSettings s;
    s.fullscreen = true;
    s.window = {1920, 1080};
    s.vsync = false;
    s.mouseAim = false;
    s.keys.Rebind(KeyAction::RELOAD, engine::Key::K);
    s.keys.Rebind(KeyAction::JUMP, engine::Key::SPACE);
    return s;
  }

  TestWorld world;
  engine::Log log;
  std::vector<std::string> lines;
};

TEST_F(SettingsFileTest, WhatIsSavedLoadsBackAndNoFileGivesTheDefaultsSilently) {
  SettingsFile file(world.DataDir(), log);
  EXPECT_EQ(file.Load(), GameSettings{});
  EXPECT_TRUE(lines.empty());
  ASSERT_TRUE(file.Save(Changed()));
  EXPECT_EQ(file.Load(), Changed());
  // Checks the raw text too: a key is stored by its name, not by its enum number.
  EXPECT_NE(Read().find("\"reload\": \"K\""), std::string::npos) << Read();
  // A save goes through a .tmp file beside the real one, and none may be left over.
  EXPECT_FALSE(std::filesystem::exists(Path().string() + ".tmp"));
  EXPECT_TRUE(lines.empty());
}

struct DamagedCase {
  const char* name;
  const char* text;
};
// GoogleTest finds this by argument lookup and shows the case's name in a failure instead of the
// raw bytes of the struct.
void PrintTo(const DamagedCase& c, std::ostream* out) { *out << c.name; }

class SettingsFileDamagedTest : public SettingsFileTest, public ::testing::WithParamInterface<DamagedCase> {};

// A file that is no settings object at all: the defaults, one warning, and the file kept aside.
TEST_P(SettingsFileDamagedTest, GivesTheDefaultsWithAWarningAndKeepsTheFileAside) {
  Write(GetParam().text);
  EXPECT_EQ(SettingsFile(world.DataDir(), log).Load(), GameSettings{});
  // An ASSERT, because the next line reads lines[0].
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("using the defaults"), std::string::npos) << lines[0];
  EXPECT_FALSE(std::filesystem::exists(Path()));
  EXPECT_TRUE(std::filesystem::exists(Path().string() + ".damaged"));
  // The next start is quiet.
  EXPECT_EQ(SettingsFile(world.DataDir(), log).Load(), GameSettings{});
  // The first load moved the file away, so the second takes the silent path of a missing file and
  // the count stays at one.
  EXPECT_EQ(lines.size(), 1u);
}

// AnArray is valid JSON but not an object, so parsing alone does not make a file acceptable. The
// names become part of the test names, which may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Files, SettingsFileDamagedTest,
                         ::testing::Values(DamagedCase{"CutShort", "{\"fullscreen\": tr"},
                                           DamagedCase{"NotJson", "fullscreen=1\n"},
                                           DamagedCase{"AnArray", "[true, 1280, 720]"},
                                           DamagedCase{"Empty", ""}, DamagedCase{"Binary", "\xff\x13\x01"}),
                         [](const auto& test) { return std::string(test.param.name); });

struct BadValueCase {
  const char* name;
  const char* text;
  // A piece of text that the single warning must contain; it names the setting at fault.
  const char* warning;
};
void PrintTo(const BadValueCase& c, std::ostream* out) { *out << c.name; }

class SettingsFileBadValueTest : public SettingsFileTest,
                                 public ::testing::WithParamInterface<BadValueCase> {};

// One bad value loses only itself: the rest of the file holds.
TEST_P(SettingsFileBadValueTest, KeepsItsDefaultAndTheOtherSettings) {
  const BadValueCase c = GetParam();
  Write(c.text);
  const GameSettings s = SettingsFile(world.DataDir(), log).Load();
  EXPECT_FALSE(s.mouseAim);  // every case also turns mouse aim off
  // A window with one bad side falls back as a pair: 99999 by 720 gives 1280 x 720.
  EXPECT_EQ(s.window, (WindowSize{1280, 720}));
  EXPECT_EQ(s.keys.KeyOf(KeyAction::RELOAD), engine::Key::R);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(c.warning), std::string::npos) << lines[0];
  // Unlike a damaged file, one with a bad value stays where it is.
  EXPECT_TRUE(std::filesystem::exists(Path()));
}

INSTANTIATE_TEST_SUITE_P(
    Values, SettingsFileBadValueTest,
    ::testing::Values(
        BadValueCase{"HugeWindow", R"({"mouseAim": false, "windowWidth": 99999, "windowHeight": 720})",
                     "window size"},
        BadValueCase{"WindowAsText", R"({"mouseAim": false, "windowWidth": "big", "windowHeight": 720})",
                     "window size"},
        BadValueCase{"UnknownKey", R"({"mouseAim": false, "keys": {"reload": "Hyper"}})", "\"reload\""},
        BadValueCase{"KeysNotAnObject", R"({"mouseAim": false, "keys": 3})", "\"keys\""},
        BadValueCase{"VsyncAsNumber", R"({"mouseAim": false, "vsync": 1})", "\"vsync\""}),
    [](const auto& test) { return std::string(test.param.name); });

struct FailCase {
  const char* name;
  FaultyFileSystem::Step step;
};
void PrintTo(const FailCase& c, std::ostream* out) { *out << c.name; }

class SettingsFileWriteTest : public SettingsFileTest, public ::testing::WithParamInterface<FailCase> {};

// The file is replaced in one step: a write that fails on the way leaves the old file whole.
TEST_P(SettingsFileWriteTest, AFailedWriteLeavesTheOldFileWhole) {
  // The old file is written through the ordinary file system; only the second save below gets the
  // faulty one.
  ASSERT_TRUE(SettingsFile(world.DataDir(), log).Save(GameSettings{}));
  const std::string before = Read();
  FaultyFileSystem files;
  files.Fail(GetParam().step);
  EXPECT_FALSE(SettingsFile(world.DataDir(), log, files).Save(Changed()));
  EXPECT_EQ(Read(), before);
  EXPECT_FALSE(std::filesystem::exists(Path().string() + ".tmp"));
  // The first save must have logged nothing, so this one line belongs to the failed save.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("cannot write"), std::string::npos);
}

// Whichever step fails, the outcome must be the same: false, the old bytes, no .tmp file and one
// line in the log.
INSTANTIATE_TEST_SUITE_P(Steps, SettingsFileWriteTest,
                         ::testing::Values(FailCase{"Open", FaultyFileSystem::Step::OPEN},
                                           FailCase{"FullDisk", FaultyFileSystem::Step::FULL_DISK},
                                           FailCase{"Sync", FaultyFileSystem::Step::SYNC},
                                           FailCase{"Rename", FaultyFileSystem::Step::RENAME}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(KeyBindingsTest, BindingAKeyAnotherActionHasSwapsTheTwoAndResetRestoresAll) {
  KeyBindings keys;
  keys.Rebind(KeyAction::RELOAD, engine::Key::Q);  // Q was the gun switch's
  EXPECT_EQ(keys.KeyOf(KeyAction::RELOAD), engine::Key::Q);
  // The swap hands reload's old key R to the gun switch, so neither action is left without a key.
  EXPECT_EQ(keys.KeyOf(KeyAction::SWITCH_GUN), engine::Key::R);
  // A fixed key bound to another action leaves its first action.
  keys.Rebind(KeyAction::RELOAD, engine::Key::LEFT);
  // Moving left answers to both LEFT and A. Giving LEFT to reload takes away only that one, and A
  // still works.
  EXPECT_FALSE(keys.IsActionKey(KeyAction::MOVE_LEFT, engine::Key::LEFT));
  EXPECT_TRUE(keys.IsActionKey(KeyAction::MOVE_LEFT, engine::Key::A));
  keys.Reset();
  EXPECT_EQ(keys, KeyBindings{});
  EXPECT_TRUE(keys.IsActionKey(KeyAction::MOVE_LEFT, engine::Key::LEFT));
}

// Walks the enum from 0 to COUNT - 1. Two keys sharing a name would fail as well, since the name
// can read back as only one of them.
TEST(KeyNamesTest, EveryKeyHasANameThatReadsBack) {
  for (int k = 0; k < static_cast<int>(engine::Key::COUNT); ++k) {
    const auto key = static_cast<engine::Key>(k);
    EXPECT_EQ(engine::KeyFromName(engine::KeyName(key)), key) << engine::KeyName(key);
  }
  EXPECT_EQ(engine::KeyFromName("NoSuchKey"), std::nullopt);
}

}  // namespace
