#include "app/DesktopModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "engine/platform/DesktopDevices.h"

#ifdef STICKSIEGE_DESKTOP_MODULE
namespace {

using EntryPoint = engine::DesktopDevices* (*)();

std::filesystem::path ModulePath() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  const std::filesystem::path dir = ec ? std::filesystem::current_path() : exe.parent_path();
  return dir / STICKSIEGE_DESKTOP_MODULE;
}

engine::DesktopDevices* Open(std::string& error) {
  const std::string path = ModulePath().string();
  // Every symbol now, so a module built against another program fails here, with a name, and not in play.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    error = "the desktop backend did not load (" + std::string(why ? why : path) + ")";
    return nullptr;
  }
  // The handle stays open: SDL keeps threads and handlers to the end of the process.
  auto entry = reinterpret_cast<EntryPoint>(dlsym(handle, "StickSiegeDesktopDevices"));
  if (!entry) {
    error = "the desktop backend " + path + " has no entry point";
    return nullptr;
  }
  return entry();
}

}  // namespace
#endif

engine::DesktopDevices* DesktopModule::Load(std::string& error) {
#ifdef STICKSIEGE_DESKTOP_MODULE
  static std::string loadError;
  static engine::DesktopDevices* const DEVICES = Open(loadError);
  if (!DEVICES) error = loadError;
  return DEVICES;
#else
  error = "this build has no desktop backend";
  return nullptr;
#endif
}
