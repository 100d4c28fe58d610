// Runs a built program of the input-file tools in a fresh working directory
// with a given FOR001.DAT and standard input, and collects what it leaves.
#pragma once

#include <string>
#include <string_view>

#include "run_program.h"

namespace inputtools_test {

using RunResult = suite_test::ProgramRun;

class WorkDir {
 public:
  WorkDir();
  ~WorkDir();
  WorkDir(const WorkDir&) = delete;
  WorkDir& operator=(const WorkDir&) = delete;

  const std::string& path() const { return path_; }
  void write(std::string_view name, std::string_view bytes) const;
  std::string read(std::string_view name) const;
  // Names of all entries of the directory, sorted.
  std::string listing() const;

  // Runs build/bin/<program> here with `input` on standard input.
  RunResult run(std::string_view program, std::string_view input) const;

  // Runs the program with `input` on a standard input that stays open, and
  // interrupts it (SIGINT) once its output holds `prompt` `count` times.
  RunResult run_interrupted(std::string_view program, std::string_view input,
                            std::string_view prompt, int count) const;

 private:
  std::string path_;
};

// Lines joined, each ended by a newline.
std::string lines(std::initializer_list<std::string_view> items);

}  // namespace inputtools_test
