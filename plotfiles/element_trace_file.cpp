/*
 * Writes and reads FOR002's header and element records field by field. It also changes what a
 * single 4-byte word means, real, integer or text, by copying its bits, with no numeric
 * conversion.
 */
#include "plotfiles/element_trace_file.h"

#include <bit>

namespace plotfiles {

void write_trace_header(int unit, const TraceHeaderRecord& header) {
  rec::write_record(unit, header.XDIME, header.AMP);
}

rec::IoStatus read_trace_header(int unit, rec::Alt alt, TraceHeaderRecord& header) {
  return rec::read_record(unit, alt, header.XDIME, header.AMP);
}

void write_trace_element(int unit, const TraceElementRecord& record) {
  rec::write_record(unit, record.TYP, record.LAB, record.XDA, record.ZS, record.SIG, record.RM);
}

rec::IoStatus read_trace_element(int unit, rec::Alt alt, TraceElementRecord& record) {
  return rec::read_record(unit, alt, record.TYP, record.LAB, record.XDA, record.ZS, record.SIG,
                          record.RM);
}

std::int32_t word_as_integer(float word) {
  // Only the bits move, so word_as_integer(integer_word(5)) gives 5 back.
  return std::bit_cast<std::int32_t>(word);
}

rec::Text<4> word_as_text(float word) {
  const auto bits = std::bit_cast<std::uint32_t>(word);
  rec::Text<4> text;
  // Character 0 comes from the highest byte, matching text_word, which packs the first character
  // into the top byte. The two functions round-trip.
  for (int i = 0; i < 4; ++i) text[i] = static_cast<char>(bits >> (24 - 8 * i));
  return text;
}

float integer_word(std::int32_t value) {
  return std::bit_cast<float>(value);
}

float text_word(std::string_view text) {
  // The text is fitted to four characters by Text<4> before packing.
  const rec::Text<4> padded(text);
  std::uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) bits = (bits << 8) | static_cast<unsigned char>(padded[i]);
  return std::bit_cast<float>(bits);
}

}  // namespace plotfiles
