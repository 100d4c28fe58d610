// A fresh working directory for a program run through pipes, with its
// standard input from a text, giving back its standard output, standard
// error and exit status.  A stand-in ./print in the directory logs every invocation.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace listers_test {

struct Outcome {
  std::string out;
  std::string err;
  int status = 0;  // exit status; 128 + signal number for a signal
};

class Workdir {
 public:
  Workdir();
  ~Workdir();
  Workdir(const Workdir&) = delete;
  Workdir& operator=(const Workdir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string file(std::string_view name) const { return (path_ / name).string(); }

  void write(std::string_view name, std::string_view bytes) const;
  std::string read(std::string_view name) const;
  bool exists(std::string_view name) const;

  // The lines logged by ./print, one per invocation: its arguments.
  std::string print_log() const;

  Outcome run(std::string_view program, std::string_view input) const;

 private:
  std::filesystem::path path_;
};

}  // namespace listers_test
