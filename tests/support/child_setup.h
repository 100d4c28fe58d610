// Conditions a program under test runs under, set up in its own process
// just before it starts.
#pragma once

#include <cstddef>
#include <functional>

namespace suite_test {

using ChildSetup = std::function<void()>;

// Files the program writes may grow to `bytes` only: a write beyond fails
// with EFBIG ("File too large"), as on a full disk.
ChildSetup file_size_limit(std::size_t bytes);

// The program is interrupted (SIGINT) at the moment it renames a file, before
// the rename takes place.
ChildSetup interrupt_at_rename();

}  // namespace suite_test
