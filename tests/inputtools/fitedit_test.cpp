// fitedit driven through standard input in a fresh directory: exact
// standard output and exact bytes of FOR001.DAT afterwards.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "program_run.h"

namespace {

using inputtools_test::lines;
using inputtools_test::run_interrupted;
using suite_test::ProgramRun;
using suite_test::WorkDir;

// Prompts are matched with no newline after them, because each answer is read on the prompt's
// line; expected outputs glue a prompt straight onto the next message.
const std::string kPrompt = " >Enter code or press HELP : ";
// The five list prompts below come, in this order, from the dialog that builds a new fit sequence;
// each list ends at an empty answer, so a list of k answers shows its prompt k+1 times.
const std::string kArbitrary = "  Enter entire arbitrary line:           ";
const std::string kFitActivated = "  Enter Label of Fit to be activated:    ";
const std::string kFitDeactivated = "  Enter Label of Fit to be deactivated:  ";
const std::string kQuadActivated = "  Enter Label of Quad to be activated:   ";
const std::string kQuadDeactivated = "  Enter Label of Quad to be deactivated: ";

// Appends `text` `times` times; a count of zero or less gives an empty string.
std::string repeated(const std::string& text, int times) {
  std::string joined;
  for (int i = 0; i < times; ++i) joined += text;
  return joined;
}

// A transfer line with three fit sequences: one with a title line, one
// without, one titled and deactivated; the basic sequence carries the marker.
const std::string kTransferDeck = lines({
    "/*PLOT*TRANSFER LINE T2/",
    "  1. 1.2 0.8 1.5 0.6 0.0 0.05 12.0 ;",
    "  3. 2.0 /D1/ ;",
    "  5. 0.3 -4.2 25. /QF/ ;",
    "  3. 1.0 /D2/ ;",
    "  5. 0.3 3.9 25. /QD/ ;",
    "  3. 2.5 /D3/ ;",
    "SENTINEL",
    "/WAIST AT END/",
    " -1",
    "  10.0 /D3/ ;",
    "  5.01 /QF/ ;",
    "  5.01 /QD/ ;",
    "SENTINEL",
    " -9",
    "  10.0 /D2/ ;",
    "  5.01 /QF/ ;",
    "SENTINEL",
    " /SYMMETRIC/",
    " -9 old fit",
    " -10.0 /D1/ ;",
    "SENTINEL",
    "SENTINEL",
});

// FOR001.DAT is overwritten with `deck` before each run, so a WorkDir can be reused and every run
// starts from known bytes; `input` becomes the program's standard input.
ProgramRun run_fitedit(const WorkDir& dir, const std::string& deck, const std::string& input) {
  dir.write("FOR001.DAT", deck);
  return dir.run("fitedit", input);
}

// Only the basic sequence is present: "P" just repeats the no-fit message, while "1" runs the
// dialog, whose answer lists become cards between a -1 indicator and a SENTINEL: fits to activate
// as 10.0, fits to deactivate as -10.0, quads as 5.01 or 5.0, and arbitrary lines as typed.
TEST(Fitedit, BasicSequenceOnlyGetsFirstFitSequenceFromTheDialog) {
  WorkDir dir;
  const std::string deck = lines({
      "/KICKER LINE/",
      "  1. 1.2 0.8 1.5 0.6 0.0 0.05 12.0 ;",
      "  3. 2.0 /D1/ ;",
      "  5. 0.3 -4.2 25. /QF/ ;",
      "SENTINEL",
      "SENTINEL",
  });
  // "QUADRUPOLE" is cut to its first four characters.
  const ProgramRun r = run_fitedit(dir, deck,
                                   lines({"P", "1", "F1", "F2", "", "FX", "", "QF", "QUADRUPOLE",
                                          "", "QD", "", " 16. 1. 0.0 ;", "", ""}));
  EXPECT_EQ(r.exit_status, 0);
  // The lists hold 2, 1, 2, 1 and 1 answers, so with their empty answers they show 3, 2, 3, 2 and
  // 2 prompts.
  EXPECT_EQ(r.out,
            " Input_file contains only basic sequence,\n"
            " No fit_sequence found\n" +
                kPrompt + " No fit_sequence found\n" + kPrompt +
                // The prompt before every answer.
                repeated(kFitActivated, 3) + repeated(kFitDeactivated, 2) +
                repeated(kQuadActivated, 3) + repeated(kQuadDeactivated, 2) +
                repeated(kArbitrary, 2) +
                lines({" *** Sequence #  2 ***", " # 1   -1", " # 2    10.0 /F1/ ;",
                       " # 3    10.0 /F2/ ;", " # 4   -10.0 /FX/ ;", " # 5    5.01 /QF/ ;",
                       " # 6    5.01 /QUAD/ ;", " # 7    5.0  /QD/ ;", " # 8   16. 1. 0.0 ;",
                       " # 9   SENTINEL"}) +
                kPrompt + " FOR001.DAT modified.\n");
  EXPECT_EQ(dir.read("FOR001.DAT"),
            lines({" /KICKER LINE/", "  1. 1.2 0.8 1.5 0.6 0.0 0.05 12.0 ;", "  3. 2.0 /D1/ ;",
                   "  5. 0.3 -4.2 25. /QF/ ;", " SENTINEL", " /*PLOT*/", " -1", "  10.0 /F1/ ;",
                   "  10.0 /F2/ ;", " -10.0 /FX/ ;", "  5.01 /QF/ ;", "  5.01 /QUAD/ ;",
                   "  5.0  /QD/ ;", " 16. 1. 0.0 ;", " SENTINEL", " SENTINEL"}));
  EXPECT_EQ(r.err, "");
}

// S repeats the status; A4 turns sequence 4's -9 into -1 and drops the text after it; D2 turns -1
// into -9; P4 lists sequence 4; P3,2 lists sequence 3, whose four lines fit in one window.
TEST(Fitedit, SwitchesListsAndMovesTheMarkerToTheLastActiveSequence) {
  WorkDir dir;
  const ProgramRun r = run_fitedit(dir, kTransferDeck, lines({"S", "A4", "D2", "P4", "P3,2", ""}));
  EXPECT_EQ(r.exit_status, 0);
  // The basic sequence counts as sequence 1 among the four; the last SENTINEL card is not counted.
  const std::string status =
      lines({" Input_file contains  4 sequences.", " Deactivated Sequences are:  3, 4,"});
  // At exit the status is printed once more, now with 2 and 3 deactivated, before the file is
  // written.
  EXPECT_EQ(r.out, status + kPrompt + status + kPrompt + " Sequence #  4 activated\n" + kPrompt +
                       " Sequence #  2 deactivated\n" + kPrompt +
                       lines({" *** Sequence #  4 ***", " # 1   /SYMMETRIC/", " # 2   -1",
                              " # 3   -10.0 /D1/ ;", " # 4  SENTINEL"}) +
                       kPrompt +
                       lines({" *** Sequence #  3 ***", " # 1   -9", " # 2    10.0 /D2/ ;",
                              " # 3    5.01 /QF/ ;", " # 4  SENTINEL"}) +
                       kPrompt +
                       lines({" Deactivated Sequences are:  2, 3,", " FOR001.DAT modified."}));
  // The marker leaves the basic title and goes inside the title of sequence 4, the last active
  // one.
  EXPECT_EQ(dir.read("FOR001.DAT"), lines({" /TRANSFER LINE T2/",
                                           "  1. 1.2 0.8 1.5 0.6 0.0 0.05 12.0 ;",
                                           "  3. 2.0 /D1/ ;",
                                           "  5. 0.3 -4.2 25. /QF/ ;",
                                           "  3. 1.0 /D2/ ;",
                                           "  5. 0.3 3.9 25. /QD/ ;",
                                           "  3. 2.5 /D3/ ;",
                                           " SENTINEL",
                                           " /WAIST AT END/",
                                           " -9",
                                           "  10.0 /D3/ ;",
                                           "  5.01 /QF/ ;",
                                           "  5.01 /QD/ ;",
                                           " SENTINEL",
                                           " -9",
                                           "  10.0 /D2/ ;",
                                           "  5.01 /QF/ ;",
                                           " SENTINEL",
                                           " /*PLOT*SYMMETRIC/",
                                           " -1",
                                           " -10.0 /D1/ ;",
                                           " SENTINEL",
                                           " SENTINEL"}));
}

// With every fit sequence deactivated the marker stays in the basic sequence's title.
TEST(Fitedit, AllSequencesDeactivatedPutsTheMarkerOnTheBasicSequence) {
  WorkDir dir;
  const ProgramRun r = run_fitedit(dir, kTransferDeck, lines({"D2", ""}));
  EXPECT_EQ(r.out,
            lines({" Input_file contains  4 sequences.", " Deactivated Sequences are:  3, 4,"}) +
                kPrompt + " Sequence #  2 deactivated\n" + kPrompt +
                lines({" All Fit-Sequences are deactivated.", " FOR001.DAT modified."}));
  // Only the first line of the written file is checked.
  const std::string file = dir.read("FOR001.DAT");
  EXPECT_EQ(file.substr(0, file.find('\n')), " /*PLOT*TRANSFER LINE T2/");
}

// An empty fit sequence, and one with a title line but no " -1": their
// SENTINEL cards stay, so the sequences stay apart.
TEST(Fitedit, SequenceWithoutIndicatorLineIsNotSwitched) {
  WorkDir dir;
  // Sequence 2 is a lone SENTINEL, sequence 3 a title and SENTINEL with no indicator, and sequence
  // 4 is deactivated, so the status names only 4.
  const std::string deck = lines({"/T/", "  1. 1.0 ;", "SENTINEL", "SENTINEL", "/TITLED/",
                                  "SENTINEL", " -9", "  10.0 /D1/ ;", "SENTINEL", "SENTINEL"});
  const ProgramRun r = run_fitedit(dir, deck, lines({"D2", "A3", "A4", ""}));
  EXPECT_EQ(r.out, " Input_file contains  4 sequences.\n Deactivated Sequences are:  4,\n" +
                       kPrompt + " Sequence #  2 has no indicator line\n" + kPrompt +
                       " Sequence #  3 has no indicator line\n" + kPrompt +
                       " Sequence #  4 activated\n" + kPrompt + " FOR001.DAT modified.\n");
  EXPECT_EQ(dir.read("FOR001.DAT"),
            lines({" /T/", "  1. 1.0 ;", " SENTINEL", " SENTINEL", " /TITLED/", " SENTINEL",
                   " /*PLOT*/", " -1", "  10.0 /D1/ ;", " SENTINEL", " SENTINEL"}));
}

// Each code gets one prompt; a refused code changes nothing and the next prompt follows.
TEST(Fitedit, RefusesCodesThatDoNotFit) {
  WorkDir dir;
  const char* codes[] = {"D1",    "A5", "D2,1", "-1",  "0",   "5",    "-5",  "3:5",  "12345",
                         "P1234", "P7", "2,-9", "2,9", "2,6", "2,-6", "XYZ", "a2:1", "3,4:x"};
  const char* answers[] = {
      " Sequence #  1 not allowed",
      " Sequence #  5 not allowed",
      "nonsense",
      " Sequence # -1 not allowed",
      " Sequence #  0 not allowed",
      " Sequence #  5 not allowed",
      " Sequence # -5 not allowed",
      "nonsense",
      "nonsense",
      "nonsense",
      " Sequence #  7 not allowed",
      " Line #  9 not allowed",
      " Line #  9 not allowed",
      " Line #  6 not allowed",
      " Line #  6 not allowed",
      "nonsense",
      "nonsense",
      "nonsense",
  };
  std::string input;
  std::string expected =
      lines({" Input_file contains  4 sequences.", " Deactivated Sequences are:  3, 4,"});
  // Input and expected output grow together: each code adds one input line, and one prompt
  // followed by its reply.
  for (std::size_t i = 0; i < std::size(codes); ++i) {
    input += std::string(codes[i]) + "\n";
    const std::string answer = answers[i];
    expected += kPrompt +
                (answer == "nonsense"
                     ? std::string(" Input doesn't make sense, try again or consult HELP feature.")
                     : answer) +
                "\n";
  }
  // The extra newline is the empty code that ends the session and writes the file.
  const ProgramRun r = run_fitedit(dir, kTransferDeck, input + "\n");
  EXPECT_EQ(r.out, expected + kPrompt +
                       lines({" Deactivated Sequences are:  3, 4,", " FOR001.DAT modified."}));
  // Nothing was changed but the marker, now on the last active sequence.
  const std::string file = dir.read("FOR001.DAT");
  // The marker moves into the title of sequence 2, the last one still active, with its -1 right
  // after.
  EXPECT_NE(file.find(" /TRANSFER LINE T2/\n"), std::string::npos);
  EXPECT_NE(file.find(" /*PLOT*WAIST AT END/\n -1\n"), std::string::npos);
}

// Edits that leave a fit sequence without its indicator line, or with a card
// where a title or an indicator line would stand; D and A, and the marker at
// the end, must leave every card where the user put it.  A deck is its title
// card and its fit sequences (the rest of the basic sequence and the end
// sequence are added); `said` is the line the program writes for the last
// code (the marker's line when that is the empty code).
TEST(Fitedit, CardsTheUserDidNotTouchStayAsTheyAre) {
  // Cards here are in their written form, with a leading blank, so the same vectors serve both as
  // input and as the expected file.
  const std::string title = " /T2 LINE/";
  const std::string fx = "  10.0 /FX/ ;";
  const std::string q9 = "  5.01 /Q9/ ;";
  const std::string typed = "  10.0 /FZ/ ;";
  const std::string minus10 = " -10. 1. 1. 1.0 0.1 /FX/ ;";
  const std::string no_indicator = " Sequence #  2 has no indicator line";
  // This is said at exit when the title card has no slash in columns 1 to 10; the file then stays
  // unchanged.
  const std::string no_marker = " No *PLOT* marker: the title card has no / in columns 1 to 10.";
  // Each case holds the deck's title and fit sequences, the codes typed before the empty exit
  // code, a line expected right after some prompt, and the deck expected afterwards.
  const struct {
    const char* name;
    std::vector<std::string> deck;
    std::vector<std::string> keys;
    std::string said;
    std::vector<std::string> after;
  } cases[] = {
      {"indicator deleted, then D",
       {title, " /WAIST/", " -1", fx, q9, " SENTINEL"},
       {"2,-2", "D2"},
       no_indicator,
       {title, " /*PLOT*WAIST/", fx, q9, " SENTINEL"}},
      {"indicator deleted, then A",
       {title, " /WAIST/", " -1", fx, q9, " SENTINEL"},
       {"2,-2", "A2"},
       no_indicator,
       {title, " /*PLOT*WAIST/", fx, q9, " SENTINEL"}},
      {"title and indicator deleted",
       {title, " /WAIST/", " -1", fx, q9, " SENTINEL"},
       {"2,-1:2", "D2"},
       no_indicator,
       {title, " /*PLOT*/", fx, q9, " SENTINEL"}},
      {"card typed in front of the title",
       {title, " /WAIST/", " -1", fx, " SENTINEL"},
       {"2,0", typed, "", "D2"},
       no_indicator,
       {title, " /*PLOT*/", typed, " /WAIST/", " -1", fx, " SENTINEL"}},
      {"card typed after the title",
       {title, " /WAIST/", " -1", fx, " SENTINEL"},
       {"2,1", typed, "", "A2"},
       no_indicator,
       {title, " /*PLOT*WAIST/", typed, " -1", fx, " SENTINEL"}},
      {"card typed in front of an untitled sequence",
       {title, " -1", fx, " SENTINEL"},
       {"2,0", typed, "", "D2"},
       no_indicator,
       {title, " /*PLOT*/", typed, " -1", fx, " SENTINEL"}},
      {"never an indicator line",
       {title, " /WAIST/", fx, " SENTINEL"},
       {"D2"},
       no_indicator,
       {title, " /*PLOT*WAIST/", fx, " SENTINEL"}},
      {"-1 in columns 1 to 10 of a card",
       {title, minus10, q9, " SENTINEL"},
       {"D2"},
       no_indicator,
       {title, " /*PLOT*/", minus10, q9, " SENTINEL"}},
      {"title after column 10",
       {title, "           /WAIST/", " -1", fx, " SENTINEL"},
       {"A2"},
       no_indicator,
       {title, " /*PLOT*/", "           /WAIST/", " -1", fx, " SENTINEL"}},
      {"new sequence, its indicator deleted",
       {title, " /WAIST/", " -1", fx, " SENTINEL"},
       {"2", "FZ", "", "", "", "", "", "3,-1", "D3"},
       " Sequence #  3 has no indicator line",
       {title, " /WAIST/", " -1", fx, " SENTINEL", " /*PLOT*/", typed, " SENTINEL"}},
      {"ordinary D",
       {title, " /WAIST/", " -1", fx, " SENTINEL"},
       {"D2"},
       " Sequence #  2 deactivated",
       {" /*PLOT*T2 LINE/", " /WAIST/", " -9", fx, " SENTINEL"}},
      {"title card in quotes", {" 'T2 LINE'"}, {}, no_marker, {" 'T2 LINE'"}},
      {"title card's slash after column 10",
       {"           /T2 LINE/", " /WAIST/", " -9", fx, " SENTINEL"},
       {},
       no_marker,
       {"           /T2 LINE/", " /WAIST/", " -9", fx, " SENTINEL"}},
  };
  // A case deck is wrapped into a full file: its title, one basic card, the basic SENTINEL, the
  // fit sequences, and the closing SENTINEL; `deck` must not be empty, since its front is the
  // title.
  const auto file_of = [](const std::vector<std::string>& deck) {
    return deck.front() + "\n  3. 2.0 /D1/ ;\n SENTINEL\n" + lines(std::span(deck).subspan(1)) +
           " SENTINEL\n";
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WorkDir dir;
    const ProgramRun r = run_fitedit(dir, file_of(c.deck), lines(c.keys) + "\n");
    EXPECT_EQ(r.exit_status, 0);
    // The expected line must directly follow a prompt, so it is the reply to a code and not text
    // found elsewhere.
    EXPECT_NE(r.out.find(kPrompt + c.said + "\n"), std::string::npos) << r.out;
    // Only a sequence that holds its indicator line is reported switched.
    const bool switched = c.said.ends_with("activated");
    EXPECT_EQ(r.out.find("activated\n") != std::string::npos, switched) << r.out;
    // The whole file is compared, so any moved or altered card that was not edited fails the case.
    EXPECT_EQ(dir.read("FOR001.DAT"), file_of(c.after));
  }
}

// The code is typed in lower case here and still brings up the listing.
TEST(Fitedit, HelpListsTheCodes) {
  WorkDir dir;
  const ProgramRun r = run_fitedit(dir, kTransferDeck, lines({"help", ""}));
  const std::string help = lines({
      "  Input codes are:",
      "  Entering:  1         Insert first fit_sequence if none found yet",
      "             NR        Insert new sequence after sequence number NR",
      "             NR,MR     Insert lines in sequence NR after line MR",
      "            -NR        Delete sequence number NR",
      "             NR,-MR    Delete line MR in sequence NR",
      "             NR,-MR:LR Delete lines MR through LR in sequence NR",
      "             DK        Deactivate Sequence K (Indicator = -9)",
      "             AK        Activate Sequence K (Indicator = -1)",
      "             P         Print all fit_sequences on screen",
      "             PK        Print sequence K on screen",
      "             PK,L      Print window of sequence K, line L centred",
      "             S         Print number of sequences on screen",
      "             <CR>      Exit, write new FOR001.DAT",
  });
  // Only the text right after the first prompt is compared, for the length of the help listing.
  const std::size_t start = r.out.find(kPrompt) + kPrompt.size();
  EXPECT_EQ(r.out.substr(start, help.size()), help);
}

// Sequence 2 of this deck has 15 lines: " -1", the cards C01 to C13, SENTINEL.
std::string long_fit_deck() {
  // This is the basic sequence of three lines; sequence 2 starts at the -1 line.
  std::string deck = lines({"/LONG FIT/", "  1. 1.0 1.0 1.0 1.0 0.0 0.1 5.0 ;", "SENTINEL", " -1"});
  for (int i = 1; i <= 13; ++i) {
    // Labels are padded to two digits, C01 to C13.
    deck += "  10.0 /C" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "/ ;\n";
  }
  return deck + lines({"SENTINEL", "SENTINEL"});
}

// The listing line of card C<n> at number `number`.
std::string card_line(int number, int n) {
  // The card text "  10.0 /C.." has two leading blanks, and the listing adds two more, giving
  // four. Numbers below 10 are padded to two places, so this works only below 100.
  return " #" + std::string(number < 10 ? " " : "") + std::to_string(number) + "    10.0 /C" +
         std::string(n < 10 ? "0" : "") + std::to_string(n) + "/ ;\n";
}

TEST(Fitedit, WindowsDeletionsAndInsertions) {
  WorkDir dir;
  const ProgramRun r = run_fitedit(dir, long_fit_deck(),
                                   lines({"P2,8", "P2,14", "2,-3:5", "2,-3:1", "2,0",
                                          " 16. 1. 0.1 ;", " 16. 2. 0.2 ;", "", "-2", ""}));
  std::string expected = " Input_file contains  2 sequences.\n All Fit-Sequences are activated.\n";
  const std::string heading = " *** Sequence #  2 ***\n";
  // P2,8: lines 3 to 13 around line 8.
  expected += kPrompt + heading;
  for (int n = 3; n <= 13; ++n) expected += card_line(n, n - 1);
  // P2,14: the window ends at the SENTINEL card, line 15.
  expected += kPrompt + heading;
  for (int n = 5; n <= 14; ++n) expected += card_line(n, n - 1);
  expected += " #15  SENTINEL\n";
  // 2,-3:5 removes C02 to C04; the window shows lines 1 to 11 of 12.
  std::string after_delete = heading + " # 1   -1\n" + card_line(2, 1);
  // After C02 to C04 are removed, line n from 3 on holds C(n+2).
  for (int n = 3; n <= 11; ++n) after_delete += card_line(n, n + 2);
  expected += kPrompt + after_delete;
  // 2,-3:1 removes nothing and shows the same window.
  expected += kPrompt + after_delete;
  // 2,0 inserts two lines in front of line 1.
  expected += kPrompt + kArbitrary + kArbitrary + kArbitrary + heading +
              lines({" # 1   16. 1. 0.1 ;", " # 2   16. 2. 0.2 ;", " # 3   -1"}) + card_line(4, 1);
  // The two new lines move every card down by two, so from here line n holds Cn.
  for (int n = 5; n <= 11; ++n) expected += card_line(n, n);
  expected += kPrompt + " Sequence #  2 deleted\n";
  // Back to the basic sequence alone: its title takes the marker.
  expected += kPrompt + " FOR001.DAT modified.\n";
  EXPECT_EQ(r.out, expected);
  EXPECT_EQ(
      dir.read("FOR001.DAT"),
      lines({" /*PLOT*LONG FIT/", "  1. 1.0 1.0 1.0 1.0 0.0 0.1 5.0 ;", " SENTINEL", " SENTINEL"}));
}

TEST(Fitedit, ElevenLinesListWholeTwelveShowEleven) {
  for (int cards : {9, 10}) {
    WorkDir dir;
    std::string deck = lines({"/T/", "  1. 1.0 ;", "SENTINEL", " -1"});
    // i % 10 keeps the label two digits long, so card 10 is C00.
    for (int i = 1; i <= cards; ++i) deck += "  10.0 /C0" + std::to_string(i % 10) + "/ ;\n";
    deck += lines({"SENTINEL", "SENTINEL"});
    const ProgramRun r = run_fitedit(dir, deck, lines({"P2,1", ""}));
    const std::size_t start = r.out.find(kPrompt) + kPrompt.size();
    // The listing is everything between the first and the last prompt; its newline count is the
    // heading line plus the shown lines.
    const std::string listing = r.out.substr(start, r.out.rfind(kPrompt) - start);
    const int total = cards + 2;
    const int shown = std::min(total, 11);
    EXPECT_EQ(static_cast<int>(std::count(listing.begin(), listing.end(), '\n')), shown + 1);
    EXPECT_EQ(listing.find(" #11") != std::string::npos, true);
    EXPECT_EQ(listing.find(" #12") != std::string::npos, false) << total;
  }
}

// A line number of fitedit's listings: 2 positions, 3 once 100 is reached.
std::string numbered(int number, int width, const std::string& text) {
  // `width` must be at least the digit count, or the size_t subtraction wraps around.
  std::string n = std::to_string(number);
  return " #" + std::string(static_cast<std::size_t>(width) - n.size(), ' ') + n + "  " + text +
         "\n";
}

TEST(Fitedit, NumberWidthGrowsAtLineHundredForTheRestOfTheListing) {
  WorkDir dir;
  std::string deck = lines({"/T/", "  1. 1.0 ;", "SENTINEL", " -1"});
  for (int i = 2; i <= 119; ++i) deck += " 16. 3. 0.0 ;\n";
  deck += lines({"SENTINEL", " -1", "SENTINEL", "SENTINEL"});
  const ProgramRun r = run_fitedit(dir, deck, lines({"P", "P3", "P2,100", ""}));
  std::string whole = " *** Sequence #  2 ***\n" + numbered(1, 2, " -1");
  for (int n = 2; n <= 119; ++n) whole += numbered(n, n >= 100 ? 3 : 2, " 16. 3. 0.0 ;");
  whole += numbered(120, 3, "SENTINEL") + " *** Sequence #  3 ***\n" + numbered(1, 3, " -1") +
           numbered(2, 3, "SENTINEL");
  // Listed on its own, sequence 3 is back to two places.
  std::string third =
      " *** Sequence #  3 ***\n" + numbered(1, 2, " -1") + numbered(2, 2, "SENTINEL");
  std::string window = " *** Sequence #  2 ***\n";
  for (int n = 95; n <= 105; ++n) window += numbered(n, n >= 100 ? 3 : 2, " 16. 3. 0.0 ;");
  EXPECT_EQ(r.out,
            lines({" Input_file contains  3 sequences.", " All Fit-Sequences are activated."}) +
                kPrompt + whole + kPrompt + third + kPrompt + window + kPrompt +
                " FOR001.DAT modified.\n");
}

TEST(Fitedit, WriteBackRules) {
  WorkDir dir;
  // Exactly 80 columns, with no slash and text in column 80.
  const std::string title = "TITLE WITHOUT A SLASH" + std::string(58, ' ') + "X";
  // Both cards are 80 columns long: one ends in a slash, the other in text.
  const std::string slash80 = " 16. 3. 0.0 ;" + std::string(66, ' ') + "/";
  const std::string text80 = " 5. 1.0 2.0 ;" + std::string(66, ' ') + "Z";
  const std::string deck = lines({
      title,
      "  1. 1.0 ;   ",
      "",
      text80,
      "         SENTINEL",  // column 10 ends the sequence
      " -1",
      slash80,
      "          SENTINEL IN COLUMN 11",
      "  /DUMMY/ *PLOT* starts in column 11",
      "SENTINEL",
      "SENTINEL",
      "lines after the last SENTINEL card",
  });
  // P2 lists sequence 2, 2,0 inserts a title before its -1, the empty answer ends the insertion,
  // and the last empty code exits.
  const ProgramRun r = run_fitedit(dir, deck, lines({"P2", "2,0", " /NEW TITLE/", "", ""}));
  EXPECT_EQ(r.exit_status, 0);
  const std::string& card2 = slash80;
  const std::string summary = " All Fit-Sequences are activated.\n";
  // Listing lines put two blanks between the number and the card, which is shown as stored.
  EXPECT_EQ(r.out, " Input_file contains  2 sequences.\n" + summary + kPrompt +
                       lines({" *** Sequence #  2 ***", " # 1   -1", " # 2  " + card2,
                              " # 3            SENTINEL IN COLUMN 11",
                              " # 4    /DUMMY/ *PLOT* starts in column 11", " # 5  SENTINEL"}) +
                       kPrompt + kArbitrary + kArbitrary +
                       lines({" *** Sequence #  2 ***", " # 1   /NEW TITLE/", " # 2   -1",
                              " # 3  " + card2, " # 4            SENTINEL IN COLUMN 11",
                              " # 5    /DUMMY/ *PLOT* starts in column 11", " # 6  SENTINEL"}) +
                       kPrompt + summary +
                       lines({" Caution, title_card truncated.", " Caution, title_card truncated.",
                              " FOR001.DAT modified."}));
  // Trailing blanks of the basic card are dropped and the empty card becomes one blank. Column-80
  // text in the title and in text80 turns into a slash, with one caution each. The column-10
  // SENTINEL ends the basic sequence but the column-11 one does not, *PLOT* in column 11 is no
  // marker, and the line after the last SENTINEL is not written.
  EXPECT_EQ(dir.read("FOR001.DAT"),
            lines({" TITLE WITHOUT A SLASH" + std::string(58, ' ') + "/", "  1. 1.0 ;", " ",
                   " 5. 1.0 2.0 ;" + std::string(66, ' ') + "/", "         SENTINEL",
                   " /*PLOT*NEW TITLE/", " -1", card2, "          SENTINEL IN COLUMN 11",
                   "  /DUMMY/ *PLOT* starts in column 11", " SENTINEL", " SENTINEL"}));
}

TEST(Fitedit, MarkerInsideATitleReachingColumn80) {
  WorkDir dir;
  const std::string title = "/" + std::string(78, 'T') + "/";
  const std::string deck = lines({title, "  1. 1.0 ;", "SENTINEL", "SENTINEL"});
  // With no fit sequence the marker goes into the basic title.
  const ProgramRun r = run_fitedit(dir, deck, "\n");
  EXPECT_EQ(r.out, " Input_file contains only basic sequence,\n No fit_sequence found\n" + kPrompt +
                       " FOR001.DAT modified.\n");
  // The last six columns are lost; column 80 then holds text and becomes "/".
  EXPECT_EQ(dir.read("FOR001.DAT"), lines({" /*PLOT*" + std::string(72, 'T') + "/", "  1. 1.0 ;",
                                           " SENTINEL", " SENTINEL"}));
}

// Each failure exits with status 0, leaves FOR001.DAT byte for byte as it was, and creates no
// other file.
TEST(Fitedit, LoadFailuresStopAndLeaveTheFile) {
  const struct {
    const char* name;
    std::string deck;
    std::string out;
  } cases[] = {
      {"empty", "", " Beamline input_file (FOR001.DAT) not found.\n"},
      {"no sentinel", lines({"/T/", "  1. 1.0 ;", "          SENTINEL"}),
       " No SENTINEL card found\n"},
      {"one sentinel", lines({"/T/", "  1. 1.0 ;", "SENTINEL", " -1"}),
       " Only one SENTINEL card found.\n"},
      {"1001 lines", std::string(999, '\n') + "SENTINEL\nSENTINEL\n",
       " Input_file holds more than 1000 lines.\n"},
  };
  for (const auto& c : cases) {
    WorkDir dir;
    const ProgramRun r = run_fitedit(dir, c.deck, "\n");
    EXPECT_EQ(r.exit_status, 0) << c.name;
    EXPECT_EQ(r.out, c.out) << c.name;
    EXPECT_EQ(dir.read("FOR001.DAT"), c.deck) << c.name;
    EXPECT_EQ(dir.listing(), "FOR001.DAT\n") << c.name;
  }
  // 18 fit sequences fit (19 sequences in the messages); the 19th does not.
  std::string fits = lines({"/T/", "SENTINEL"});
  // The basic sequence plus 18 fit sequences of -1 and SENTINEL give the 19 sequences counted in
  // the messages.
  for (int i = 0; i < 18; ++i) fits += lines({" -1", "SENTINEL"});
  {
    WorkDir dir;
    // 19 fit sequences fit; the 20th does not.
    EXPECT_EQ(run_fitedit(dir, fits + "SENTINEL\n", "\n").out.substr(0, 34),
              " Input_file contains 19 sequences.");
    // One more fit sequence makes 20 counted sequences, past the limit, and nothing is written.
    const std::string deck = fits + lines({" -1", "SENTINEL", "SENTINEL"});
    EXPECT_EQ(run_fitedit(dir, deck, "\n").out, " Input_file holds more than 19 sequences.\n");
    EXPECT_EQ(dir.read("FOR001.DAT"), deck);
  }
}

TEST(Fitedit, MissingOrUnreadableFile) {
  WorkDir dir;
  // Without any FOR001.DAT the message is printed and no file is created.
  ProgramRun r = dir.run("fitedit", "\n");
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_EQ(r.out, " Beamline input_file (FOR001.DAT) not found.\n");
  EXPECT_EQ(dir.listing(), "");
  // A directory standing in the file's place is refused the same way.
  ASSERT_EQ(::mkdir(dir.file("FOR001.DAT").c_str(), 0755), 0);
  r = dir.run("fitedit", "\n");
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_EQ(r.out, " Beamline input_file (FOR001.DAT) not found.\n");
}

// A card longer than 80 columns counts with its first 80 however long it
// is, and the line is read in bounded memory.
TEST(Fitedit, VeryLongLineIsReadInBoundedMemory) {
  const std::string tail = lines({"  1. 1.0 ;", "SENTINEL", "SENTINEL"});
  // 6 + 74 = 80 columns, so the long line below shares its first 80 columns with this title.
  const std::string title = "/LONG/" + std::string(74, 'x');
  WorkDir cut, long_line;
  // The reference run reads the title already cut to 80 columns.
  const ProgramRun expected = run_fitedit(cut, title + "\n" + tail, "\n");
  {
    // Written piece by piece: the program under test starts as a copy of
    // this process, whose memory must stay small.
    std::ofstream deck(long_line.file("FOR001.DAT"), std::ios::binary);
    deck << title;
    // 32 pieces of 1 MiB after the title make a card of over 32 MiB.
    const std::string piece(1 << 20, 'y');
    for (int i = 0; i < 32; ++i) deck << piece;
    deck << "\n" << tail;
  }
  const ProgramRun r = long_line.run("fitedit", "\n");
  EXPECT_EQ(r.status(), 0);
  EXPECT_EQ(r.out, expected.out);
  EXPECT_EQ(long_line.read("FOR001.DAT"), cut.read("FOR001.DAT"));
  // max_rss_kib is in KiB, so the long line may cost under 4 MiB more than the short one.
  EXPECT_LT(r.max_rss_kib - expected.max_rss_kib, 4 << 10);
}

TEST(Fitedit, EndOfInputLeavesTheFileAsItWas) {
  WorkDir dir;
  // Input ends inside an insertion with no empty answer, so the exit code is never reached and the
  // earlier edits are not written.
  const ProgramRun r = run_fitedit(dir, kTransferDeck, lines({"D2", "-3", "2,1", " 16. 1. 0.0 ;"}));
  EXPECT_NE(r.exit_status, 0);
  EXPECT_NE(r.err.find("end of file"), std::string::npos);
  EXPECT_EQ(dir.read("FOR001.DAT"), kTransferDeck);
  EXPECT_EQ(dir.listing(), "FOR001.DAT\n");
}

TEST(Fitedit, InterruptLeavesTheFileAsItWas) {
  WorkDir dir;
  dir.write("FOR001.DAT", kTransferDeck);
  // Interrupted at the prompt after two edits.
  const ProgramRun r = run_interrupted(dir, "fitedit", lines({"D2", "-3"}), kPrompt, 3);
  // The interrupt ends the run with status 1 and a one-line message on standard error.
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_EQ(r.err, "Interrupt\n");
  EXPECT_EQ(dir.read("FOR001.DAT"), kTransferDeck);
  EXPECT_EQ(dir.listing(), "FOR001.DAT\n");
}

// A deck of exactly 1000 lines: basic sequence of 3, one fit sequence
// without title line of 996, the end sequence.
std::string full_deck() {
  // 4 + 994 + 2 = 1000 lines; sequence 2 is the -1, 994 cards and its SENTINEL.
  std::string deck = lines({"/FULL/", "  1. 1.0 ;", "SENTINEL", " -1"});
  for (int i = 0; i < 994; ++i) deck += " 16. 3. 0.0 ;\n";
  return deck + lines({"SENTINEL", "SENTINEL"});
}

TEST(Fitedit, LimitsGiveAMessageAndTheNextPrompt) {
  WorkDir dir;
  std::string input = lines({"2,1", " 16. 4. 0.0 ;", "1", "", "", "", "", "", ""});
  // 2,-2 frees one line, and the final empty code writes the file.
  const ProgramRun r = run_fitedit(dir, full_deck(), input + lines({"2,-2", ""}));
  const std::string status =
      " Input_file contains  2 sequences.\n All Fit-Sequences are activated.\n";
  EXPECT_EQ(r.out.substr(0, status.size()), status);
  std::string rest = r.out.substr(status.size());
  const std::string expected_head =
      kPrompt + kArbitrary + " Input_file full (1000 lines): line not inserted.\n" + kPrompt +
      kFitActivated + kFitDeactivated + kQuadActivated + kQuadDeactivated + kArbitrary +
      " Input_file full (1000 lines): no sequence inserted.\n" + kPrompt +
      " Input_file full (1000 lines): no room for /*PLOT*/.\n" + kPrompt;
  EXPECT_EQ(rest.substr(0, expected_head.size()), expected_head);
  // After a line is deleted the marker line fits.
  EXPECT_EQ(rest.substr(rest.size() - kPrompt.size() - 22), kPrompt + " FOR001.DAT modified.\n");
  const std::string file = dir.read("FOR001.DAT");
  // The deletion leaves 999 lines, plus the marker line in front of sequence 2's -1.
  EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 1000);
  EXPECT_NE(file.find(" SENTINEL\n /*PLOT*/\n -1\n"), std::string::npos);
}

// Answers past the 20th of a list are read and dropped up to the list's
// empty line, never taken as codes; the sequence takes the first 20.
TEST(Fitedit, FullListDropsTheRestUpToItsEmptyLine) {
  // There are 23 labels, L0 to L22: the first 20 are kept and L20 is the first one dropped.
  std::string labels;
  for (int i = 0; i < 23; ++i) labels += "L" + std::to_string(i) + "\n";
  std::string arbitrary;
  // There are 22 arbitrary cards numbered 0 to 21; those from 20 on are dropped.
  for (int i = 0; i < 22; ++i) arbitrary += " 16. " + std::to_string(i) + ". 0.0 ;\n";
  const struct {
    std::string input;
    std::string dialogue;
    std::string first_dropped;
  } cases[] = {
      {"4\n" + labels + "\n\n\n\n\n",
       repeated(kFitActivated, 21) +
           " More than 20 labels: the rest up to the empty line is dropped.\n" + kFitDeactivated +
           kQuadActivated + kQuadDeactivated + kArbitrary,
       "/L20/"},
      {"4\n\n\n\n\n" + arbitrary + "\n",
       kFitActivated + kFitDeactivated + kQuadActivated + kQuadDeactivated +
           repeated(kArbitrary, 21) +
           " More than 20 lines: the rest up to the empty line is dropped.\n",
       " 16. 20."},
  };
  // 4 inserts after sequence 4, so the new one is sequence 5, and it is listed after the dialog.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first_dropped);
    WorkDir dir;
    // The trailing empty answers close the remaining lists, and the extra newline is the exit
    // code.
    const ProgramRun r = run_fitedit(dir, kTransferDeck, c.input + "\n");
    EXPECT_NE(r.out.find(kPrompt + c.dialogue + " *** Sequence #  5 ***\n"), std::string::npos)
        << r.out;
    // Dropped answers never reach the code reader, so no nonsense reply appears.
    EXPECT_EQ(r.out.find("doesn't make sense"), std::string::npos);
    EXPECT_EQ(r.exit_status, 0);
    const std::string file = dir.read("FOR001.DAT");
    // The new sequence of 22 lines and the marker line in front of it.
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 23 + 22 + 1);
    // Neither the 21st label nor the 21st card reaches the written file.
    EXPECT_EQ(file.find(c.first_dropped), std::string::npos);
  }
}

TEST(Fitedit, NineteenSequencesTakeNoNewOne) {
  WorkDir dir;
  // The basic sequence plus 18 fit sequences make 19 counted, the most a deck may hold.
  std::string deck = lines({"/T/", "SENTINEL"});
  for (int i = 0; i < 18; ++i) deck += lines({" -1", "SENTINEL"});
  deck += "SENTINEL\n";
  // Inserting after sequence 2 is refused before any dialog prompt, and the exit follows directly.
  const ProgramRun r = run_fitedit(dir, deck, lines({"2", ""}));
  EXPECT_NE(r.out.find(kPrompt + " Input_file holds 19 sequences: no sequence inserted.\n" +
                       kPrompt + " FOR001.DAT modified.\n"),
            std::string::npos);
}

}  // namespace
