/*
 * Reads one save file and either prints its record as JSON or reports what a load would repair.
 * Both commands go through ReadRecord, which writes the error line itself, so they just return 1
 * when it yields nothing. Results go to out and problems to err, and the file is left unchanged
 * because repairs touch the record in memory alone.
 */
#include "state/SaveInspector.h"

#include <new>
#include <optional>
#include <ostream>
#include <string>

#include "engine/core/Log.h"
#include "state/GameInfoDecoder.h"
#include "state/GameInfoJson.h"
#include "state/GameInfoRepair.h"
#include "state/SaveFileSystem.h"
#include "state/SaveLoadSystem.h"

namespace {

// The file's record, or none after the error line on err, worded as a load would log it.
std::optional<GameInfo> ReadRecord(const std::filesystem::path& file, std::ostream& err) {
  constexpr std::string_view LOAD_ERROR = "Error loading game info : ";
  SaveFileSystem& files = SaveFileSystem::Native();
  if (!files.Exists(file)) {
    err << "File not found.\n";
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes;
  if (const std::error_code error = files.ReadAll(file, SaveLoadSystem::MAX_FILE_BYTES, bytes)) {
    err << LOAD_ERROR << "cannot read " << file.filename().string() << ": " << error.message() << "\n";
    return std::nullopt;
  }
  try {
    std::string rootClass;
    // Two kinds of failure come apart here: data that cannot be decoded throws, while a root
    // object of another class gives no record, and rootClass then names it for the message.
    std::optional<GameInfo> record = GameInfoDecoder::Decode(bytes, &rootClass);
    if (!record) err << LOAD_ERROR << "the root object is a " << rootClass << ", not a GameInfo\n";
    return record;
  } catch (const NrbfError& error) {
    err << LOAD_ERROR << error.what() << "\n";
  } catch (const std::bad_alloc&) {
    err << LOAD_ERROR << "out of memory\n";
  }
  return std::nullopt;
}

}  // namespace

int SaveInspector::Dump(const std::filesystem::path& file, std::ostream& out, std::ostream& err) {
  const std::optional<GameInfo> record = ReadRecord(file, err);
  if (!record) return 1;
  // Texts that are not UTF-8 print with replacement characters rather than failing the dump.
  out << GameInfoJson::ToJson(*record).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
      << "\n";
  return 0;
}

int SaveInspector::Check(const std::filesystem::path& file, std::ostream& out, std::ostream& err) {
  std::optional<GameInfo> record = ReadRecord(file, err);
  if (!record) return 1;
  engine::Log log;
  // Turns each line that the repair logs into a line on err. It holds err by reference, so it is
  // removed as soon as the repair is done.
  const int sink = log.AddSink([&err](engine::LogLevel level, std::string_view text) {
    err << engine::LogLevelName(level) << ": " << text << "\n";
  });
  const int repairs = GameInfoRepair::Repair(*record, log);
  log.RemoveSink(sink);
  out << file.filename().string() << ": a readable GameInfo record";
  // Nothing is added for 0 repairs; 1 gives "1 entry" and 3 give "3 entries". The result stays 0
  // either way, since such a record still loads.
  if (repairs > 0) out << " (" << repairs << (repairs == 1 ? " entry" : " entries") << " to repair on load)";
  out << "\n";
  return 0;
}
