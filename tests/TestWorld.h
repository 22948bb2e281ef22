/*
 * Gives a test a whole engine to drive by hand: it loads a scene, advances time in fixed steps and
 * reads the result back. No time passes unless Frames or Seconds is called, so a test knows how
 * many steps lie behind each value it checks.
 */
#pragma once
// A headless engine for tests, with a temporary data directory removed afterwards.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "EnginePrinters.h"
#include "backend/headless/DesktopPlatform.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

class TestWorld {
 public:
  static constexpr float FRAME = 1.f / 60.f;

  TestWorld() : dataDir_(MakeTempDir()), platform_(dataDir_), engine_(platform_) {}
  ~TestWorld() {
    std::error_code ec;
    // With an error_code a failed removal is ignored instead of throwing out of the destructor.
    std::filesystem::remove_all(dataDir_, ec);
  }
  TestWorld(const TestWorld&) = delete;
  TestWorld& operator=(const TestWorld&) = delete;

  engine::Engine& Engine() { return engine_; }
  engine::DesktopPlatform& Platform() { return platform_; }
  const std::filesystem::path& DataDir() const { return dataDir_; }

  // Registers a scene at index and loads it now.
  engine::Scene& Load(int index, engine::SceneManager::Builder builder) {
    engine_.sceneManager.Register(index, "Test" + std::to_string(index), std::move(builder));
    engine_.sceneManager.LoadSceneImmediately(index);
    return *engine_.ActiveScene();
  }
  engine::Scene& Scene() { return *engine_.ActiveScene(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.Frame(FRAME);
  }
  void Seconds(float s) { engine_.RunFor(s, FRAME); }

 private:
  static std::filesystem::path MakeTempDir() {
    std::random_device rd;
    // Two random draws in the name keep test processes that run side by side apart.
    auto dir = std::filesystem::temp_directory_path() /
               ("sticksiege-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    return dir;
  }
  // Declaration order is construction order: the platform takes the directory and the engine takes
  // the platform, so these three must stay in this sequence.
  std::filesystem::path dataDir_;
  engine::DesktopPlatform platform_;
  engine::Engine engine_;
};
