#include "tests/listers_terminal/program_run.h"

#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace listers_test {

Workdir::Workdir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "listers.XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
  write("print", "#!/bin/sh\necho \"$@\" >> print.log\n");
  std::filesystem::permissions(path_ / "print", std::filesystem::perms::owner_all);
}

Workdir::~Workdir() {
  std::error_code ignored;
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
  write("stdin.txt", input);
  const std::string command = "cd '" + path_.string() + "' && ulimit -c 0 && exec '" +
                              std::string(SUITE_BIN_DIR) + "/" + std::string(program) +
                              "' < stdin.txt > stdout.txt 2> stderr.txt";
  const int raw = std::system(command.c_str());
  Outcome run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  run.out = read("stdout.txt");
  run.err = read("stderr.txt");
  std::filesystem::remove(path_ / "stdin.txt");
  std::filesystem::remove(path_ / "stdout.txt");
  std::filesystem::remove(path_ / "stderr.txt");
  return run;
}

}  // namespace listers_test
