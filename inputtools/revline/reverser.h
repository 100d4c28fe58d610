// The revline run: read, ask, reverse, write back.
#pragma once

namespace revline {

// Reverses the beam line of FOR001.DAT after the user agrees and ends with
// status 0; every end before the write-back leaves FOR001.DAT as it was.
[[noreturn]] void run();

}  // namespace revline
