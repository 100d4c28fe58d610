// The table path of elemlist: one row per element of the element table
// FOR015.DAT and the total length, on the terminal page by page, then on
// request into ELEMENT.DAT and to the printer.
#pragma once

namespace elemlist {

void emu();

}  // namespace elemlist
