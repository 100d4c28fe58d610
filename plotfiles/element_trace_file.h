// FOR002.DAT, Kelvarion's element records (ElementTraceFile): a header record
// with the unit words, then one record per element, beam-values update, fit
// constraint or parameter.  Only the first 48 bytes of the header and the
// first 148 bytes of every further record are read; the rest is skipped.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "common/record.h"

namespace plotfiles {

inline constexpr int kElementTraceUnit = 2;
inline constexpr std::string_view kElementTraceFileName = "FOR002.DAT";

struct TraceHeaderRecord {
  std::array<rec::Text<4>, 11> XDIME;  // XDIME[0] is word 1
  float AMP = 0.0F;
};

// Arrays are 0-based here: XDA[0] is XDA(1), SIG[0] is SIG(1), RM[0] is RM(1).
struct TraceElementRecord {
  std::int32_t TYP = 0;
  rec::Text<4> LAB;
  std::array<float, 4> XDA{};
  float ZS = 0.0F;
  std::array<float, 17> SIG{};
  std::array<float, 13> RM{};
};

void write_trace_header(int unit, const TraceHeaderRecord& header);
rec::IoStatus read_trace_header(int unit, rec::Alt alt, TraceHeaderRecord& header);

void write_trace_element(int unit, const TraceElementRecord& record);
rec::IoStatus read_trace_element(int unit, rec::Alt alt, TraceElementRecord& record);

// A fit-constraint record (type 10) keeps integers and 4-character label texts
// in some of its real words.  These give a word's four bytes the other meaning.
// Its varied-parameter labels stand in SIG(4) to SIG(17), 14 at most.
inline constexpr std::int32_t kMaxFitRecordLabels = 14;
std::int32_t word_as_integer(float word);
rec::Text<4> word_as_text(float word);
float integer_word(std::int32_t value);
float text_word(std::string_view text);

}  // namespace plotfiles
