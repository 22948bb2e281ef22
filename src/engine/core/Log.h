#pragma once
// The log: information, warning and error lines handed to every attached sink.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { INFO, WARNING, ERROR };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  void Info(std::string_view text) { Write(LogLevel::INFO, text); }
  void Warning(std::string_view text) { Write(LogLevel::WARNING, text); }
  void Error(std::string_view text) { Write(LogLevel::ERROR, text); }
  void Write(LogLevel level, std::string_view text);

  // Adds a sink; returns its id for RemoveSink. Sinks must not log themselves.
  int AddSink(Sink sink);
  void RemoveSink(int id);

  // The process-wide log used by code that has no engine at hand (command-line tools, main).
  static Log& Default();

 private:
  std::vector<std::pair<int, Sink>> sinks_;
  int nextId_ = 1;
};

// Collects every line written to a log while it lives (tests read `lines`).
class LogCapture {
 public:
  explicit LogCapture(Log& log = Log::Default());
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  bool Contains(LogLevel level, std::string_view text) const;
  int Count(LogLevel level) const;
  std::vector<LogLine> lines;

 private:
  Log& log_;
  int id_;
};

const char* LogLevelName(LogLevel level);

}  // namespace engine
