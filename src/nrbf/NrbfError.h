#pragma once
// Why a stream could not be read: damaged, hostile, or holding a shape the game does not know.

#include <stdexcept>
#include <string>

class NrbfError : public std::runtime_error {
 public:
  explicit NrbfError(const std::string& message) : std::runtime_error(message) {}
};
