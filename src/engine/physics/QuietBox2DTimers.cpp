#include "engine/physics/QuietBox2DTimers.h"

#include <box2d/b2_timer.h>
#include <dlfcn.h>

// The stand-ins for the library's timer: nothing to read, no time passes.
b2Timer::b2Timer() : m_start_sec(0), m_start_usec(0) {}
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0.f; }

namespace engine {

bool QuietBox2DTimers::Active() {
  // The symbol the library's own calls resolve to, and the module it lies in.
  void* resolved = dlsym(RTLD_DEFAULT, "_ZNK7b2Timer15GetMillisecondsEv");
  Dl_info found{};
  Dl_info ours{};
  if (!resolved || !dladdr(resolved, &found) ||
      !dladdr(reinterpret_cast<void*>(&QuietBox2DTimers::Active), &ours)) {
    return false;
  }
  return found.dli_fbase == ours.dli_fbase;
}

}  // namespace engine
