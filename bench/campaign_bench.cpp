// The whole game played by the bots, headless, with the advertising network on the frame clock as the
// command line has it:
// (1) Campaign/S: from a fresh record to level 24 through home, seeds 1 to 3; attempts per level,
//     the record at the end, game and wall seconds. The record as it stood when each level was first
//     entered is kept for (2).
// (2) Level/N: level N autoplayed alone from that record, with three seeds; game seconds per wall
//     second (goal: at least 500 on one core), also without the wall seconds spent waiting on the
//     ad network; deaths and revives counted. The slowest level is named at the end.
// (3) CampaignKilled: the game's program playing the campaign to level 8, killed (SIGKILL) at many
//     random moments, each time started again on the same data directory, then played to its end;
//     counts the kills, the runs cut short inside a level, and any line whose map level went back.

#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "CampaignGame.h"
#include "CampaignProcess.h"
#include "LevelGame.h"
#include "autoplay/AutoplayDriver.h"
#include "engine/core/Scene.h"
#include "level/LevelManager.h"
#include "state/SaveLoadSystem.h"

namespace {

constexpr int LAST_LEVEL = 24;
constexpr unsigned CAMPAIGN_SEEDS[] = {1, 2, 3};  // the first one's records feed the level runs
constexpr unsigned CAMPAIGN_SEED = CAMPAIGN_SEEDS[0];
constexpr unsigned LEVEL_SEEDS[] = {1, 2, 3};
constexpr int KILLED_UNTIL = 8;
constexpr int KILLS = 40;

// This thread's processor seconds: on a machine shared with other work, the figure that says what one
// core does, where wall seconds also count the waits for the others.
double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::filesystem::path MakeDir(const std::string& name) {
  std::random_device random;
  auto dir = std::filesystem::temp_directory_path() / ("sticksiege-bench-" + name + std::to_string(random()));
  std::filesystem::create_directories(dir);
  return dir;
}

// What a campaign left for the level runs and the summary.
struct CampaignOutcome {
  std::filesystem::path snapshots;  // <level>/gameinfo.vornakel as the level was first entered
  std::map<int, int> attempts;
  std::string finalLine;
  std::string record;
  bool ran = false;
};

std::map<unsigned, CampaignOutcome>& Outcomes() {
  static std::map<unsigned, CampaignOutcome> outcomes;
  return outcomes;
}

CampaignOutcome& Outcome() { return Outcomes()[CAMPAIGN_SEED]; }

struct LevelFigures {
  double gameSeconds = 0.0;
  double wallSeconds = 0.0;
  double waitedSeconds = 0.0;
  double cpuSeconds = 0.0;
  double worstRatio = 0.0;
  int wins = 0;
  int deaths = 0;
  int revives = 0;
};

std::map<int, LevelFigures>& Levels() {
  static std::map<int, LevelFigures> levels;
  return levels;
}

void BM_Campaign(benchmark::State& state) {
  const auto seed = static_cast<unsigned>(state.range(0));
  CampaignOutcome& outcome = Outcomes()[seed];
  for (auto _ : state) {
    const std::filesystem::path dir = MakeDir("campaign");
    if (seed == CAMPAIGN_SEED) outcome.snapshots = MakeDir("snapshots");
    CampaignGame game(dir, seed, LAST_LEVEL);
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ThreadCpuSeconds();
    while (game.Campaign().Step()) {
      const engine::Scene* scene = game.Engine().ActiveScene();
      if (!scene || game.Engine().sceneManager.IsLoading()) continue;
      const int level = scene->BuildIndex() - 1;
      const std::filesystem::path snapshot = outcome.snapshots / std::to_string(level);
      if (!outcome.snapshots.empty() && level >= 1 && level <= LAST_LEVEL &&
          !std::filesystem::exists(snapshot)) {
        // A fresh record enters level 1 before any save: its snapshot is an empty directory.
        std::filesystem::create_directories(snapshot);
        if (std::filesystem::exists(dir / "gameinfo.vornakel")) {
          std::filesystem::copy_file(dir / "gameinfo.vornakel", snapshot / "gameinfo.vornakel");
        }
      }
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpu = ThreadCpuSeconds() - cpuStart;
    std::istringstream lines(game.Lines());
    for (std::string line; std::getline(lines, line);) {
      const nlohmann::json parsed = nlohmann::json::parse(line);
      if (parsed.contains("level"))
        ++outcome.attempts[parsed.at("level").get<int>()];
      else
        outcome.finalLine = line;
    }
    engine::Log quiet;
    if (const std::optional<GameInfo> record = SaveLoadSystem(dir, quiet).LoadGame()) {
      std::ostringstream text;
      text << "mapLevel " << record->mapLevel << ", player level " << record->level << ", coins "
           << record->totalCoins << ", brains " << record->totalBrains << ", damageLevel "
           << record->damageLevel << ", mineLevel " << record->mineLevel << ", skillPoints "
           << record->skillPoints << ", items";
      for (const Item& item : record->inventoryItems) {
        text << " " << item.name << "+" << item.level << (item.isEquipped ? "" : " (not worn)");
      }
      text << ", skills";
      for (const auto& [name, level] : record->skillLevel) {
        if (level > 0) text << " " << name << " " << level;
      }
      text << ", abilities";
      for (const auto& [name, level] : record->abilityLevel) text << " " << name << " " << level;
      outcome.record = text.str();
    }
    const nlohmann::json last = nlohmann::json::parse(outcome.finalLine.empty() ? "{}" : outcome.finalLine);
    state.counters["levels_won"] = last.value("levels_won", 0);
    state.counters["attempts"] = last.value("attempts", 0);
    state.counters["game_seconds"] = last.value("game_seconds", 0.0);
    state.counters["wall_seconds"] = wall;
    state.counters["x_real_time"] = wall > 0.0 ? last.value("game_seconds", 0.0) / wall : 0.0;
    const double played = wall - game.Campaign().WaitedSeconds();
    state.counters["x_real_time_no_ad_waits"] = played > 0.0 ? last.value("game_seconds", 0.0) / played : 0.0;
    state.counters["x_cpu_time"] = cpu > 0.0 ? last.value("game_seconds", 0.0) / cpu : 0.0;
    if (!game.Campaign().Problem().empty()) state.SetLabel("gave up: " + game.Campaign().Problem());
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
  outcome.ran = true;
}

void BM_Level(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  const std::filesystem::path snapshot = Outcome().snapshots / std::to_string(level) / "gameinfo.vornakel";
  if (!std::filesystem::exists(snapshot.parent_path())) {
    state.SkipWithError("the campaign never reached this level");
    return;
  }
  LevelFigures& figures = Levels()[level];
  for (auto _ : state) {
    for (const unsigned seed : LEVEL_SEEDS) {
      state.PauseTiming();
      const std::filesystem::path dir = MakeDir("level");
      if (std::filesystem::exists(snapshot)) std::filesystem::copy_file(snapshot, dir / "gameinfo.vornakel");
      auto game = std::make_unique<LevelGame>(dir, seed, level);
      state.ResumeTiming();
      const double cpuStart = ThreadCpuSeconds();
      const AutoplayResult result = game->Driver().Run();
      figures.cpuSeconds += ThreadCpuSeconds() - cpuStart;
      state.PauseTiming();
      figures.gameSeconds += result.gameSeconds;
      figures.wallSeconds += result.wallSeconds;
      figures.waitedSeconds += game->Driver().WaitedSeconds();
      const double ratio = result.wallSeconds > 0.0 ? result.gameSeconds / result.wallSeconds : 0.0;
      if (figures.worstRatio == 0.0 || ratio < figures.worstRatio) figures.worstRatio = ratio;
      figures.wins += result.won ? 1 : 0;
      if (const LevelManager* manager = LevelManager::Instance) {
        figures.revives += manager->isUsedRevive ? 1 : 0;
        figures.deaths += (manager->isUsedRevive ? 1 : 0) + (result.won ? 0 : 1);
      }
      game.reset();
      std::error_code ignored;
      std::filesystem::remove_all(dir, ignored);
      state.ResumeTiming();
    }
  }
  state.counters["game_seconds"] = figures.gameSeconds;
  state.counters["x_real_time"] = figures.wallSeconds > 0.0 ? figures.gameSeconds / figures.wallSeconds : 0.0;
  const double played = figures.wallSeconds - figures.waitedSeconds;
  state.counters["x_real_time_no_ad_waits"] = played > 0.0 ? figures.gameSeconds / played : 0.0;
  state.counters["x_cpu_time"] = figures.cpuSeconds > 0.0 ? figures.gameSeconds / figures.cpuSeconds : 0.0;
  state.counters["worst_run_x"] = figures.worstRatio;
  state.counters["wins"] = figures.wins;
  state.counters["deaths"] = figures.deaths;
  state.counters["revives"] = figures.revives;
}

void BM_CampaignKilled(benchmark::State& state) {
  std::mt19937 random(20261225);
  for (auto _ : state) {
    const std::filesystem::path dir = MakeDir("killed");
    const std::filesystem::path out = MakeDir("killed-lines") / "lines.txt";
    int killed = 0;
    for (int round = 0; round < KILLS; ++round) {
      const pid_t child = CampaignProcess::Start(dir, CAMPAIGN_SEED, KILLED_UNTIL, out);
      if (child < 0) {
        state.SkipWithError("the program could not be started");
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5 + random() % 120));
      kill(child, SIGKILL);
      if (CampaignProcess::Wait(child) == -SIGKILL) ++killed;
    }
    const int exitCode = CampaignProcess::Wait(CampaignProcess::Start(dir, CAMPAIGN_SEED, KILLED_UNTIL, out));
    int mapLevel = 0;
    int wentBack = 0;
    nlohmann::json final = nlohmann::json::object();
    for (const std::string& text : CampaignProcess::Lines(out)) {
      const nlohmann::json line = nlohmann::json::parse(text, nullptr, false);
      if (line.is_discarded()) continue;
      if (!line.contains("level")) {
        final = line;
        continue;
      }
      if (line.at("map_level").get<int>() < mapLevel) ++wentBack;
      mapLevel = std::max(mapLevel, line.at("map_level").get<int>());
    }
    state.counters["kills"] = killed;
    state.counters["finished"] = exitCode == 0 ? 1 : 0;
    state.counters["levels_won"] = final.value("levels_won", 0);
    state.counters["attempts"] = final.value("attempts", 0);
    state.counters["interrupted"] = final.value("interrupted", 0);
    state.counters["map_went_back"] = wentBack;
    state.counters["damaged_saves"] = std::filesystem::exists(dir / "gameinfo.vornakel.damaged") ? 1 : 0;
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    std::filesystem::remove_all(out.parent_path(), ignored);
  }
}

void PrintSummary() {
  for (const auto& [seed, outcome] : Outcomes()) {
    if (!outcome.ran) continue;
    std::printf("\ncampaign (seed %u): %s\n", seed, outcome.finalLine.c_str());
    std::printf("record at the end: %s\n", outcome.record.c_str());
    std::printf("attempts per level:");
    for (const auto& [level, attempts] : outcome.attempts) std::printf(" %d:%d", level, attempts);
    std::printf("\n");
  }
  const CampaignOutcome& outcome = Outcome();
  // The slowest level by each measure: wall time with the ad waits, wall time without them, one core's time.
  int slowest[3] = {};
  double slowestRatio[3] = {};
  for (const auto& [level, figures] : Levels()) {
    const double played = figures.wallSeconds - figures.waitedSeconds;
    const double ratios[3] = {figures.wallSeconds > 0.0 ? figures.gameSeconds / figures.wallSeconds : 0.0,
                              played > 0.0 ? figures.gameSeconds / played : 0.0,
                              figures.cpuSeconds > 0.0 ? figures.gameSeconds / figures.cpuSeconds : 0.0};
    for (int i = 0; i < 3; ++i) {
      if (slowest[i] == 0 || ratios[i] < slowestRatio[i]) {
        slowest[i] = level;
        slowestRatio[i] = ratios[i];
      }
    }
  }
  if (slowest[0] != 0) {
    std::printf(
        "slowest level alone: %d at %.0fx real time; without the ad waits %d at %.0fx; on one core %d at "
        "%.0fx\n",
        slowest[0], slowestRatio[0], slowest[1], slowestRatio[1], slowest[2], slowestRatio[2]);
  }
  if (outcome.snapshots.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(outcome.snapshots, ignored);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  for (const unsigned seed : CAMPAIGN_SEEDS) {
    benchmark::RegisterBenchmark("Campaign", BM_Campaign)
        ->Arg(seed)
        ->Unit(benchmark::kSecond)
        ->UseRealTime()
        ->Iterations(1);
  }
  for (int level = 1; level <= LAST_LEVEL; ++level) {
    benchmark::RegisterBenchmark("Level", BM_Level)
        ->Arg(level)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
  }
  benchmark::RegisterBenchmark("CampaignKilled", BM_CampaignKilled)
      ->Unit(benchmark::kSecond)
      ->UseRealTime()
      ->Iterations(1);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintSummary();
  return 0;
}
