/*
 * Writes the block for element i: its heading, the beam centres, the horizontal and vertical sigma
 * parameters each with a phase advance, then the first-order matrix as two lines of horizontal and
 * vertical terms. Phase advances are measured against element 1's beam sizes and the reference
 * emittance and alpha.
 */
#include "listers/sigmaview/element_block.h"

namespace sigmaview {

void write_element_block(int unit, const SigmaTable& table, const Reference& ref, int i) {
  const plotfiles::ElementColumns& e = table.element(i);
  const plotfiles::ElementColumns& start = table.element(1);
  // Element 1's XMAX and YMAX act as the start sizes; a zero size at either end makes
  // `phase_advance` give 0.
  const float phase_x = phase_advance(e.SX, e.CX, start.XMAX, e.XMAX, ref.eps_x, ref.alpha_x);
  const float phase_y = phase_advance(e.SY, e.CY, start.YMAX, e.YMAX, ref.eps_y, ref.alpha_y);
  const rec::Text<2>& dim2 = table.DIM2;
  // The arguments must follow the order of the edit descriptors. For example, each `dim2` fills
  // the A2 after a transverse value.
  rec::write(unit,
             "(/,' ',A10,'  z =',F7.3,1X,A2,5X,A4,/,' *SIGMA*',/,'  Zentren :   ',2(F10.3,1X,A2,"
             "F10.3,' mrad'),/,'  horz. Par. :',F10.3,1X,A2,F10.3,' mrad',F10.3,F11.1,' deg "
             "(Ph.a.)',/,'  vert. Par. :',F10.3,1X,A2,F10.3,' mrad',F10.3,F11.1,' deg (Ph.a.)',/,"
             "' *TRANSFORM 1*',/,'     horz:                                    vert:',/,3(F12.5),"
             "5X,3(F12.5),/,3(F12.5),5X,3(F12.5))",
             e.TITEL, e.Z, table.DIM1, e.LABEL, e.X0, dim2, e.X0P, e.Y0, dim2, e.Y0P, e.XMAX, dim2,
             e.PXMAX, e.R12X, phase_x, e.YMAX, dim2, e.PYMAX, e.R34, phase_y, e.CX, e.SX, e.D, e.CY,
             e.SY, e.DY, e.CPX, e.SPX, e.DP, e.CPY, e.SPY, e.DPY);
}

}  // namespace sigmaview
