#pragma once
// What `sticksiege save dump FILE` and `save check FILE` show a player or tester of a save file.

#include <filesystem>
#include <iosfwd>

class SaveInspector {
 public:
  // Prints the record in the file as one JSON object (the 25 members in file order) and a newline on out,
  // returning 0; or prints the error line on err and returns 1.
  static int Dump(const std::filesystem::path& file, std::ostream& out, std::ostream& err);
  // Returns 0 for a readable record, after one line on out and a warning line on err for each entry a load
  // would repair; or prints the error line on err and returns 1.
  static int Check(const std::filesystem::path& file, std::ostream& out, std::ostream& err);
};
