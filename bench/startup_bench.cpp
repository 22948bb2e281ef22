// The program's start-up to the first level frame, headless (`--headless --scene 2 --frames 1`), as a shell
// starts it: the whole process timed from outside (the dynamic loader, the scene's build, one frame, the
// exit). Goal: at most 25 ms. Wall time per run; the counters give the child's CPU time (user + system)
// per run. StartUpToTheLevelWithAScreenshot does the same with --screenshot, which loads the desktop module.
// STICKSIEGE_PROGRAM=<path> times another build of the program (a before and after on the same machine).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

double CpuSecondsOfChildren() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Runs the program once with its output thrown away; false when it did not exit with status 0.
bool RunOnce(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) return false;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string Program() {
  const char* other = std::getenv("STICKSIEGE_PROGRAM");
  return other && *other ? other : STICKSIEGE_PROGRAM;
}

void TimeRuns(benchmark::State& state, const std::vector<std::string>& extra) {
  const std::filesystem::path dataDir =
      std::filesystem::temp_directory_path() / ("sticksiege-startup-bench-" + std::to_string(getpid()));
  std::vector<std::string> args = {Program(),  "--headless", "--scene",    "2",
                                   "--frames", "1",          "--data-dir", dataDir.string()};
  args.insert(args.end(), extra.begin(), extra.end());
  if (!RunOnce(args)) {  // a warm-up: the program's pages in the page cache, the data folder made
    state.SkipWithError("the program did not run to its end");
    return;
  }
  const double cpuBefore = CpuSecondsOfChildren();
  for ([[maybe_unused]] auto _ : state) {
    if (!RunOnce(args)) {
      state.SkipWithError("the program did not run to its end");
      break;
    }
  }
  const double cpu = CpuSecondsOfChildren() - cpuBefore;
  state.counters["cpu_ms"] = benchmark::Counter(cpu * 1e3 / static_cast<double>(state.iterations()));
  std::error_code ec;
  std::filesystem::remove_all(dataDir, ec);
}

void StartUpToTheFirstLevelFrame(benchmark::State& state) { TimeRuns(state, {}); }
BENCHMARK(StartUpToTheFirstLevelFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(40);

void StartUpToTheLevelWithAScreenshot(benchmark::State& state) {
  const std::filesystem::path shot = std::filesystem::temp_directory_path() /
                                     ("sticksiege-startup-bench-" + std::to_string(getpid()) + ".png");
  TimeRuns(state, {"--screenshot", shot.string()});
  std::error_code ec;
  std::filesystem::remove(shot, ec);
}
BENCHMARK(StartUpToTheLevelWithAScreenshot)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
