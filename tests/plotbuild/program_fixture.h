// Program tests of plotbuild and replot: a hand-made FOR002.DAT written
// through the file definitions and the other input files, in the current
// work directory.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/record.h"
#include "framed_bytes.h"
#include "plotfiles/element_trace_file.h"
#include "work_dir.h"

// Beam values of an element record (the words of SIG and RM by name).
struct Beam {
  float X0 = 0, X0P = 0, Y0 = 0, Y0P = 0;
  float XMAX = 0, PXMAX = 0, YMAX = 0, PYMAX = 0, DLMAX = 0, DPPMAX = 0;
  float R12X = 0, R34 = 0, R56 = 0, R13 = 0, R24 = 0;
  float CX = 0, SX = 0, D = 0, CPX = 0, SPX = 0, DP = 0;
  float CY = 0, SY = 0, DY = 0, CPY = 0, SPY = 0, DPY = 0, R66 = 1;
};

// Builds FOR002.DAT record by record.
class TraceFile {
 public:
  TraceFile() {
    const char* words[11] = {"MM", "MR", "", "MR", "CM", "PC", "DEG", "M", "KG", "", "GEV"};
    for (int i = 0; i < 11; ++i) header_.XDIME[i] = words[i];
  }
  plotfiles::TraceHeaderRecord& header() { return header_; }

  TraceFile& add(const plotfiles::TraceElementRecord& r) {
    records_.push_back(r);
    return *this;
  }
  TraceFile& add(std::int32_t TYP, std::string_view LAB, std::array<float, 4> XDA, float ZS,
                 const Beam& b = Beam()) {
    plotfiles::TraceElementRecord r;
    r.TYP = TYP;
    r.LAB = LAB;
    r.XDA = XDA;
    r.ZS = ZS;
    r.SIG = {b.X0,    b.X0P,   b.Y0,     b.Y0P,  0,     0,     b.XMAX, b.PXMAX, b.YMAX,
             b.PYMAX, b.DLMAX, b.DPPMAX, b.R12X, b.R34, b.R56, b.R13,  b.R24};
    r.RM = {b.CX, b.SX, b.D, b.CPX, b.SPX, b.DP, b.CY, b.SY, b.DY, b.CPY, b.SPY, b.DPY, b.R66};
    return add(r);
  }
  // A fit-constraint record with its chi-squared and varied-parameter labels.
  TraceFile& fit(std::string_view LAB, std::array<float, 4> codes, float ZZ, float VAL, float chi,
                 std::vector<std::string_view> labels = {}, std::int32_t fail = 0) {
    plotfiles::TraceElementRecord r;
    r.TYP = 10;
    r.LAB = LAB;
    r.XDA = codes;
    r.ZS = VAL;
    r.SIG[0] = ZZ;
    r.SIG[1] = chi;
    r.SIG[2] = plotfiles::integer_word(static_cast<std::int32_t>(labels.size()));
    for (std::size_t k = 0; k < labels.size() && k < 14; ++k) {
      r.SIG[3 + k] = plotfiles::text_word(labels[k]);
    }
    r.RM[9] = plotfiles::integer_word(fail);
    return add(r);
  }

  void write(const char* name = "FOR002.DAT") const {
    rec::open(90, name, rec::OpenStatus::kUnknown, rec::Form::kUnformatted);
    plotfiles::write_trace_header(90, header_);
    for (const auto& r : records_) plotfiles::write_trace_element(90, r);
    rec::close(90);
  }

 private:
  plotfiles::TraceHeaderRecord header_;
  std::vector<plotfiles::TraceElementRecord> records_;
};

// The other input files of a run.
inline void write_inputs(const std::string& display = "",
                         const std::string& title = "BEAM LINE 1 *PLOT*\n") {
  suite_test::write_file("FOR004.DAT", display);
  suite_test::write_file("FOR001.DAT", title);
}

inline const std::string kWritten = " Plot files and data tables written.\n";
