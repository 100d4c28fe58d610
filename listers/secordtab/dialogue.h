// The dialogue of secordtab: the user picks an element of FOR000.DAT by z,
// by label, or as the next or previous one, and sees its table.
#pragma once

namespace secordtab {

// Opens FOR000.DAT (a plain stop without it) and answers until QUIT; does
// not return.
[[noreturn]] void run();

}  // namespace secordtab
