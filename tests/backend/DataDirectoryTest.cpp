// Where the save file lives without --data-dir: empty XDG_DATA_HOME and HOME count as unset.

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "backend/headless/DesktopPlatform.h"

namespace {

// Sets a variable for the test's length and puts back what was there.
class ScopedVariable {
 public:
  // Copies the old value before setting the new one, because setenv may invalidate the pointer
  // getenv returned. The name is kept as a bare pointer, so it must outlive the object; the tests
  // pass literals.
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value, 1);
  }
  ~ScopedVariable() {
    // A variable that was unset leaves old_ without a value and is unset again, while one that was
    // set but empty comes back as empty.
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// Relative, so that / appends it to a base directory; an absolute path on the right would replace
// the base.
const std::filesystem::path GAME = std::filesystem::path("StickSiege") / "StickSiege";

}  // namespace

TEST(DataDirectoryTest, XdgDataHomeComesFirst) {
  ScopedVariable xdg("XDG_DATA_HOME", "/srv/data");
  ScopedVariable home("HOME", "/home/player");
  EXPECT_EQ(engine::DesktopPlatform::DefaultDataDirectory("StickSiege", "StickSiege"), "/srv/data" / GAME);
}

TEST(DataDirectoryTest, AnEmptyXdgDataHomeIsUnset) {
  ScopedVariable xdg("XDG_DATA_HOME", "");
  ScopedVariable home("HOME", "/home/player");
  EXPECT_EQ(engine::DesktopPlatform::DefaultDataDirectory("StickSiege", "StickSiege"),
            "/home/player/.local/share" / GAME);
}

TEST(DataDirectoryTest, AnEmptyHomeIsUnsetAndTheAccountsHomeIsUsed) {
  ScopedVariable xdg("XDG_DATA_HOME", "");
  ScopedVariable home("HOME", "");
  const passwd* account = ::getpwuid(::getuid());
  ASSERT_NE(account, nullptr);
  const std::filesystem::path chosen =
      engine::DesktopPlatform::DefaultDataDirectory("StickSiege", "StickSiege");
  EXPECT_EQ(chosen, std::filesystem::path(account->pw_dir) / ".local/share" / GAME);
  // What would come out if the empty HOME were joined as it stands.
  EXPECT_NE(chosen, "/.local/share" / GAME);
}
