// replot: rebuilds every plot file from the saved element table.
#include "common/record.h"
#include "plotbuild/plot1f.h"

int main(int argc, char** argv) {
  rec::start(argc, argv);
  plotbuild::plot2();
  rec::stop();
}
