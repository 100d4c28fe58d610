// Element kinds by type code, as the computation's listings name them.
#pragma once

#include <string_view>

namespace standin {

// The 10-character kind of an element record's type code; blanks for a
// type code that makes no element.
std::string_view kind_name(int type);

}  // namespace standin
