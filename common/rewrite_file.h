// Replacing a file that the user keeps and a program rewrites whole
// (FOR001.DAT, FOR004.DAT), so that the user's file is never lost.
//
// The new content goes to a temporary file with an unpredictable name in the
// directory of the file it replaces; it is pushed to the disk, takes the old
// file's owner and permissions and then the old file's place in one rename.
// A symbolic link is followed and stays a link.  Until the rename, every end
// of the program (an interrupt, a termination signal, the fatal path, an
// exit) removes the temporary file and leaves the old file as it was.
#pragma once

#include <functional>
#include <string_view>

#include "common/status.h"

namespace rec {

// Connects the formatted unit `unit` to the temporary file, calls `write`,
// which writes the whole new content through that unit, and puts the file in
// the place of the file `name` (trailing blanks dropped).  0 once the new file
// is in place.  A failed step leaves the old file and no temporary file and
// gives its system error number with the error alternative; without it the
// fatal path, whose first line is "rewrite: " and the reason.
int rewrite_file(std::string_view name, int unit, const std::function<void()>& write,
                 Alt alt = kNoAlt);

}  // namespace rec
