/*
 * WorkDir makes a unique directory under the system temporary directory, resolves file names in
 * it, and passes it to run as the child's directory. CurrentWorkDir also makes it the process's
 * current directory for its lifetime and restores the old one afterwards.
 */
#include "work_dir.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace suite_test {
namespace fs = std::filesystem;

std::string read_file(const fs::path& name) {
  std::ifstream in(name, std::ios::binary);
  // A file that cannot be opened gives an empty stream and so an empty string.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file(const fs::path& name, std::string_view bytes) {
  // The temporary stream is flushed and closed at the end of the statement; a failure goes
  // unreported.
  std::ofstream(name, std::ios::binary) << bytes;
}

WorkDir::WorkDir() {
  std::string pattern = (fs::temp_directory_path() / "suite-test-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so pattern then holds the created path.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

WorkDir::~WorkDir() {
  std::error_code ignored;
  // The error_code form keeps the destructor from throwing.
  fs::remove_all(path_, ignored);
}

void WorkDir::write(std::string_view name, std::string_view bytes) const {
  write_file(path_ / name, bytes);
}

std::string WorkDir::read(std::string_view name) const {
  return read_file(path_ / name);
}

bool WorkDir::exists(std::string_view name) const {
  return fs::exists(path_ / name);
}

void WorkDir::write_script(std::string_view name, std::string_view text) const {
  write(name, text);
  // owner_all replaces the mode with read, write and execute for the owner, so the programs can
  // run the script.
  fs::permissions(path_ / name, fs::perms::owner_all);
}

std::string WorkDir::listing() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(path_)) {
    names.push_back(entry.path().filename().string());
  }
  // directory_iterator gives no fixed order; sorting makes listings comparable.
  std::sort(names.begin(), names.end());
  std::string joined;
  for (const auto& name : names) joined += name + "\n";
  return joined;
}

namespace {

std::string program_path(std::string_view program) {
  // A relative path such as ./print resolves in the work directory, since the child changes
  // directory before execv.
  if (program.find('/') != std::string_view::npos) return std::string(program);
  return std::string(SUITE_BIN_DIR) + "/" + std::string(program);
}

}  // namespace

ProgramRun WorkDir::run(std::string_view program, std::string_view input,
                        const std::vector<std::string>& args, const ChildSetup& setup) const {
  return run_program(program_path(program), args, path_.string(), std::string(input), setup);
}

ProgramRun WorkDir::run_until(std::string_view program, std::string_view input,
                              const SignalDue& due, int sig,
                              const std::vector<std::string>& args) const {
  return run_program_until(program_path(program), args, path_.string(), std::string(input), due,
                           sig);
}

// previous_ is taken before the body switches directory; the WorkDir base already exists then.
CurrentWorkDir::CurrentWorkDir() : previous_(fs::current_path()) {
  fs::current_path(path());
}

CurrentWorkDir::~CurrentWorkDir() {
  std::error_code ignored;
  // The error_code form keeps the destructor from throwing if the old directory has gone.
  fs::current_path(previous_, ignored);
}

}  // namespace suite_test
