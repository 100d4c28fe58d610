// The ten result tables of the listers.  Each reads its source file afresh
// and writes itself by the table frame to the session's current output.
#pragma once

#include "listers/tables/keywords.h"
#include "listers/tables/session.h"

namespace tables {

Next list_beam(Session& session);
// Builds the DAC list from FOR011.DAT; with `list` it also writes the table
// of quadrupoles, solenoids and sextupoles.  QUADS.CAL is read at the first
// call of the run.
void scan_quads(Session& session, bool list);
// The QUAD-DAC (kQdac) or QUAD-AMP (kQamp) table of the DAC list.
Next list_dac_table(Session& session, Keyword which);
Next list_bends(Session& session);
Next list_beamline(Session& session);
Next list_fits(Session& session);
Next list_shifts(Session& session);
// Reads FOR004.DAT into the display-parameter list and lists it.
Next list_display(Session& session);
Next list_coor(Session& session);

// The table of a table keyword as both listers write it: QUADS without the
// DAC/AMP question, QDAC and QAMP after their scan (nothing without a
// quadrupole), DISPLAY without the editor.  Other keywords list nothing.
Next list_table(Session& session, Keyword keyword);

}  // namespace tables
