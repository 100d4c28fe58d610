// What every page of the PostScript writer has in common for the tests: its
// opening lines, and Ghostscript rendering it without a word.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace graphics_test {

// The lines that open a page, ending in the page's own translation line,
// such as "  85.0  40.0 translate".
std::vector<std::string> page_opening(std::string_view translation);

// Renders `page`, a file of the current directory, into page.png; what went
// wrong, or nothing when Ghostscript rendered it without a word.
std::string render_problems(const std::string& page);

}  // namespace graphics_test
