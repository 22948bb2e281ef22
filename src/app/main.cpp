// sticksiege: the game's entry point. Parses the command line, picks the backend, runs the loop.

#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  const auto commandLine = CommandLine::Parse(args, error);
  if (!commandLine) {
    std::cerr << "sticksiege: " << error << "\n" << CommandLine::Usage();
    return 2;
  }
  if (commandLine->mode == CommandLine::Mode::HELP) {
    std::cout << CommandLine::Usage();
    return 0;
  }
  try {
    return GameApp::Run(*commandLine);
  } catch (const std::exception& fault) {
    // A broken data file ("<file>: <what is wrong>") or another fault no scene could handle: one line, no
    // core dump.
    std::cerr << "sticksiege: " << fault.what() << "\n";
    return 1;
  }
}
