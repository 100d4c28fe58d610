// .dispoff as the display reads it, and its rewrite with a new window size:
// the offsets read before stand in the file after it, with the new size.
#include "fuzz/support/fuzz_support.h"
#include "plotfiles/window_geometry_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace pf = plotfiles;
  const fuzz::InWorkDir here;
  fuzz::put_file(pf::kWindowGeometryFileName, {data, size});
  pf::WindowGeometry before;
  const bool readable = pf::read_window_geometry(before);
  pf::rewrite_window_size(800, 640);
  pf::WindowGeometry after;
  fuzz::expect(pf::read_window_geometry(after) == readable, "rewrite changed whether it reads");
  if (!readable) return 0;
  fuzz::expect(after.x_offset == before.x_offset && after.y_offset == before.y_offset,
               "rewrite lost the window's offsets");
  fuzz::expect(after.width == 800 && after.height == 640, "rewrite did not store the size");
  return 0;
}
