// The display-parameter editor: after the DISPLAY table on the terminal the
// user changes entries by typing keyword, comma, value; FOR004.DAT is
// replaced as a whole when anything was changed.
#pragma once

#include "listers/tables/session.h"

namespace tablist {

tables::Next edit_display(tables::Session& session);

}  // namespace tablist
