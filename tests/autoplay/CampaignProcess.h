#pragma once
// The game's own program playing the campaign as a separate process (`sticksiege --headless
// --campaign`), its lines going to a file, so that it can be killed like any program and started
// again on the same data directory.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

class CampaignProcess {
 public:
  // The program the build made (set by CMake).
  static std::filesystem::path Program() { return STICKSIEGE_PROGRAM; }

  // Starts the campaign on dir to untilLevel; its standard output is appended to out, its messages
  // to out with ".err". -1 when it could not be started.
  static pid_t Start(const std::filesystem::path& dir, unsigned seed, int untilLevel,
                     const std::filesystem::path& out, const std::string& clock = "2026-12-25T08:00") {
    const std::string program = Program().string();
    std::vector<std::string> args = {program,
                                     "--headless",
                                     "--campaign",
                                     "--seed",
                                     std::to_string(seed),
                                     "--data-dir",
                                     dir.string(),
                                     "--until-level",
                                     std::to_string(untilLevel),
                                     "--clock",
                                     clock};
    const pid_t child = fork();
    if (child != 0) return child;
    const int lines = open(out.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    const int messages = open((out.string() + ".err").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (lines < 0 || messages < 0) _exit(127);
    dup2(lines, STDOUT_FILENO);
    dup2(messages, STDERR_FILENO);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }

  // Waits for the process; its exit status, or -signal when a signal ended it.
  static int Wait(pid_t child) {
    int status = 0;
    if (waitpid(child, &status, 0) != child) return 127;
    return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
  }

  // The whole lines of a file (a line a kill cut short is left out).
  static std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> lines;
    std::string all = text.str();
    std::size_t from = 0;
    for (std::size_t end = all.find('\n'); end != std::string::npos; end = all.find('\n', from)) {
      lines.push_back(all.substr(from, end - from));
      from = end + 1;
    }
    return lines;
  }
};
