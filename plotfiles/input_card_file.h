// FOR001.DAT, the computation's input that the user keeps: card images, one
// a line.  The builder takes its title card; fitedit and revline hold it in
// the card store of inputtools/ and rewrite it whole.
#pragma once

#include <string_view>

namespace plotfiles {

inline constexpr int kInputCardUnit = 1;
inline constexpr std::string_view kInputCardFileName = "FOR001.DAT";

}  // namespace plotfiles
