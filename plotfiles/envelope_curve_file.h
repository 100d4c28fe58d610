// FOR007.DAT and its kept copies, the envelope curves (EnvelopeCurveFile):
// a flag record and one record with every sample, in plot units.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "common/record.h"

namespace plotfiles {

inline constexpr int kEnvelopeCurveUnit = 7;
inline constexpr std::string_view kEnvelopeCurveFileName = "FOR007.DAT";
// The builder writes at most this many samples.
inline constexpr std::int32_t kMaxEnvelopeSamples = 400;

// Record 1, 32 bytes.  IENV stands twice in the file; a reader keeps the
// second and reads over the first, as the display does.
struct EnvelopeFlagRecord {
  std::int32_t IENV = 0;
  std::int32_t IDISP = 0;
  std::int32_t KDISP = 0;
  std::int32_t IRAX = 0;
  std::int32_t IRAY = 0;
  std::int32_t IPOIN = 0;
  float last_z = 0.0F;  // ZQ of the last sample, 0.0 without samples
};

// One sample of record 2, 28 bytes.
struct EnvelopeSample {
  float ZQ = 0.0F;
  float XQ = 0.0F;
  float YQ = 0.0F;
  float DQ = 0.0F;
  float DQY = 0.0F;
  float RAX = 0.0F;
  float RAY = 0.0F;
};

void write_envelope_flags(int unit, const EnvelopeFlagRecord& flags);
rec::IoStatus read_envelope_flags(int unit, rec::Alt alt, EnvelopeFlagRecord& flags);

void write_envelope_samples(int unit, const std::vector<EnvelopeSample>& samples);
// Reads `count` samples (0 or less: none) from record 2.  When the record
// holds fewer, the status is "off end of record" and `samples` holds those
// read whole.
rec::IoStatus read_envelope_samples(int unit, rec::Alt alt, std::int32_t count,
                                    std::vector<EnvelopeSample>& samples);

}  // namespace plotfiles
