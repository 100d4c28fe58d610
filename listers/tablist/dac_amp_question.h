// After the QUADS table: the question whether to list the DAC list as DAC
// values or as currents.
#pragma once

#include "listers/tables/session.h"

namespace tablist {

tables::Next ask_dac_or_amp(tables::Session& session);

}  // namespace tablist
