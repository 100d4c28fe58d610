// Kept runs: copies of a run's FOR007.DAT and FOR000.DAT made before a new
// run, named after the file with a last character of one digit, as
// FOR000.DAT.0 to FOR000.DAT.9.  Readers take the file itself, then its
// kept runs from .0 on, and stop at the first name that cannot be opened.
#pragma once

#include <string>
#include <string_view>

namespace plotfiles {

inline constexpr int kKeptRunCount = 10;

// The name of kept run n (0 to 9) of the file `base`.
std::string kept_run_name(std::string_view base, int n);

}  // namespace plotfiles
