/*
 * Checks the date and time stamps, the title-and-stamp head of a data file, the title prompt and
 * the file version rule. Stamp tests replace the clock through setClock, so the texts are
 * repeatable. The head is written and read back through a word-addressed unit, and the title and
 * version tests use FakeDialogs to supply replies and record what was shown.
 */
#include "files/stamps.h"

#include <gtest/gtest.h>

#include "files/wafile.h"
#include "tempdir.h"

namespace {

// Takes calendar numbers and shifts them to what std::tm holds: years from 1900 and months from 0,
// so 1999 and 2 become 99 and 1. The weekday and day of the year stay 0.
std::tm at(int y, int mo, int d, int h, int mi, int s) {
  std::tm t{};
  t.tm_year = y - 1900;
  t.tm_mon = mo - 1;
  t.tm_mday = d;
  t.tm_hour = h;
  t.tm_min = mi;
  t.tm_sec = s;
  return t;
}

struct StampCase {
  std::tm when;
  std::string stamp;
};

class Stamps : public ::testing::Test {
 protected:
  // Drops the test's clock. The one installed in Texts captures the loop variable by reference and
  // must not be called once the loop has ended.
  void TearDown() override { stamps::setClock({}); }
};

TEST_F(Stamps, Texts) {
  // A stamp is 20 characters: 10 for the date and 10 for the time, each padded with blanks.
  // Numbers are padded with a blank, not a zero, and the year keeps two digits, so 2005 shows as "
  // 5" and 2000 as " 0".
  const StampCase cases[] = {
      {at(1999, 2, 1, 9, 5, 3), " 1 FEB 99  9: 5: 3  "},
      {at(2026, 12, 21, 14, 5, 9), "21 DEC 26 14: 5: 9  "},
      {at(2005, 1, 5, 0, 0, 0), " 5 JAN  5  0: 0: 0  "},
      {at(2000, 3, 3, 23, 59, 59), " 3 MAR  0 23:59:59  "},
      {at(2049, 12, 31, 10, 10, 10), "31 DEC 49 10:10:10  "},
  };
  for (const auto& c : cases) {
    stamps::setClock([&] { return c.when; });
    char stamp[20];
    FIDSTP(stamp);
    // The buffer has exactly 20 characters and no terminating null, so the length must be passed.
    EXPECT_EQ(std::string(stamp, 20), c.stamp);
    // FIDSTP also leaves the two halves in DATTXT and TIMTXT; DATSTR and TIMSTR must then give the
    // same halves.
    EXPECT_EQ(std::string(DATTXT, 10), c.stamp.substr(0, 10));
    EXPECT_EQ(std::string(TIMTXT, 10), c.stamp.substr(10));
    char d[10], t[10];
    DATSTR(d);
    TIMSTR(t);
    EXPECT_EQ(std::string(d, 10) + std::string(t, 10), c.stamp);
  }
}

TEST_F(Stamps, VersionTable) {
  const std::pair<FileKind, int32_t> expect[] = {
      {FileKind::Device, 4},  {FileKind::Geographic, 10}, {FileKind::Attribute, 2},   {FileKind::Marker, 1},
      {FileKind::Palette, 1}, {FileKind::Names, 2},       {FileKind::Areas, 3},       {FileKind::ColourNames, 1},
      {FileKind::Catchment, 4}, {FileKind::TextAttribute, 1}};
  for (auto [k, v] : expect) EXPECT_EQ(fileVersion(k), v);
  EXPECT_STREQ(stamps::supersededMessage(FileKind::Geographic), "GEOGRAPHIC FILE FORMAT HAS BEEN SUPERSEDED");
  EXPECT_STREQ(stamps::supersededMessage(FileKind::Catchment), "CATCHMENT FILE VERSION SUPERCEDED");
}

TEST_F(Stamps, HeadRoundTrip) {
  TempDir dir;
  stamps::setClock([] { return at(1999, 2, 1, 9, 5, 3); });
  std::string title = "MY MAP";
  // writeHead gets a bare pointer without a length, so the title must be filled to its full 80
  // characters.
  title.resize(80, ' ');
  char stamp[20];
  WAOPEN(30, dir / "H.GEO", 2);
  int32_t wa = 1;
  stamps::writeHead(30, title.data(), stamp, wa);
  // At four characters a word, the title takes 20 words and the stamp 5, so the address moves from
  // 1 to 26.
  EXPECT_EQ(wa, 26);
  WACLOS(30);
  WAOPEN(30, dir / "H.GEO", -1);
  char t[80], s[20];
  wa = 1;
  stamps::readHead(30, t, s, wa);
  WACLOS(30);
  EXPECT_EQ(wa, 26);
  EXPECT_EQ(std::string(t, 80), title);
  EXPECT_EQ(std::string(s, 20), " 1 FEB 99  9: 5: 3  ");
  EXPECT_EQ(std::string(stamp, 20), std::string(s, 20));
}

}  // namespace

#include "../executive/fake_dialogs.h"
#include "common/execom.h"

namespace {

TEST(Titles, HelpThenAnswer) {
  FakeDialogs ui;
  // "H" is taken as a request for help, not as a title: the help lines appear and the same prompt
  // is asked again.
  ui.replies = {"H", "MY TITLE"};
  char title[80];
  GETTTL("NAMES", title, " ");
  ASSERT_EQ(ui.asked.size(), 2u);
  EXPECT_EQ(ui.asked[0], "TITLE FOR NAMES FILE:");
  EXPECT_EQ(ui.asked[1], ui.asked[0]);
  EXPECT_EQ(std::string(EXECOM.PRMBUF, 21), "TITLE FOR NAMES FILE:");
  ASSERT_EQ(ui.help5.size(), 5u);
  EXPECT_EQ(ui.help5[1], "All Delvo files contain an 80-character title record.");
  EXPECT_EQ(ui.help5[3], "The information in the title is displayed when the file is interrogated.");
  EXPECT_EQ(std::string(title, 80), "MY TITLE" + std::string(72, ' '));
}

TEST(Titles, DefaultOfferedAndEmptyAnswerBlank) {
  FakeDialogs ui;
  ui.replies = {"OLD TITLE", ""};
  char title[80];
  GETTTL("GEOGRAPHIC", title, "OLD TITLE");
  EXPECT_EQ(ui.offered[0], "OLD TITLE");
  EXPECT_EQ(std::string(title, 9), "OLD TITLE");
  // The default is only an offer. An empty reply yields a blank title and does not bring the old
  // one back.
  GETTTL("GEOGRAPHIC", title, "OLD TITLE");
  EXPECT_EQ(std::string(title, 80), std::string(80, ' '));
}

TEST(Versions, ReaderRule) {
  FakeDialogs ui;
  EXPECT_EQ(stamps::checkVersion(FileKind::Geographic, 10), 0);
  EXPECT_TRUE(ui.messages.empty());
  // An older version returns 99 and shows the superseded message once; the current version returns
  // 0 silently.
  EXPECT_EQ(stamps::checkVersion(FileKind::Geographic, 9), 99);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0], "GEOGRAPHIC FILE FORMAT HAS BEEN SUPERSEDED");
  // The areas reader writes its lines to the terminal, no message box.
  EXPECT_EQ(stamps::checkVersion(FileKind::Areas, 2), 99);
  EXPECT_EQ(ui.messages.size(), 1u);
}

}  // namespace
