/*
 * Builds and writes inputs for the viewer tests. stepped_table makes a nine-element drift table
 * whose sizes grow step by step, and write_table writes any table to the element-table unit.
 * write_print_stub puts an executable "print" script in the current directory: it copies its
 * second argument to page.N.ps, where N counts the pages already there, and logs both arguments to
 * print.log.
 */
#include "viewer_fixture.h"

#include <sys/stat.h>

#include <fstream>

#include "common/record.h"

namespace beamview_test {

plotfiles::ElementTableFile stepped_table() {
  plotfiles::ElementTableFile t;
  // kStepLabels must hold at least n labels, one per element.
  constexpr int n = 9;
  t.header.DIM1 = "M ";
  t.header.DIM2 = "MM";
  t.header.DIM3 = "% ";
  t.header.DELP = 0.5F;
  t.header.INDMAX = t.header.IND = n;
  t.elements.resize(n);
  t.R66.assign(n, 1.0F);
  t.longitudinal.resize(n);
  t.cross_plane.resize(n);
  t.DIM7 = "cm";
  for (int i = 1; i <= n; ++i) {
    const auto k = static_cast<std::size_t>(i - 1);
    // Element i gets size 0.01 i and z 0.5 (i - 1); for example, i = 1 gives 0.01 at z 0 and i = 9
    // gives 0.09 at z 4.
    const float size = 0.01F * static_cast<float>(i);
    plotfiles::ElementColumns& e = t.elements[k];
    e.TITEL = "*DRIFT*";
    e.LABEL = kStepLabels[k];
    e.Z = 0.5F * static_cast<float>(i - 1);
    e.XMAX = e.YMAX = size;
    e.PXMAX = e.PYMAX = 0.09F;
    t.longitudinal[k] = {size, 0.09F, 0.0F};
  }
  return t;
}

void write_table(const plotfiles::ElementTableFile& table) {
  constexpr int unit = plotfiles::kElementTableUnit;
  rec::open(unit, plotfiles::kElementTableFileName, rec::OpenStatus::kUnknown,
            rec::Form::kUnformatted);
  plotfiles::write_element_table_file(unit, table);
  rec::close(unit);
}

void write_print_stub() {
  {
    std::ofstream out("print");
    out << "#!/bin/sh\n"
           "n=$(ls page.*.ps 2>/dev/null | wc -l)\n"
           "cp \"$2\" page.$n.ps\n"
           "echo \"$1 $2\" >>print.log\n";
  }
  // Without the execute bits, the viewer could not run the stub by name.
  chmod("print", 0755);
}

}  // namespace beamview_test
