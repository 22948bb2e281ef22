#pragma once
// Parsed data files kept for the run. A file is read and parsed again only when it changed on the disk
// (another file in its place, another size or another modification time), so the many readers of one
// file during a scene's build share one parse, and a designer's edit still shows at the next build.

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace content {

class JsonFileCache {
 public:
  // Reads the file at path and parses it (throws on what is wrong).
  using Reader = std::function<nlohmann::json(const std::filesystem::path&)>;

  // The file's JSON: the kept parse while the file is unchanged, else read's. What read throws goes to the
  // caller and nothing is kept. The reference stays valid as long as the cache lives, also after the file
  // changes and is read again.
  const nlohmann::json& Load(const std::filesystem::path& path, const Reader& read);

  // How many times a file was read so far.
  int Reads() const;

 private:
  struct Version {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modifiedNs = 0;
    bool operator==(const Version&) const = default;
  };
  struct Entry {
    Version version;
    const nlohmann::json* json = nullptr;
  };

  mutable std::mutex mutex_;
  std::map<std::string, Entry> entries_;
  // Every parse, kept for the cache's life: a caller may still hold one whose file changed since.
  std::vector<std::unique_ptr<const nlohmann::json>> parses_;
  int reads_ = 0;
};

}  // namespace content
