#include "plotfiles/envelope_curve_file.h"

namespace plotfiles {

void write_envelope_flags(int unit, const EnvelopeFlagRecord& f) {
  rec::write_record(unit, f.IENV, f.IENV, f.IDISP, f.KDISP, f.IRAX, f.IRAY, f.IPOIN, f.last_z);
}

rec::IoStatus read_envelope_flags(int unit, rec::Alt alt, EnvelopeFlagRecord& f) {
  std::int32_t first = 0;
  return rec::read_record(unit, alt, first, f.IENV, f.IDISP, f.KDISP, f.IRAX, f.IRAY, f.IPOIN,
                          f.last_z);
}

void write_envelope_samples(int unit, const std::vector<EnvelopeSample>& samples) {
  rec::RecordWriter w(unit);
  for (const EnvelopeSample& s : samples) {
    w.put(s.ZQ).put(s.XQ).put(s.YQ).put(s.DQ).put(s.DQY).put(s.RAX).put(s.RAY);
  }
  w.finish();
}

// The count comes from the file, so the samples are kept one by one as they
// are read: a count beyond what the record holds costs no more memory than
// the record.
rec::IoStatus read_envelope_samples(int unit, rec::Alt alt, std::int32_t count,
                                    std::vector<EnvelopeSample>& samples) {
  samples.clear();
  rec::RecordReader r(unit, alt);
  for (std::int32_t k = 0; k < count; ++k) {
    EnvelopeSample s;
    r.get(s.ZQ).get(s.XQ).get(s.YQ).get(s.DQ).get(s.DQY).get(s.RAX).get(s.RAY);
    if (!r.status().ok()) break;
    samples.push_back(s);
  }
  return r.finish();
}

}  // namespace plotfiles
