/*
 * Maps a typed keyword to a Keyword by walking one fixed table in order and taking the first entry
 * that matches. QDAC and QAMP match on their first two characters and rewrite the caller's keyword
 * to the full form. The caller can leave the mode keywords out of the search.
 */
#include "listers/tables/keywords.h"

#include <string_view>

namespace tables {
namespace {

struct KeywordEntry {
  std::string_view full;
  std::string_view short_form;  // a two-character prefix when `prefix`
  bool prefix;
  bool mode;
  Keyword keyword;
};

// Every entry except QDAC and QAMP needs the whole 10-character field to equal its full or short
// form, e.g. "BEAM" or "BE" but not "BEA".
constexpr KeywordEntry kKeywords[] = {
    {"BEAM", "BE", false, false, Keyword::kBeam},
    {"QDAC", "QD", true, false, Keyword::kQdac},
    {"QAMP", "QA", true, false, Keyword::kQamp},
    {"QUADS", "Q", false, false, Keyword::kQuads},
    {"BENDS", "B", false, false, Keyword::kBends},
    {"BEAMLINE", "BL", false, false, Keyword::kBeamline},
    {"FITS", "F", false, false, Keyword::kFits},
    {"DISPLAY", "D", false, false, Keyword::kDisplay},
    {"SHIFTS", "S", false, false, Keyword::kShifts},
    {"PRINT", "P", false, true, Keyword::kPrint},
    {"SCREEN", "SC", false, true, Keyword::kScreen},
    {"FILE", "FI", false, true, Keyword::kFile},
    {"COOR", "C", false, false, Keyword::kCoor},
};

bool matches(const KeywordEntry& e, const rec::Text<10>& keyword) {
  // Only two characters count, so "QDX" and "QD" both match QDAC.
  if (e.prefix) return keyword.view().substr(0, 2) == e.short_form;
  return keyword == e.full || keyword == e.short_form;
}

}  // namespace

Keyword match_keyword(rec::Text<10>& keyword, bool with_modes) {
  for (const KeywordEntry& e : kKeywords) {
    if (e.mode && !with_modes) continue;
    if (!matches(e, keyword)) continue;
    if (e.prefix) keyword = e.full;
    return e.keyword;
  }
  // A blank field matches no entry, because every form has letters; kBlank lets the caller tell an
  // empty entry from a wrong one.
  return keyword.is_blank() ? Keyword::kBlank : Keyword::kNoMatch;
}

}  // namespace tables
