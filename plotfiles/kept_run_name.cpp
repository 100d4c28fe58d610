/*
 * Names a kept run after its file.
 */
#include "plotfiles/kept_run_name.h"

namespace plotfiles {

std::string kept_run_name(std::string_view base, int n) {
  std::string name(base);
  name += '.';
  // For example, "FOR007.DAT" with n 3 gives "FOR007.DAT.3". Only n from 0 to 9 gives a digit.
  name += static_cast<char>('0' + n);
  return name;
}

}  // namespace plotfiles
