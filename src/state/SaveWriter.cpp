#include "state/SaveWriter.h"

#include "state/SaveFileSystem.h"
#include "state/SaveLoadSystem.h"

SaveWriter& SaveWriter::Instance() {
  static SaveWriter writer;
  return writer;
}

SaveWriter::SaveWriter() {
  // Made before the writer, so it outlives the writer's last save at the program's end.
  SaveFileSystem::Native();
  thread_ = std::thread([this] { Run(); });
}

SaveWriter::~SaveWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void SaveWriter::Enqueue(std::filesystem::path dataDir, std::vector<std::uint8_t> bytes, engine::Log& log) {
  Deliver(log);
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back({std::move(dataDir), std::move(bytes)});
  }
  wake_.notify_one();
}

void SaveWriter::Flush(engine::Log& log) {
  {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return jobs_.empty() && !busy_; });
  }
  Deliver(log);
}

void SaveWriter::Deliver(engine::Log& log) {
  std::vector<std::pair<engine::LogLevel, std::string>> lines;
  {
    std::lock_guard lock(mutex_);
    lines.swap(lines_);
  }
  for (const auto& [level, text] : lines) log.Write(level, text);
}

void SaveWriter::Run() {
  // The thread's own log: its lines wait in lines_ for the main loop, which owns the game's log.
  engine::Log log;
  log.AddSink([this](engine::LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex_);
    lines_.emplace_back(level, std::string(text));
  });
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (jobs_.empty()) break;  // stopping, with nothing left to write
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    busy_ = true;
    lock.unlock();
    SaveLoadSystem(job.dataDir, log).SaveEncoded(job.bytes);
    lock.lock();
    busy_ = false;
    if (jobs_.empty()) done_.notify_all();
  }
}
