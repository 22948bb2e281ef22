#include "app/GameApp.h"

#include <iostream>

#include "app/CommandLine.h"
#include "backend/headless/HeadlessRunner.h"
#include "content/SceneRegistry.h"
#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SimulatedAdsSdk.h"

namespace {

// The desktop's stand-in for the phone's ad network, answering as --ads says.
std::unique_ptr<engine::AdsSdk> MakeAds(const CommandLine& cl, bool headless) {
  engine::SimulatedAdsSdk::Settings settings;
  if (cl.ads == "slow") settings.network = engine::SimulatedAdsSdk::Network::SLOW;
  if (cl.ads == "fail") settings.network = engine::SimulatedAdsSdk::Network::FAIL;
  settings.closeWhenFinished = headless;  // nobody is there to press the close control
  return std::make_unique<engine::SimulatedAdsSdk>(settings);
}

void PrintLogTo(engine::Log& log, std::ostream& out) {
  log.AddSink([&out](engine::LogLevel level, std::string_view text) {
    out << "[" << engine::LogLevelName(level) << "] " << text << "\n";
  });
}

}  // namespace

int GameApp::Run(const CommandLine& cl) {
  switch (cl.mode) {
    case CommandLine::Mode::HEADLESS: return RunHeadless(cl);
    case CommandLine::Mode::SAVE_DUMP:
    case CommandLine::Mode::SAVE_CHECK: return RunSaveTool(cl);
    case CommandLine::Mode::WINDOW: return RunWindow(cl);
    case CommandLine::Mode::HELP: return 0;
  }
  return 0;
}

int GameApp::RunHeadless(const CommandLine& cl) {
  engine::DesktopPlatform platform(cl.dataDir.empty() ? engine::DesktopPlatform::DefaultDataDirectory()
                                                      : std::filesystem::path(cl.dataDir));
  platform.SetAds(MakeAds(cl, true));
  engine::Log& log = engine::Log::Default();
  PrintLogTo(log, std::cerr);
  engine::Engine engine(platform, log);
  if (cl.seed) engine.random.Seed(*cl.seed);
  content::RegisterScenes(engine.sceneManager);
  if (!engine.sceneManager.IsRegistered(cl.scene)) {
    std::cerr << "sticksiege: scene " << cl.scene << " does not exist yet\n";
    return 2;
  }
  engine.sceneManager.LoadSceneImmediately(cl.scene);
  engine::HeadlessRunner runner(engine);
  runner.Run(cl.frames);
  return 0;
}

int GameApp::RunWindow(const CommandLine&) {
  std::cerr << "sticksiege: this build has no desktop window yet; run with --headless\n";
  return 1;
}

int GameApp::RunSaveTool(const CommandLine&) {
  std::cerr << "sticksiege: the save tools are not in this build yet\n";
  return 1;
}
