// Every PostScript page a test writes is rendered by Ghostscript.
#pragma once

#include <string>

namespace viewer_test {

// Renders `page` (a file of the current directory); what went wrong, or
// nothing when Ghostscript rendered it without a word.
std::string render_problems(const std::string& page);

}  // namespace viewer_test
