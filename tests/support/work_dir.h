// A fresh temporary working directory for one test: its files, and the
// built programs run in it through pipes.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "run_program.h"

namespace suite_test {

// The whole content of a file; empty when it cannot be read.
std::string read_file(const std::filesystem::path& name);
void write_file(const std::filesystem::path& name, std::string_view bytes);

// Removed with all it holds at the end of the test. Names of files are taken
// in the directory.
class WorkDir {
 public:
  WorkDir();
  ~WorkDir();
  WorkDir(const WorkDir&) = delete;
  WorkDir& operator=(const WorkDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string file(std::string_view name) const { return (path_ / name).string(); }

  void write(std::string_view name, std::string_view bytes) const;
  std::string read(std::string_view name) const;
  bool exists(std::string_view name) const;
  // A shell script the programs can call, such as a stand-in ./print.
  void write_script(std::string_view name, std::string_view text) const;
  // Names of all entries, sorted, each ended by a newline.
  std::string listing() const;

  // Runs a program here with `input` on standard input: a bare name is a
  // program of build/bin, a path is taken as it is, from here.  `setup`
  // runs in the program's process just before it starts.
  ProgramRun run(std::string_view program, std::string_view input = "",
                 const std::vector<std::string>& args = {}, const ChildSetup& setup = {}) const;
  // The same, with the signal `sig` sent once `due` holds (run_program_until).
  ProgramRun run_until(std::string_view program, std::string_view input, const SignalDue& due,
                       int sig, const std::vector<std::string>& args = {}) const;

 private:
  std::filesystem::path path_;
};

// A WorkDir that is the current directory of the test while it lives, for
// code under test that opens its files by their bare names.
class CurrentWorkDir : public WorkDir {
 public:
  CurrentWorkDir();
  ~CurrentWorkDir();

 private:
  std::filesystem::path previous_;
};

}  // namespace suite_test
