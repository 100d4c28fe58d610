/*
 * Sends a matched keyword to its lister and passes on that lister's choice of where to go next.
 */
#include "listers/tables/tables.h"

namespace tables {

Next list_table(Session& session, Keyword keyword) {
  switch (keyword) {
    case Keyword::kBeam:
      return list_beam(session);
    case Keyword::kQuads:
      // QUADS scans the magnet table with listing on; the same scan rebuilds the DAC list.
      scan_quads(session, true);
      return Next::kKeywordField;
    case Keyword::kQdac:
    case Keyword::kQamp:
      // QDAC and QAMP scan without listing just to rebuild the DAC list, then list it.
      scan_quads(session, false);
      // Without a quadrupole nothing at all is written.
      if (session.dac.count == 0) return Next::kKeywordField;
      return list_dac_table(session, keyword);
    case Keyword::kBends:
      return list_bends(session);
    case Keyword::kBeamline:
      return list_beamline(session);
    case Keyword::kFits:
      return list_fits(session);
    case Keyword::kDisplay:
      return list_display(session);
    case Keyword::kShifts:
      return list_shifts(session);
    case Keyword::kCoor:
      return list_coor(session);
    // Keywords with no table, including the mode keywords, fall through to the keyword field.
    case Keyword::kBlank:
    case Keyword::kNoMatch:
    case Keyword::kPrint:
    case Keyword::kScreen:
    case Keyword::kFile:
      break;
  }
  return Next::kKeywordField;
}

}  // namespace tables
