// plotbuild: builds the element table and every plot file from a Kelvarion run.
#include "common/record.h"
#include "plotbuild/plot1f.h"

int main(int argc, char** argv) {
  rec::start(argc, argv);
  plotbuild::plot1f();
  rec::stop();
}
