// sticksiege: the game's entry point. Parses the command line, picks the backend, runs the loop.

#include <cstdio>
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
  return GameApp::Run(*commandLine);
}
