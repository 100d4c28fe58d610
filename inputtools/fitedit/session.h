// The fitedit session: start-up, the prompt cycle and the exit.
#pragma once

namespace fitedit {

// Loads FOR001.DAT, answers codes until an empty one, writes the file back
// and stops.  Any earlier end leaves FOR001.DAT as it was.
[[noreturn]] void run();

}  // namespace fitedit
