#pragma once
// The .NET peer of tools/nrbf-peer: compiled with Mono's mcs on first use and run with mono.

#include <string>
#include <utility>

class MonoPeer {
 public:
  // The peer, or nullptr with the reason in whyNot when Mono is missing and cannot be installed.
  static const MonoPeer* Get(std::string& whyNot);

  // Runs the peer with the arguments; its standard output goes to out, its errors to err. Returns the exit
  // code.
  int Run(const std::string& arguments, std::string& out, std::string& err) const;

 private:
  explicit MonoPeer(std::string exe) : exe_(std::move(exe)) {}
  std::string exe_;
};

// Runs a shell command; its standard output goes to out, its standard error to err. Returns the exit code.
int RunCommand(const std::string& command, std::string& out, std::string& err);
