// Preloaded into the programs by scripts/output_snapshot.sh: the clock
// stands at 2000-01-01 00:00:00 UTC, so that the date and time plotbuild
// writes into FOR009.DAT, and beamview draws from there, are the same in
// every snapshot.
#include <ctime>

extern "C" std::time_t time(std::time_t* t) {
  constexpr std::time_t kFixed = 946684800;
  if (t != nullptr) *t = kFixed;
  return kFixed;
}
