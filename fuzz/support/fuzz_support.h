// What the fuzz targets share: the record library started as in a program,
// a private working directory for the files that the code under test reads,
// and the fuzzer's bytes put into such a file.
//
// LLVMFuzzerInitialize (defined here) starts the record library and makes
// the working directory; standard output of the code under test (unit 6)
// goes to a file there, so that the fuzzer's own output stays readable.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "common/record.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

using Bytes = std::span<const std::uint8_t>;

// The bytes as text, and text as bytes.
std::string_view as_text(Bytes bytes);
Bytes as_bytes(std::string_view text);

// The bytes before the first zero byte, and those after it (none when there
// is no zero byte).
std::pair<Bytes, Bytes> split_at_zero(Bytes bytes);

// The path of `name` in the working directory.
std::string work_path(std::string_view name);

// Replaces the file `name` of the working directory with the bytes.
void put_file(std::string_view name, Bytes bytes);

// The bytes as the file `name`, connected to `unit` with status "OLD" for as
// long as this lives.
class FileOnUnit {
 public:
  FileOnUnit(int unit, std::string_view name, Bytes bytes, rec::Form form);
  ~FileOnUnit() { rec::close(unit_); }
  FileOnUnit(const FileOnUnit&) = delete;
  FileOnUnit& operator=(const FileOnUnit&) = delete;

 private:
  int unit_;
};

// While it lives, the working directory is the current directory, for code
// that opens its files by their fixed names.
class InWorkDir {
 public:
  InWorkDir();
  ~InWorkDir();
  InWorkDir(const InWorkDir&) = delete;
  InWorkDir& operator=(const InWorkDir&) = delete;

 private:
  int previous_;
};

// A property of the code under test that must hold: when it does not, the
// target writes `what` on standard error and aborts, which the fuzzer
// reports as a crash.
void expect(bool holds, const char* what);

// An object of a large type made afresh for each input in the same memory,
// so that an input does not pay for fresh pages.
template <class T>
T& fresh_object() {
  static const std::unique_ptr<T> object = std::make_unique<T>();
  std::destroy_at(object.get());
  std::construct_at(object.get());
  return *object;
}

// Calls `read` until it gives false.
template <class Read>
void read_all(Read read) {
  while (read()) {
  }
}

}  // namespace fuzz
