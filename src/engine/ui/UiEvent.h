#pragma once
// A list of callbacks an interface control calls when something happens (a click, a new value).

#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t ListenerCount() const { return listeners_.size(); }

  // Calls every listener in the order they were added. A listener may add or remove listeners;
  // the change applies from the next call.
  void Invoke(Args... args) const {
    if (listeners_.empty()) return;
    const std::vector<Listener> current = listeners_;
    for (const Listener& listener : current) listener(args...);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace engine
