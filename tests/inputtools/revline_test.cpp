// revline driven through standard input in a fresh directory: exact
// standard output and exact bytes of FOR001.DAT afterwards.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "program_run.h"

namespace {

using inputtools_test::lines;
using inputtools_test::run_interrupted;
using suite_test::ProgramRun;
using suite_test::WorkDir;

// This is the question revline prints before it reads an answer. It ends without a newline, so the
// output of any run that gets past loading starts with exactly this text.
const std::string kQuestion =
    lines({" ==>> Beamline will be reversed <<==", " All fit sequences will be deleted.",
           " Type codes 6 (update) and 8 will be deleted.",
           " Caution: Not all features may be treated correctly!"}) +
    " Modify FOR001.DAT [Y/N] ? ";

// The deck is written to FOR001.DAT first, because revline reads and rewrites that file in the
// working directory; input becomes its standard input.
ProgramRun run_revline(const WorkDir& dir, const std::string& deck, const std::string& input) {
  dir.write("FOR001.DAT", deck);
  return dir.run("revline", input);
}

TEST(Revline, ReversesASpectrometerArm) {
  WorkDir dir;
  const std::string deck = lines({
      "/SPECTROMETER ARM/",
      "  6. 1. 2. ;",  // before the slits card: dropped
      "  15. 1.0 ;",
      "  1. 1.5 0.7 1.5 0.7 0.0 0.1 9.5 ;",
      "  16. 14. 1.0 ;",
      "  3. 1.0 /D1/ ;",
      "  6. 0. 1. ;",  // after it: kept
      "  8. 5. 1. ;",
      "  3. 0.5 /D2/ ;",
      "  5. 0.4 5.1 30. /Q1/ ;",
      "  13. 4. ;",
      "  3. 0.5 /D3/ ;",
      "  16. 5. 0.5 ;",
      "  16. 12. 0.25 ;",
      "  2. 12.0 ;",
      "  4. 1.5 5.0 /B1/ ;",
      "  2. 12.0 ;",
      "  2. 8.0 ;",
      "  4. 1.5 5.0 /B2/ ;",
      "  2. 8.0 ;",
      "  3. 1.0 /D4/ ;",
      "  7. 0.2 0.1 -1.5 -0.3 ;",
      "  9. 1. ;",
      "  5. 0.4 -5.0 30. /Q2/ ;",
      "  9. .0 ;",
      "  3. 2.0 /D5/ ;",
      "  3. 1.0 /D6/ ;",
      "  10. -1 1 0.0 0.01 /F1/ ;",
      "  3. 0.3 ;",
      "           3. 9.9 /GONE/ ;",  // columns 1 to 10 blank
      "SENTINEL",
      " -1",
      "  10.0 /Q2/ ;",
      "SENTINEL",
      "SENTINEL",
  });
  // The answer y lets the rewrite go ahead, and the run is expected to write nothing to standard
  // error.
  const ProgramRun r = run_revline(dir, deck, "y\n");
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_EQ(r.out, kQuestion);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(dir.read("FOR001.DAT"), lines({
                                        " /*PLOT*SPECTROMETER ARM/",
                                        " 15. 1.0 ;",
                                        " 1. 1.5 0.7 1.5 0.7 0.0 0.1 9.5 ;",
                                        " 16. 14. 1.0 ;",
                                        " 3. 0.3 /D6/ ;",
                                        " 10. -1 1 0.0 0.01 /F1/ ;",
                                        " 3. 1.0 /D5/ ;",
                                        " 3. 2.0 ;",
                                        " 9. 1. ;",
                                        " 5. 0.4 -5.0 30. /Q2/ ;",
                                        " 9. .0 ;",
                                        " 7. 0.2 -0.1 -1.5 0.3 ;",
                                        " 3. 1.0 /D4/ ;",
                                        " 16. 13. 0.25 ;",
                                        " 16. 5. 0.5 ;",
                                        " 20. -180.0 ;",
                                        " 2. 8.0 ;",
                                        " 4. 1.5 5.0 /B2/ ;",
                                        " 2. 8.0 ;",
                                        " 16. 13. 0.25 ;",
                                        " 16. 5. 0.5 ;",
                                        " 2. 12.0 ;",
                                        " 4. 1.5 5.0 /B1/ ;",
                                        " 2. 12.0 ;",
                                        " 20. 180.0 ;",
                                        " 3. 0.5 /D3/ ;",
                                        " 5. 0.4 5.1 30. /Q1/ ;",
                                        " 3. 0.5 /D1/ ;",
                                        " 6. 0. 1. ;",
                                        " 3. 1.0 ;",
                                        " SENTINEL",
                                        " SENTINEL",
                                    }));
}

// A ring sector: two bends in a row, a quadrupole, a third bend.
const std::string kSector = lines({
    "/RING SECTOR/",
    "  1. 1.0 1.0 1.0 1.0 0.0 0.1 5.0 ;",
    "  3. 1.0 /DA/ ;",
    "  2. 10.0 ;",
    "  4. 1.0 5.0 /BA/ ;",
    "  2. 10.0 ;",
    "  2. 11.0 ;",
    "  4. 1.0 5.0 /BB/ ;",
    "  2. 11.0 ;",
    "  5. 0.3 3.0 20. /QA/ ;",
    "  2. 12.0 ;",
    "  4. 1.0 5.0 /BC/ ;",
    "  2. 12.0 ;",
    "  7. 1.0 2.0 3.0 4.0 ;",
    "  3. 2.0 /DB/ ;",
    "SENTINEL",
    "SENTINEL",
});

// BB and BA are adjacent in the input and so share one pair of rotation cards. BC is separated
// from them by QA and gets its own pair. The type 7 card has its second and fourth numbers
// negated.
const std::string kSectorReversed = lines({
    " /*PLOT*RING SECTOR/",
    " 1. 1.0 1.0 1.0 1.0 0.0 0.1 5.0 ;",
    " 3. 2.0 /DB/ ;",
    " 7. 1.0 -2.0 3.0 -4.0 ;",
    " 20. -180.0 ;",
    " 2. 12.0 ;",
    " 4. 1.0 5.0 /BC/ ;",
    " 2. 12.0 ;",
    " 20. 180.0 ;",
    " 5. 0.3 3.0 20. /QA/ ;",
    " 20. -180.0 ;",
    " 2. 11.0 ;",
    " 4. 1.0 5.0 /BB/ ;",
    " 2. 11.0 ;",
    " 2. 10.0 ;",
    " 4. 1.0 5.0 /BA/ ;",
    " 2. 10.0 ;",
    " 20. 180.0 ;",
    " 3. 1.0 /DA/ ;",
    " SENTINEL",
    " SENTINEL",
});

TEST(Revline, RunningTwiceRemovesTheRotationCardsOfTheFirstRun) {
  WorkDir dir;
  ProgramRun r = run_revline(dir, kSector, "Y\n");
  EXPECT_EQ(r.out, kQuestion);
  EXPECT_EQ(dir.read("FOR001.DAT"), kSectorReversed);
  // The second reversal drops the 20. rotation cards and restores the sector order. The cards keep
  // their single leading blank, so the result is not byte-equal to kSector.
  r = dir.run("revline", "\n");  // an empty answer goes on as well
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_EQ(
      dir.read("FOR001.DAT"),
      lines({" /*PLOT*RING SECTOR/", " 1. 1.0 1.0 1.0 1.0 0.0 0.1 5.0 ;", " 3. 1.0 /DA/ ;",
             " 2. 10.0 ;", " 4. 1.0 5.0 /BA/ ;", " 2. 10.0 ;", " 2. 11.0 ;", " 4. 1.0 5.0 /BB/ ;",
             " 2. 11.0 ;", " 5. 0.3 3.0 20. /QA/ ;", " 2. 12.0 ;", " 4. 1.0 5.0 /BC/ ;",
             " 2. 12.0 ;", " 7. 1.0 2.0 3.0 4.0 ;", " 3. 2.0 /DB/ ;", " SENTINEL", " SENTINEL"}));
  dir.run("revline", "y\n");
  EXPECT_EQ(dir.read("FOR001.DAT"), kSectorReversed);
  // Across three rewrites, no backup or temporary file is left beside FOR001.DAT.
  EXPECT_EQ(dir.listing(), "FOR001.DAT\n");
}

TEST(Revline, DecliningOrEndingEarlyLeavesTheFile) {
  // The empty input ends standard input at the question, before any answer is read.
  for (const char* input : {"N\n", "n\n", "no thanks\n", ""}) {
    WorkDir dir;
    const ProgramRun r = run_revline(dir, kSector, input);
    EXPECT_EQ(r.out, kQuestion) << input;
    EXPECT_EQ(dir.read("FOR001.DAT"), kSector) << input;
    EXPECT_EQ(dir.listing(), "FOR001.DAT\n") << input;
    // The exit status is checked only when an answer was given.
    if (*input != '\0') {
      EXPECT_EQ(r.exit_status, 0);
    }
  }
}

TEST(Revline, InterruptAtTheQuestionLeavesTheFile) {
  WorkDir dir;
  dir.write("FOR001.DAT", kSector);
  // The question ends in "[Y/N] ? ", so its first occurrence is when revline waits for its answer
  // on an input that stays open and empty.
  const ProgramRun r = run_interrupted(dir, "revline", "", "[Y/N] ? ", 1);
  // On SIGINT revline reports Interrupt on standard error and exits 1, unlike the status 0 the
  // other tests expect.
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_EQ(r.out, kQuestion);
  EXPECT_EQ(r.err, "Interrupt\n");
  EXPECT_EQ(dir.read("FOR001.DAT"), kSector);
}

// Every failure still exits 0 and leaves FOR001.DAT byte-identical with no other file. The
// expected outputs show which checks come before the question (empty deck, no sentinel, too many
// cards) and which come after it (block markers).
TEST(Revline, FailuresEndWithStatusZeroAndTheFileUnchanged) {
  std::string long_line = lines({"/LONG/", "  1. 1.0 ;"});
  // Leaving out the title, the type 1 card, 999 drifts and SENTINEL make 1001 cards, one over the
  // 1000 named in the message.
  for (int i = 0; i < 999; ++i) long_line += "  3. 1.0 ;\n";
  long_line += "SENTINEL\n";
  std::string many_markers = lines({"/BLOCKS/", "  1. 1.0 ;", "  3. 1.0 ;"});
  // Here 26 opening markers (9. 1.) and 25 closing ones (9. .0) make 51, one over the 50 the
  // message names.
  for (int i = 0; i < 51; ++i) many_markers += i % 2 == 0 ? "  9. 1. ;\n" : "  9. .0 ;\n";
  many_markers += "SENTINEL\n";
  // The deck whose head never ends gets the question and an answer but no message, and its file
  // still stays as it was.
  const struct {
    const char* name;
    std::string deck;
    std::string out;
  } cases[] = {
      {"empty", "", " No SENTINEL card found.\n"},
      {"no sentinel", lines({"/T/", "  1. 1.0 ;", "           SENTINEL"}),
       " No SENTINEL card found.\n"},
      {"head never ends", lines({"/T/", "  1. 1.0 ;", "  16. 3. 1.0 ;", "SENTINEL"}), kQuestion},
      {"1001 cards", long_line,
       " Beamline too long (more than 1000 cards): FOR001.DAT not modified.\n"},
      {"51 block markers", many_markers,
       kQuestion + " More than 50 block markers: FOR001.DAT not modified.\n"},
  };
  for (const auto& c : cases) {
    WorkDir dir;
    const ProgramRun r = run_revline(dir, c.deck, "y\n");
    EXPECT_EQ(r.exit_status, 0) << c.name;
    EXPECT_EQ(r.out, c.out) << c.name;
    EXPECT_EQ(dir.read("FOR001.DAT"), c.deck) << c.name;
    EXPECT_EQ(dir.listing(), "FOR001.DAT\n") << c.name;
  }
}

TEST(Revline, MissingOrUnreadableFile) {
  WorkDir dir;
  ProgramRun r = dir.run("revline", "y\n");
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_EQ(r.out, " Beamline Input_file (FOR001.DAT) not found.\n");
  // With no FOR001.DAT, no output file is created either.
  EXPECT_EQ(dir.listing(), "");
  // A directory at the same path gives the same not-found message as a missing file.
  ASSERT_EQ(::mkdir(dir.file("FOR001.DAT").c_str(), 0755), 0);
  r = dir.run("revline", "y\n");
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_EQ(r.out, " Beamline Input_file (FOR001.DAT) not found.\n");
}

// A beam line of `groups` bends, each between drifts, and `tail` drifts more.
std::string bend_groups(int groups, int tail = 0) {
  // bend_groups(1) gives /ARC/, 1. 1.0, 3. 1.0, 2. 5.0, 4. 1.0 5.0, 2. 5.0, then the closing 3.
  // 1.0 and SENTINEL.
  std::string deck = lines({"/ARC/", "  1. 1.0 ;"});
  for (int i = 0; i < groups; ++i)
    deck += lines({"  3. 1.0 ;", "  2. 5.0 ;", "  4. 1.0 5.0 ;", "  2. 5.0 ;"});
  for (int i = 0; i < tail; ++i) deck += "  3. 2.0 ;\n";
  return deck + lines({"  3. 1.0 ;", "SENTINEL"});
}

// The reversal of bend_groups(groups, tail).
std::string reversed_groups(int groups, int tail) {
  // The closing drift of bend_groups comes first, then the tail drifts, then the groups, and last
  // the drift that led the first group.
  std::string reversed = lines({" /*PLOT*ARC/", " 1. 1.0 ;", " 3. 1.0 ;"});
  for (int i = 0; i < tail; ++i) reversed += " 3. 2.0 ;\n";
  for (int i = 0; i < groups; ++i) {
    // The drift that led each later group now sits between groups, so each group gets its own pair
    // of rotation cards instead of sharing one.
    if (i > 0) reversed += " 3. 1.0 ;\n";
    reversed += lines({" 20. -180.0 ;", " 2. 5.0 ;", " 4. 1.0 5.0 ;", " 2. 5.0 ;", " 20. 180.0 ;"});
  }
  return reversed + lines({" 3. 1.0 ;", " SENTINEL", " SENTINEL"});
}

TEST(Revline, TheBendPassMustReachTheEndOfTheLine) {
  // The pass has 50 steps to spare; here they cover 26 groups.
  WorkDir dir;
  // With 26 groups every group is reversed with both of its rotation cards.
  ProgramRun r = run_revline(dir, bend_groups(26), "y\n");
  EXPECT_EQ(r.out, kQuestion);
  EXPECT_EQ(dir.read("FOR001.DAT"), reversed_groups(26, 0));
  // With 27 the last group would get no closing rotation card.
  const std::string deck = bend_groups(27);
  r = run_revline(dir, deck, "y\n");
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_EQ(r.out, kQuestion + " Too many bend groups to reverse: FOR001.DAT not modified.\n");
  EXPECT_EQ(dir.read("FOR001.DAT"), deck);
  // Cards the pass does not reach are harmless when no rule would act on them.
  r = run_revline(dir, bend_groups(27, 6), "y\n");
  EXPECT_EQ(r.out, kQuestion);
  EXPECT_EQ(dir.read("FOR001.DAT"), reversed_groups(27, 6));
}

TEST(Revline, RotationCardsFillingTheStoreEndTheRun) {
  WorkDir dir;
  std::string deck = lines({"/FULL/", "  1. 1.0 ;", "  2. 5.0 ;", "  4. 1.0 5.0 ;", "  2. 5.0 ;"});
  // Leaving out the title, the type 1 card, three bend cards, 995 drifts and SENTINEL make exactly
  // 1000 cards, so the deck loads. The two rotation cards the reversal adds would make 1002, so
  // the run stops after the question with the too-long message.
  for (int i = 0; i < 995; ++i) deck += "  3. 1.0 ;\n";
  deck += "SENTINEL\n";
  const ProgramRun r = run_revline(dir, deck, "y\n");
  EXPECT_EQ(r.out,
            kQuestion + " Beamline too long (more than 1000 cards): FOR001.DAT not modified.\n");
  EXPECT_EQ(dir.read("FOR001.DAT"), deck);
}

TEST(Revline, SmallRules) {
  const struct {
    const char* name;
    std::string deck;
    std::string after;
  } cases[] = {
      {"title without slash in column 2 and first card a pole face",
       lines({"  TITLE/", "  1. 1.0 ;", "  2. 5.0 ;", "  4. 1.0 5.0 /B/ ;", "  2. 5.0 ;",
              "  3. 1.0 /D/ ;", "SENTINEL"}),
       lines({" TITLE/", " 1. 1.0 ;", " 3. 1.0 /D/ ;", " 20. -180.0 ;", " 2. 5.0 ;",
              " 4. 1.0 5.0 /B/ ;", " 2. 5.0 ;", " SENTINEL", " SENTINEL"})},
      {"title with marker stays; drift before a quadrupole keeps its label",
       lines({"/*PLOT*T/", "  1. 1.0 ;", "  5. 1.0 2.0 /Q/ ;", "  3. 1.0 /D1/ ;", "  3. 2.0 /D2/ ;",
              "SENTINEL"}),
       lines({" /*PLOT*T/", " 1. 1.0 ;", " 3. 2.0 /D1/ ;", " 3. 1.0 ;", " 5. 1.0 2.0 /Q/ ;",
              " SENTINEL", " SENTINEL"})},
      {"long title loses its last columns",
       lines({"/" + std::string(78, 'T') + "/", "  1. 1.0 ;", "  3. 1.0 ;", "SENTINEL"}),
       lines({" /*PLOT*" + std::string(71, 'T') + "/", " 1. 1.0 ;", " 3. 1.0 ;", " SENTINEL",
              " SENTINEL"})},
      {"type 6 kept only after the slits card 16.0 14.; type 1 cards leave the element part",
       lines({"/S/", "  1. 1.0 ;", "  6. 1. ;", "  (COMMENT)", "  16.0 14. 1.0 ;", "  6. 2. ;",
              "  3. 1.0 ;", "  8. 1. ;", "  1. 2.0 ;", "  5. 1.0 2.0 ;", "SENTINEL"}),
       lines({" /*PLOT*S/", " 1. 1.0 ;", " (COMMENT)", " 16.0 14. 1.0 ;", " 5. 1.0 2.0 ;",
              " 3. 1.0 ;", " 6. 2. ;", " SENTINEL", " SENTINEL"})},
      {"a block, nested blocks and an odd marker",
       lines({"/B/", "  1. 1.0 ;", "  9. 0. ;", "  9. 1. ;", "  9. 2. ;", "  3. 1.0 /X/ ;",
              "  9. .0 2 ;", "  9. .0 1 ;", "  5. 1.0 2.0 /Y/ ;", "  9. 3. ;", "  5. 1.0 3.0 /Z/ ;",
              "  9. .0 3 ;", "SENTINEL"}),
       lines({" /*PLOT*B/", " 1. 1.0 ;", " 9. 3. ;", " 5. 1.0 3.0 /Z/ ;", " 9. .0 3 ;",
              " 5. 1.0 2.0 /Y/ ;", " 9. 1. ;", " 9. 2. ;", " 3. 1.0 /X/ ;", " 9. .0 2 ;",
              " 9. .0 1 ;", " 9. 0. ;", " SENTINEL", " SENTINEL"})},
      {"parameters 12 and 13 exchanged in front of the reversed bend; 16.0 stays",
       lines({"/P/", "  1. 1.0 ;", "  16. 12. 0.5 ;", "  16. 13. 0.7 ;", "  16. 7. 1.0 ;",
              "  16.0 8. 2.0 ;", "  2. 5.0 ;", "  4. 1.0 5.0 ;", "  2. 5.0 ;", "SENTINEL"}),
       lines({" /*PLOT*P/", " 1. 1.0 ;", " 16. 12. 0.7 ;", " 16. 13. 0.5 ;", " 16. 7. 1.0 ;",
              " 20. -180.0 ;", " 2. 5.0 ;", " 4. 1.0 5.0 ;", " 2. 5.0 ;", " 20. 180.0 ;",
              " 16.0 8. 2.0 ;", " SENTINEL", " SENTINEL"})},
  };
  // Only the question is expected on standard output, so none of these decks should trigger a
  // failure message.
  for (const auto& c : cases) {
    WorkDir dir;
    const ProgramRun r = run_revline(dir, c.deck, "y\n");
    EXPECT_EQ(r.out, kQuestion) << c.name;
    EXPECT_EQ(dir.read("FOR001.DAT"), c.after) << c.name;
  }
}

}  // namespace
