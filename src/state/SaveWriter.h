#pragma once
// Writes the saves of the game on a thread of its own, so a save point costs the frame only the encoding.
// Saves are written one after the other in the order they were asked for, each with every step of a
// synchronous save (temporary file, sync, backup, rename, directory sync), so a crash or a kill leaves what
// it always left. Whoever reads the save file waits first (Flush): the next scene's load, and the game's
// exit.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

class SaveWriter {
 public:
  // The game's writer; it finishes its queue before the program ends.
  static SaveWriter& Instance();

  SaveWriter();
  ~SaveWriter();
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;

  // Queues bytes, an encoded record, to replace the save file in dataDir. The lines the save logs reach log
  // at the next call of Enqueue, Deliver or Flush on the main loop.
  void Enqueue(std::filesystem::path dataDir, std::vector<std::uint8_t> bytes, engine::Log& log);
  // Returns once every queued save is done, after handing their log lines to log.
  void Flush(engine::Log& log);
  // Hands the log lines of finished saves to log, without waiting.
  void Deliver(engine::Log& log);

 private:
  struct Job {
    std::filesystem::path dataDir;
    std::vector<std::uint8_t> bytes;
  };

  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::deque<Job> jobs_;
  bool busy_ = false;
  bool stopping_ = false;
  std::vector<std::pair<engine::LogLevel, std::string>> lines_;
  std::thread thread_;
};
