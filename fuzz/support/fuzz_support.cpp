#include "fuzz/support/fuzz_support.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace fuzz {
namespace {

std::string g_work_dir;
int g_work_fd = -1;

void remove_work_dir() {
  std::error_code ignored;
  std::filesystem::remove_all(g_work_dir, ignored);
}

void make_work_dir() {
  const char* tmp = std::getenv("TMPDIR");
  std::string name = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/fuzz-XXXXXX";
  if (::mkdtemp(name.data()) == nullptr) std::abort();
  g_work_dir = name;
  g_work_fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY);
  if (g_work_fd < 0) std::abort();
  std::atexit(remove_work_dir);
}

bool has_flag(int argc, char** argv, std::string_view flag) {
  return std::any_of(argv, argv + argc,
                     [&](const char* a) { return std::string_view(a).starts_with(flag); });
}

// A target that works in the private directory may crash there; without a
// prefix of the caller's own, libFuzzer would leave the crashing input in
// that directory instead of the one the fuzzer was started in.
void default_artifact_prefix(int* argc, char*** argv) {
  if (has_flag(*argc, *argv, "-artifact_prefix=") ||
      has_flag(*argc, *argv, "-exact_artifact_path=")) {
    return;
  }
  static std::string prefix = "-artifact_prefix=" + std::filesystem::current_path().string() + "/";
  static std::vector<char*> args;
  args.assign(*argv, *argv + *argc);
  args.push_back(prefix.data());
  args.push_back(nullptr);
  *argc = static_cast<int>(args.size()) - 1;
  *argv = args.data();
}

}  // namespace

std::string_view as_text(Bytes bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

Bytes as_bytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::pair<Bytes, Bytes> split_at_zero(Bytes bytes) {
  const auto zero = std::find(bytes.begin(), bytes.end(), std::uint8_t{0});
  if (zero == bytes.end()) return {bytes, {}};
  const auto at = static_cast<std::size_t>(zero - bytes.begin());
  return {bytes.first(at), bytes.subspan(at + 1)};
}

std::string work_path(std::string_view name) {
  return g_work_dir + "/" + std::string(name);
}

// The old content is overwritten and then cut, not cut first: a file system
// may push a file that was cut to nothing and written again to the disk at
// once when it is closed, which would make every input wait for the disk.
void put_file(std::string_view name, Bytes bytes) {
  const int fd = ::open(work_path(name).c_str(), O_WRONLY | O_CREAT, 0600);
  if (fd < 0) std::abort();
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n =
        ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (n <= 0) std::abort();
    done += static_cast<std::size_t>(n);
  }
  if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) std::abort();
  ::close(fd);
}

FileOnUnit::FileOnUnit(int unit, std::string_view name, Bytes bytes, rec::Form form) : unit_(unit) {
  put_file(name, bytes);
  rec::open(unit, work_path(name), rec::OpenStatus::kOld, form);
}

void expect(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz target: %s\n", what);
  std::abort();
}

InWorkDir::InWorkDir() : previous_(::open(".", O_RDONLY | O_DIRECTORY)) {
  if (previous_ < 0 || ::fchdir(g_work_fd) != 0) std::abort();
}

InWorkDir::~InWorkDir() {
  if (::fchdir(previous_) != 0) std::abort();
  ::close(previous_);
}

}  // namespace fuzz

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::make_work_dir();
  fuzz::default_artifact_prefix(argc, argv);
  rec::start(*argc, *argv);
  rec::open(rec::kStdOutUnit, fuzz::work_path("standard-output"), rec::OpenStatus::kUnknown);
  return 0;
}
