/*
 * Implements Workdir, which makes a unique temporary directory holding an executable ./print
 * script that appends its arguments to print.log. It reads and writes files there byte for byte,
 * runs a program from SUITE_BIN_DIR inside it with the given standard input, and removes the whole
 * tree when destroyed.
 */
#include "tests/listers_terminal/program_run.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "run_program.h"

namespace listers_test {

Workdir::Workdir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "listers.XXXXXX").string();
  // mkdtemp fills in the XXXXXX in place, so pattern then holds the created path.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
  write("print", "#!/bin/sh\necho \"$@\" >> print.log\n");
  // owner_all makes the script executable for the program under test.
  std::filesystem::permissions(path_ / "print", std::filesystem::perms::owner_all);
}

Workdir::~Workdir() {
  std::error_code ignored;
  // The error_code overload keeps the destructor from throwing.
  std::filesystem::remove_all(path_, ignored);
}

void Workdir::write(std::string_view name, std::string_view bytes) const {
  std::ofstream(path_ / name, std::ios::binary) << bytes;
}

std::string Workdir::read(std::string_view name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool Workdir::exists(std::string_view name) const {
  return std::filesystem::exists(path_ / name);
}

std::string Workdir::print_log() const {
  return read("print.log");
}

Outcome Workdir::run(std::string_view program, std::string_view input) const {
  const suite_test::ProgramRun run =
      suite_test::run_program(std::string(SUITE_BIN_DIR) + "/" + std::string(program), {},
                              path_.string(), std::string(input));
  // A signal replaces the exit status; for example, signal 6 gives 128 + 6 = 134.
  return {run.out, run.err, run.signal != 0 ? 128 + run.signal : run.exit_status};
}

}  // namespace listers_test
