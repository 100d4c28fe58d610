/*
 * Both entry points go through open_and_read. It opens the existing file and reads its one record,
 * and it closes the unit only when the read fails. read_window_geometry closes the unit at once.
 * rewrite_window_size rewinds the unit and writes the stored offsets back with the new size.
 */
#include "plotfiles/window_geometry_file.h"

namespace plotfiles {
namespace {

constexpr std::string_view kLayout = "(4I6)";

// Opens the file and reads its record, leaving the unit open on success.
bool open_and_read(WindowGeometry& g) {
  constexpr int unit = kWindowGeometryUnit;
  if (!rec::open(unit, kWindowGeometryFileName, rec::OpenStatus::kOld, rec::Form::kFormatted,
                 rec::Access::kSequential, rec::kErrAlt)
           .ok()) {
    return false;
  }
  // An end of file is handled like an error, so an empty file also returns false.
  if (!rec::read(unit, kLayout, rec::kErrEndAlt, g.x_offset, g.y_offset, g.width, g.height).ok()) {
    rec::close(unit);
    return false;
  }
  return true;
}

}  // namespace

bool read_window_geometry(WindowGeometry& geometry) {
  if (!open_and_read(geometry)) return false;
  rec::close(kWindowGeometryUnit);
  return true;
}

void rewrite_window_size(std::int32_t width, std::int32_t height) {
  WindowGeometry g;
  if (!open_and_read(g)) return;
  // Rewinding first makes the write replace the record just read.
  rec::rewind(kWindowGeometryUnit);
  rec::write(kWindowGeometryUnit, kLayout, g.x_offset, g.y_offset, width, height);
  rec::close(kWindowGeometryUnit);
}

}  // namespace plotfiles
