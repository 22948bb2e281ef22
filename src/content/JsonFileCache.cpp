#include "content/JsonFileCache.h"

#include <sys/stat.h>

#include <optional>

namespace content {

const nlohmann::json& JsonFileCache::Load(const std::filesystem::path& path, const Reader& read) {
  const std::lock_guard<std::mutex> lock(mutex_);
  // The version is taken before the read: a change during the read shows as a change at the next load.
  struct stat info {};
  std::optional<Version> version;
  if (stat(path.c_str(), &info) == 0) {
    version = Version{info.st_dev, info.st_ino, info.st_size,
                      static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
  }
  const std::string key = path.string();
  if (version) {
    const auto kept = entries_.find(key);
    if (kept != entries_.end() && kept->second.version == *version) return *kept->second.json;
  }
  ++reads_;
  auto json = std::make_unique<const nlohmann::json>(read(path));
  const nlohmann::json& result = *json;
  parses_.push_back(std::move(json));
  if (version) {
    entries_[key] = Entry{*version, &result};
  } else {
    entries_.erase(key);
  }
  return result;
}

int JsonFileCache::Reads() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return reads_;
}

}  // namespace content
