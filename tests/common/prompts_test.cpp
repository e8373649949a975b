/*
 * Scripts the dialogs through FakeDialogs: a test queues replies, yes/no answers or picks, makes
 * the call, then compares what the dialogs were asked and offered with the value that came back.
 * Flags and the trace level live in the shared EXECOM, so they outlast a call and a test that
 * changes them has to allow for that. The number and long-reply tables queue a second, valid
 * reply, so a refused first reply shows up as a second prompt instead of a wrong value. The list
 * tests read back a real file, written in a scratch directory that is made current before the list
 * is opened.
 */
#include "common/prompts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "../executive/fake_dialogs.h"
#include "common/execom.h"
#include "files/textutil.h"

namespace {

struct ReplyCase {
  const char* reply;
  // Expected ESCFLG, HLPFLG and LSTFLG. At most one is 1 in a row, and plain text leaves all three
  // at 0.
  int esc, hlp, lst;
  const char* answer;  // the 10-character answer after the reply
};

std::ostream& operator<<(std::ostream& o, const ReplyCase& c) { return o << '"' << c.reply << '"'; }

class ReplyRule : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(ReplyRule, SetsTheFlagsOfARequestOnly) {
  const ReplyCase& c = GetParam();
  FakeDialogs d;
  EXECOM.ESCFLG = EXECOM.HLPFLG = EXECOM.LSTFLG = 1;  // cleared by every prompt
  d.replies.push_back(c.reply);
  // The string's length is the field width: the reply is padded or cut to these ten characters.
  std::string answer(10, ' ');
  ASKTXT("NAME:", answer);
  EXPECT_EQ(EXECOM.ESCFLG, c.esc);
  EXPECT_EQ(EXECOM.HLPFLG, c.hlp);
  EXPECT_EQ(EXECOM.LSTFLG, c.lst);
  EXPECT_EQ(answer, c.answer);
}

// A request needs its letter in the first column with a blank or nothing after it, in either case:
// "E X" sets ESCFLG, while "EX" and " E" are plain text. The answer keeps the reply as typed even
// when a flag is set.
INSTANTIATE_TEST_SUITE_P(Table, ReplyRule,
                         ::testing::Values(ReplyCase{"E", 1, 0, 0, "E         "},
                                           ReplyCase{"e", 1, 0, 0, "e         "},
                                           ReplyCase{"E X", 1, 0, 0, "E X       "},
                                           ReplyCase{"EX", 0, 0, 0, "EX        "},
                                           ReplyCase{"EXIT", 0, 0, 0, "EXIT      "},
                                           ReplyCase{"h", 0, 1, 0, "h         "},
                                           ReplyCase{"H ELP", 0, 1, 0, "H ELP     "},
                                           ReplyCase{"L", 0, 0, 1, "L         "},
                                           ReplyCase{"l", 0, 0, 1, "l         "},
                                           ReplyCase{" E", 0, 0, 0, " E        "},
                                           ReplyCase{"", 0, 0, 0, "          "},
                                           ReplyCase{"ABCDEFGHIJKLM", 0, 0, 0, "ABCDEFGHIJ"}));

TEST(Prompts, OneCharacterAnswerCountsAsFollowedByABlank) {
  FakeDialogs d;
  d.replies.push_back("H");
  // A field of one character has no second column to look at, yet "H" must still count as a help
  // request.
  std::string answer(1, ' ');
  ASKTXT("Q", answer);
  EXPECT_EQ(EXECOM.HLPFLG, 1);
}

// The default is cut to 18 characters although the answer holds 30, and the prompt to 60; only
// what is offered shrinks.
TEST(Prompts, LongPromptAndDefaultAreCutToWhatTheDialogShows) {
  FakeDialogs d;
  d.replies.push_back("ok");
  std::string prompt(70, 'P');
  std::string answer(30, 'D');
  ASKTXT(prompt, answer);
  EXPECT_EQ(d.asked[0], std::string(60, 'P'));
  EXPECT_EQ(d.offered[0], std::string(18, 'D'));
  // A short reply offers at most 20 characters of its default.
  d.replies.push_back("ok");
  std::string shrt(30, 'D');
  // Trailing blanks of the prompt are dropped as well, so "Q:   " is asked as "Q:".
  ASKSHT("Q:   ", shrt);
  EXPECT_EQ(d.asked[1], "Q:");
  EXPECT_EQ(d.offered[1], std::string(20, 'D'));
}

TEST(Prompts, RealDefaultIsTrimmedOfTrailingZeros) {
  FakeDialogs d;
  d.replies.push_back("2.25");
  float v = 1.5f;
  // The flag selects the default: true offers the current v, so 1.5 appears right-aligned in 11
  // columns with four decimals. With false, below, 0 is offered although v holds 2.25 by then, and
  // an empty reply gives 0.
  ASKREA("VALUE:", true, v);
  EXPECT_EQ(d.offered[0], "     1.5000");
  EXPECT_FLOAT_EQ(v, 2.25f);
  d.replies.push_back("");
  ASKREA("VALUE:", false, v);
  EXPECT_EQ(d.offered[1], "     0.0000");
  EXPECT_FLOAT_EQ(v, 0.0f);
}

struct NumberCase {
  const char* reply;
  // False means the reply is refused and the prompt comes again; value is then not looked at.
  bool converts;
  float value;
};

std::ostream& operator<<(std::ostream& o, const NumberCase& c) { return o << '"' << c.reply << '"'; }

class RealReplies : public ::testing::TestWithParam<NumberCase> {};

TEST_P(RealReplies, ConvertOrAskAgain) {
  const NumberCase& c = GetParam();
  FakeDialogs d;
  d.replies.push_back(c.reply);
  // Used only when the first reply is refused: v then ends as 7 after two prompts. Otherwise it
  // stays in the queue and one prompt is counted.
  d.replies.push_back("7");
  float v = 0;
  ASKREA("V:", false, v);
  EXPECT_EQ(d.asked.size(), c.converts ? 1u : 2u) << c.reply;
  EXPECT_FLOAT_EQ(v, c.converts ? c.value : 7.0f) << c.reply;
}

// Blanks are ignored even between digits, so " 1 2 " reads as 12, and D works as an exponent
// letter: 2.5D-1 is 0.25. A lone "-" converts to 0, but an exponent without digits is refused, and
// so is 1E99, which a float cannot hold.
INSTANTIATE_TEST_SUITE_P(Table, RealReplies,
                         ::testing::Values(NumberCase{"1.5", true, 1.5f}, NumberCase{"-3", true, -3.0f},
                                           NumberCase{"1E3", true, 1000.0f}, NumberCase{"2.5D-1", true, 0.25f},
                                           NumberCase{" 1 2 ", true, 12.0f}, NumberCase{".5", true, 0.5f},
                                           NumberCase{"E", false, 0}, NumberCase{"H", false, 0},
                                           NumberCase{"1.2.3", false, 0}, NumberCase{"1E", false, 0},
                                           NumberCase{"1E99", false, 0}, NumberCase{"-", true, 0}));

TEST(Prompts, IntegerPromptsOfferTheirFieldAndAskAgainOnBadReplies) {
  FakeDialogs d;
  // "12A" and "H" are refused and "99999" fills the five columns exactly, so ASKINT takes three
  // replies and leaves " 42" for ASKI10.
  d.replies = {"12A", "H", "99999", " 42"};
  int32_t v = 17;
  ASKINT("N:", false, v);
  EXPECT_EQ(d.offered[0], "    0");
  EXPECT_EQ(d.asked.size(), 3u);
  EXPECT_EQ(v, 99999);
  EXPECT_EQ(d.replies.front(), " 42");
  ASKI10("N:", true, v);
  // Repeated prompts record their offer too: ASKINT used entries 0 to 2, so this one is entry 3.
  // Its field is ten columns wide against five for ASKINT.
  EXPECT_EQ(d.offered[3], "     99999");
  EXPECT_EQ(v, 42);
}

// A reply longer than its field is refused whole, never cut to fit.
struct LongCase {
  const char* what;  // "I5", "I10", "G20" or "A70"
  std::string reply;
  bool refused;
  std::string kept;  // the value as read, or the text kept
};

std::ostream& operator<<(std::ostream& o, const LongCase& c) { return o << c.what << " \"" << c.reply << '"'; }

class LongReplies : public ::testing::TestWithParam<LongCase> {};

TEST_P(LongReplies, AreAskedAgainWithTheFieldsLength) {
  const LongCase& c = GetParam();
  FakeDialogs d;
  const std::string what = c.what;
  // The second reply must be valid for the field under test, or a refused case would go on asking.
  d.replies = {c.reply, what == "A70" ? "#1" : "7"};
  std::string kept;
  if (what == "I5" || what == "I10") {
    int32_t v = 0;
    (what == "I5" ? ASKINT : ASKI10)("N:", false, v);
    kept = std::to_string(v);
  } else if (what == "G20") {
    float v = 0;
    ASKREA("V:", false, v);
    char b[32];
    // %g drops trailing zeros, so 2.5 prints as "2.5" and 7 as "7", which lets a number be
    // compared with the table's text.
    std::snprintf(b, sizeof b, "%g", v);
    kept = b;
  } else {
    std::string a(70, ' ');
    prompts::askWhole("E:", a);
    kept = textutil::trimmed(a, 70);
  }
  const std::string limit = what == "I5" ? "5" : what == "I10" ? "10" : "20";
  if (c.refused) {
    // ASSERT rather than EXPECT, since the next line reads messages[0] and must not run on an
    // empty list.
    ASSERT_EQ(d.messages.size(), 1u) << c;
    EXPECT_EQ(d.messages[0], "REPLY TOO LONG - AT MOST " + (what == "A70" ? std::string("70") : limit) + " CHARACTERS");
    EXPECT_EQ(d.asked.size(), 2u);
  } else {
    EXPECT_TRUE(d.messages.empty()) << c;
    EXPECT_EQ(d.asked.size(), 1u);
  }
  EXPECT_EQ(kept, c.kept) << c;
}

// 74 characters: cut to 70 it would read "#1+0+...+0+1".
const std::string kLongSum = "#1" + [] {
  // 2 characters, 33 pairs and the final 6 make 74. The first 70 end in "+1", so a cut reply would
  // still look like a complete sum, with a different last term.
  std::string z;
  for (int i = 0; i < 33; ++i) z += "+0";
  return z;
}() + "+12345";

// Blanks around a reply do not count towards its length: " 12345 " fits I5 with seven characters
// typed, while "  200000" has six digits and is refused. The long G20 number is refused for its
// length alone, though a float would hold it as 1.
INSTANTIATE_TEST_SUITE_P(
    Table, LongReplies,
    ::testing::Values(LongCase{"I5", "150000", true, "7"}, LongCase{"I5", "  200000", true, "7"},
                      LongCase{"I5", " 12345 ", false, "12345"}, LongCase{"I5", "   123", false, "123"},
                      LongCase{"I10", "150000", false, "150000"}, LongCase{"I10", "12345678901", true, "7"},
                      LongCase{"I10", "  1234567890  ", false, "1234567890"},
                      LongCase{"G20", "1.000000000000000000001", true, "7"},
                      LongCase{"G20", "   2.5   ", false, "2.5"},
                      LongCase{"A70", kLongSum, true, "#1"}, LongCase{"A70", kLongSum.substr(0, 70), false,
                                                                      kLongSum.substr(0, 70)},
                      LongCase{"A70", kLongSum.substr(0, 70) + "   ", false, kLongSum.substr(0, 70)}));

// A title appears when its level is below TRCLEV: at 0 only level -1 passes, at 2 level 1 passes
// and level 2 does not.
TEST(Prompts, TitlesFollowTheTraceLevel) {
  FakeDialogs d;
  EXECOM.TRCLEV = 0;
  SHWTTL(0, "HIDDEN");
  SHWTTL(-1, std::string(50, 'T'));
  EXECOM.TRCLEV = 2;
  SHWTTL(1, "SHOWN   ");
  SHWTTL(1, std::string(50, 'S'));
  SHWTTL(2, "HIDDEN");
  // Put back before the assertions, because a failing ASSERT leaves the test and the level would
  // carry over to later ones.
  EXECOM.TRCLEV = 0;
  // The version title (level -1) is shown whole; step titles are cut at 40.
  ASSERT_EQ(d.titles.size(), 3u);
  EXPECT_EQ(d.titles[0], std::string(50, 'T'));
  EXPECT_EQ(d.titles[1], "SHOWN");
  EXPECT_EQ(d.titles[2], std::string(40, 'S'));
}

TEST(Prompts, MessagesAndHelpAreCut) {
  FakeDialogs d;
  SHWMSG(std::string(75, 'M'));
  EXPECT_EQ(d.messages[0], std::string(70, 'M'));
  HLP3LN("one", "two", "three");
  // The three lines arrive as a panel of five, with an empty line above and below.
  EXPECT_EQ(d.help5, (std::vector<std::string>{"", "one", "two", "three", ""}));
  HLPLIN(std::string(80, 'h'));
  // A single help line is recorded among the titles, not in help5, and is cut at 69 where a
  // message keeps 70.
  EXPECT_EQ(d.titles.back(), std::string(69, 'h'));
}

TEST(Prompts, YesNo) {
  FakeDialogs d;
  d.yesno = {1, -1};
  int32_t r = 0;
  // The answer comes back twice, as the return value and through r.
  EXPECT_EQ(ASKYN("SURE?  ", r), 1);
  EXPECT_EQ(ASKYN("SURE?", r), -1);
  EXPECT_EQ(r, -1);
  EXPECT_EQ(d.asked[0], "SURE?");
}

class ListFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number keeps test programs running at the same time out of each other's
    // directory.
    dir = std::filesystem::temp_directory_path() / ("tarvo-list-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    old = std::filesystem::current_path();
    std::filesystem::current_path(dir);
  }
  void TearDown() override {
    // The old directory must be current again before the scratch one is deleted.
    std::filesystem::current_path(old);
    std::filesystem::remove_all(dir);
  }
  static std::string contents() {
    // Binary mode, so that NULs and line ends are compared exactly as written.
    std::ifstream f(prompts::kListFile, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  std::filesystem::path dir, old;
};

TEST_F(ListFile, LinesAreTrimmedToTheWidthAndEndWithANul) {
  FakeDialogs d;
  EXECOM.ESCFLG = 1;
  // A width of 120 is asked for, yet the 90 x's come back as 79: the width has an upper limit.
  // Opening a list also clears ESCFLG.
  LSTOPN(3, 120);
  EXPECT_EQ(EXECOM.ESCFLG, 0);
  LSTLIN(std::string(90, 'x'));
  LSTLIN("short   ");
  LSTLIN("two\nparts\r");
  LSTSHW();
  // The NUL is appended as a char, because inside a literal it would end the text. A line feed
  // within a line becomes a blank and the trailing carriage return goes, so each call yields one
  // line of the file.
  EXPECT_EQ(contents(), std::string(79, 'x') + '\0' + "\n" + "short" + '\0' + "\n" + "two parts" + '\0' + "\n");
  EXPECT_EQ(d.lists, 1);
  // Opening again starts the file afresh: only "abcd", cut to the new width of 4, is found
  // afterwards.
  LSTOPN(0, 4);
  LSTLIN("abcdefg");
  d.picks.push_back(1);
  int32_t sel = 0;
  LSTSEL(sel);
  EXPECT_EQ(sel, 1);
  EXPECT_EQ(contents(), std::string("abcd") + '\0' + "\n");
}

TEST_F(ListFile, EmptyListSelectsNothing) {
  FakeDialogs d;
  LSTOPN(0, 40);
  int32_t sel = 5;
  // No pick is queued: an empty list must yield -1 and overwrite the old 5.
  LSTSEL(sel);
  EXPECT_EQ(sel, -1);
  EXPECT_EQ(contents(), "");
}

}  // namespace
