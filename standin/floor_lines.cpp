/*
 * Formats the floor-coordinate file as text: a heading, then one line per element that has a kind
 * name, with values from the propagation state at the same index.
 */
#include "standin/floor_lines.h"

#include "plotfiles/element_kind.h"

namespace standin {

std::vector<rec::Text<100>> floor_lines(const BeamLine& line,
                                        const std::vector<ElementState>& states) {
  std::vector<rec::Text<100>> lines(1);
  rec::write(lines.front(),
             "(1X,'KIND',7X,'LABEL',4X,'S (m)',3(7X,A1,' (m)'),2X,'THETA(deg)',4X,'PHI(deg)')", "X",
             "Y", "Z");
  for (std::size_t i = 0; i < line.elements.size(); ++i) {
    const Element& e = line.elements[i];
    const std::string_view kind = plotfiles::kind_of_type(e.type);
    if (kind.empty()) continue;
    // states must run parallel to line.elements, because skipped elements still use up their
    // index.
    const ElementState& s = states[i];
    rec::Text<100>& text = lines.emplace_back();
    // F10.4 takes the path length s.z; the five F12.4 fields take the three floor coordinates,
    // then theta and phi.
    rec::write(text, "(1X,A10,1X,A4,F10.4,5F12.4)", kind, e.label, s.z, s.floor, s.theta, s.phi);
  }
  return lines;
}

}  // namespace standin
