#pragma once
// A map from texts that keeps its keys in the order they were added, as the record's maps do.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

template <typename V>
class OrderedMap {
 public:
  using Entry = std::pair<std::string, V>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) Add(entry.first, entry.second);
  }

  // The value under key; a missing key is added at the end with V{}.
  V& operator[](std::string_view key) {
    if (V* value = Find(key)) return *value;
    entries_.emplace_back(std::string(key), V{});
    return entries_.back().second;
  }

  V* Find(std::string_view key) {
    for (Entry& entry : entries_) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  const V* Find(std::string_view key) const {
    for (const Entry& entry : entries_) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }

  // Adds key at the end; false, and nothing changes, when the key is there already.
  bool Add(std::string key, V value) {
    if (Contains(key)) return false;
    entries_.emplace_back(std::move(key), std::move(value));
    return true;
  }

  bool Remove(std::string_view key) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->first == key) {
        entries_.erase(it);
        return true;
      }
    }
    return false;
  }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void reserve(std::size_t count) { entries_.reserve(count); }
  // Entries in the order of their keys' addition; change values through them, never keys.
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  // Equal when the same keys hold the same values in the same order.
  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<Entry> entries_;
};
