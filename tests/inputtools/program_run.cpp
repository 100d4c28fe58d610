#include "program_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace inputtools_test {
namespace fs = std::filesystem;

WorkDir::WorkDir() {
  std::string pattern = (fs::temp_directory_path() / "inputtools-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

WorkDir::~WorkDir() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void WorkDir::write(std::string_view name, std::string_view bytes) const {
  std::ofstream file(fs::path(path_) / name, std::ios::binary);
  file << bytes;
}

std::string WorkDir::read(std::string_view name) const {
  std::ifstream file(fs::path(path_) / name, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

bool WorkDir::exists(std::string_view name) const {
  return fs::exists(fs::path(path_) / name);
}

std::string WorkDir::listing() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(path_)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  std::string joined;
  for (const auto& name : names) joined += name + "\n";
  return joined;
}

RunResult WorkDir::run(std::string_view program, std::string_view input) const {
  const fs::path dir(path_);
  const fs::path runs = dir.parent_path() / (dir.filename().string() + "-io");
  fs::create_directory(runs);
  {
    std::ofstream file(runs / "stdin", std::ios::binary);
    file << input;
  }
  const std::string command = "cd '" + path_ + "' && '" + std::string(SUITE_BIN_DIR) + "/" +
                              std::string(program) + "' <'" + (runs / "stdin").string() + "' >'" +
                              (runs / "stdout").string() + "' 2>'" + (runs / "stderr").string() +
                              "'";
  const int status = std::system(command.c_str());
  RunResult result{};
  auto slurp = [&](const char* name) {
    std::ifstream file(runs / name, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
  };
  result.out = slurp("stdout");
  result.err = slurp("stderr");
  fs::remove_all(runs);
  // The shell reports a program killed by a signal as 128 + the signal,
  // unless it ran the program in its own place.
  const int code = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
  result.exit_code = code > 128 ? -1 : code;
  result.signal = code > 128 ? code - 128 : 0;
  return result;
}

std::string lines(std::initializer_list<std::string_view> items) {
  std::string joined;
  for (std::string_view item : items) {
    joined += item;
    joined += '\n';
  }
  return joined;
}

}  // namespace inputtools_test
