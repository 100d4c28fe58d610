#include "child_setup.h"

#include <stdlib.h>
#include <sys/resource.h>

#include <csignal>
#include <string>

namespace suite_test {

ChildSetup file_size_limit(std::size_t bytes) {
  return [bytes] {
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
    // Ignored, the signal leaves the failing write to report EFBIG.
    signal(SIGXFSZ, SIG_IGN);
  };
}

ChildSetup interrupt_at_rename() {
  return [] {
    setenv("LD_PRELOAD", SUITE_INTERRUPT_SHIM, 1);
    // In the sanitizer build the preloaded library comes before the
    // sanitizer's runtime, which is harmless here.
    const char* options = getenv("ASAN_OPTIONS");
    std::string asan = options == nullptr ? "" : std::string(options) + ":";
    setenv("ASAN_OPTIONS", (asan + "verify_asan_link_order=0").c_str(), 1);
  };
}

}  // namespace suite_test
