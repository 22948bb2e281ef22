#pragma once
// Sets up the engine and the game for a command line and runs it to the end.

struct CommandLine;

class GameApp {
 public:
  // Returns the process exit code.
  static int Run(const CommandLine& commandLine);

 private:
  static int RunHeadless(const CommandLine& commandLine);
  static int RunWindow(const CommandLine& commandLine);
  static int RunSaveTool(const CommandLine& commandLine);
};
