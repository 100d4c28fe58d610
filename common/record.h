// The record library: everything a program of the suite needs to read and
// write its files, talk on the terminal and end.
#pragma once

#include "common/formatted.h"
#include "common/framed.h"
#include "common/message.h"
#include "common/program.h"
#include "common/rewrite_file.h"
#include "common/status.h"
#include "common/text.h"
#include "common/units.h"
