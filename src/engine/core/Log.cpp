/*
 * Hands each written line to the attached sinks in the order they were added. LogCapture records
 * lines by attaching a sink of its own for as long as it lives.
 */
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

void Log::Write(LogLevel level, std::string_view text) {
  for (auto& [id, sink] : sinks_) sink(level, text);
}

int Log::AddSink(Sink sink) {
  sinks_.emplace_back(nextId_, std::move(sink));
  return nextId_++;
}

void Log::RemoveSink(int id) {
  std::erase_if(sinks_, [id](const auto& entry) { return entry.first == id; });
}

Log& Log::Default() {
  static Log log;
  return log;
}

LogCapture::LogCapture(Log& log) : log_(log) {
  id_ = log_.AddSink([this](LogLevel level, std::string_view text) {
    // The text is copied because the view may not outlive the call.
    lines.push_back({level, std::string(text)});
  });
}

// The sink holds this object's address, so it must be gone before the object is.
LogCapture::~LogCapture() { log_.RemoveSink(id_); }

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  // The whole text must be equal; a matching part is not enough.
  return std::any_of(lines.begin(), lines.end(),
                     [&](const LogLine& line) { return line.level == level && line.text == text; });
}

int LogCapture::Count(LogLevel level) const {
  return static_cast<int>(
      std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) { return l.level == level; }));
}

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::INFO:
      return "info";
    case LogLevel::WARNING:
      return "warning";
    case LogLevel::ERROR:
      return "error";
  }
  return "?";
}

}  // namespace engine
