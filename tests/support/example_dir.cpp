#include "example_dir.h"

#include <filesystem>

namespace suite_test {

void lay_out_example(const WorkDir& dir) {
  namespace fs = std::filesystem;
  const fs::path source = SUITE_SOURCE_DIR;
  for (const char* name : {"FOR001.DAT", "QUADS.CAL", ".dispoff"}) {
    // copy_file throws when the target exists, so this runs once per fresh directory.
    fs::copy_file(source / "standin/examples" / name, dir.path() / name);
  }
  for (const char* name : {"print", "edit", "i", "vemo2", "s"}) {
    fs::copy_file(source / "standin/scripts" / name, dir.path() / name);
  }
  fs::create_directory_symlink(SUITE_BIN_DIR, dir.path() / "bin");
}

}  // namespace suite_test
