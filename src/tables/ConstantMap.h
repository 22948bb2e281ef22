#pragma once
// A read-only table keyed by text, built at compile time and looked up by key.

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

// What a lookup with an unknown key yields once the failure has been reported.
template <typename T>
struct ConstantMapMiss {
  static constexpr T Value() { return T{}; }
};

// An unknown key is a programming error: asserts in debug builds, logs an error line always.
void ReportUnknownConstantKey(std::string_view key);

template <typename T, std::size_t N>
class ConstantMap {
 public:
  using Entry = std::pair<std::string_view, T>;

  constexpr explicit ConstantMap(const std::array<Entry, N>& entries) : entries_(entries) {}

  // The value under key; an unknown key is reported and yields ConstantMapMiss<T>::Value().
  constexpr T operator[](std::string_view key) const {
    for (const Entry& entry : entries_) {
      if (entry.first == key) return entry.second;
    }
    ReportUnknownConstantKey(key);
    return ConstantMapMiss<T>::Value();
  }

  constexpr bool Contains(std::string_view key) const {
    for (const Entry& entry : entries_) {
      if (entry.first == key) return true;
    }
    return false;
  }

  static constexpr std::size_t Size() { return N; }
  // Entries in the order the table lists them.
  constexpr auto begin() const { return entries_.begin(); }
  constexpr auto end() const { return entries_.end(); }

 private:
  std::array<Entry, N> entries_;
};

// MakeConstantMap<float>({{"Mine", 35.f}, ...}): the entry count is taken from the list.
template <typename T, std::size_t N>
constexpr ConstantMap<T, N> MakeConstantMap(std::pair<std::string_view, T> (&&entries)[N]) {
  return ConstantMap<T, N>(std::to_array(std::move(entries)));
}
