// A work directory for a lister, with a stand-in ./print that logs the
// arguments of every call in print.log.
#pragma once

#include <string>

#include "work_dir.h"

namespace listers_terminal_test {

class ListerDir : public suite_test::WorkDir {
 public:
  ListerDir() { write_script("print", "#!/bin/sh\necho \"$@\" >> print.log\n"); }

  // The lines logged by ./print, one per call: its arguments.
  std::string print_log() const { return read("print.log"); }
};

}  // namespace listers_terminal_test
