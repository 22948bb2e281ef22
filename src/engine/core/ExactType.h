#pragma once
// Whether a dynamic type is exactly T, told by its type_info. The standard comparison compares the
// names whenever the two type_info objects differ (the same type may have one in each library), a
// call on every component that is not a T. Each T remembers type_info objects that proved to be of
// other types, so looking past the same other type again costs a load and a compare. A type_info
// lives as long as its library, and the game never unloads one.
//
//   if (ExactType<CanvasGroup>::Of(typeid(*component))) ...

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace engine {

template <class T>
class ExactType {
 public:
  static bool Of(const std::type_info& type) {
    const std::type_info& self = typeid(T);
    if (&type == &self) return true;
    std::atomic<const std::type_info*>& other = others_[SlotOf(type)];
    if (other.load(std::memory_order_relaxed) == &type) return false;
    if (type == self) return true;
    other.store(&type, std::memory_order_relaxed);
    return false;
  }

 private:
  // Slots by address, scattered (the type_info objects lie side by side): a collision only means
  // the names are compared once more.
  static constexpr std::size_t SLOTS = 64;
  static std::size_t SlotOf(const std::type_info& type) {
    return ((reinterpret_cast<std::uintptr_t>(&type) >> 3) * std::uint64_t{0x9E3779B97F4A7C15}) >> 58;
  }
  static inline std::atomic<const std::type_info*> others_[SLOTS] = {};
};

}  // namespace engine
