// The dialogue of sigmaview: the user picks an element by z, by label, or as
// the next or previous one, and sees its block; on request every block shown
// is also written to SIGMA.DAT, which is printed at the end.
#pragma once

namespace sigmaview {

// Reads the element table and answers until QUIT, HALT or the end of the
// input; does not return.
[[noreturn]] void run();

}  // namespace sigmaview
