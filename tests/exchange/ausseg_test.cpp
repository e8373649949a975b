// AUSSEG: AUSLIG segments, latitude before longitude.
#include "topofix.h"

using namespace topofix;

namespace {

// These tests write small fixed-column segment files, import them with option 21 and check the
// segments, header and messages that result. A file is a title record followed by segments, each a
// header with two names and a point count, then its coordinates. Up to two points sit in the
// header record itself and longer segments continue in records of four points. The builders here
// must keep the column positions exact, since the fields are found by column.
std::string head(const std::string& l, const std::string& r, int n, const std::string& four) {
  char c[8];
  std::snprintf(c, sizeof c, "%6d", n);
  return rec({{3, l}, {19, r}, {33, c}, {41, four}}) + "\n";
}

// Latitude, longitude pairs in F10.5 fields, four points to a record.
std::string coords(const std::vector<double>& v) {
  std::string t;
  for (size_t k = 0; k < v.size(); ++k) {
    char b[16];
    std::snprintf(b, sizeof b, "%10.5f", v[k]);
    t += b;
    // A record ends after eight values or at the last one, so a full final record gets no second
    // line end.
    if (k % 8 == 7 || k + 1 == v.size()) t += "\n";
  }
  return t;
}

struct Auslig : Topo {};

}  // namespace

TEST_F(Auslig, SegmentsFromHeadersAndCoordinateRecords) {
  // Cutting the second segment's record to 40 characters drops its line end, so a third point can
  // follow on the same record.
  put("IN.DAT", "AUSTRALIA SLA\n" +
                    head("9001", "123", 2, " -35.00000 149.00000 -35.10000 149.10000") +
                    head("123", "456", 3, "") + coords({-35.5, 149.5, -35.6, 149.6}).substr(0, 40) + "      1234      1234\n" +
                    head("456", "789", 6, "") + coords({-1, 140, -2, 141, -3, 142, -4, 143, -5, 144, -6, 145}));
  ASSERT_TRUE(import(21)) << message();
  EXPECT_EQ(title, "AUSTRALIA SLA");
  ASSERT_EQ(segs.size(), 3u);
  // The name 9001 is turned into OUTSIDE, while other names are kept.
  EXPECT_EQ(segs[0].left, "OUTSIDE");
  EXPECT_EQ(segs[0].right, "123");
  EXPECT_EQ(segs[0].x, (std::vector<float>{149.0f, 149.1f}));
  EXPECT_EQ(segs[0].y, (std::vector<float>{-35.0f, -35.1f}));
  // A field without a decimal point takes five implied decimals under F10.5, so 1234 reads as
  // 0.01234.
  EXPECT_FLOAT_EQ(segs[1].y[2], 0.01234f);
  EXPECT_FLOAT_EQ(segs[1].x[2], 0.01234f);
  EXPECT_EQ(segs[2].x.size(), 6u);
  EXPECT_FLOAT_EQ(segs[2].x[5], 145.0f);
  EXPECT_EQ(h.PROJ, 0);
  EXPECT_EQ(h.PRJUNT, 4);
}

TEST_F(Auslig, LongSegmentsAndEmptyFile) {
  std::string t = "LONG\n" + head("1", "2", 12000, "");
  for (int k = 0; k < 3000; ++k) {
    for (int j = 0; j < 4; ++j) {
      char b[24];
      std::snprintf(b, sizeof b, "%10.5f%10.5f", -30.0, 140.0 + (4 * k + j) * 1e-4);
      t += b;
    }
    t += "\n";
  }
  put("IN.DAT", t);
  ASSERT_TRUE(import(21)) << message();
  ASSERT_EQ(segs.size(), 3u);
  // Pieces hold at most 5000 points and each starts with the last point of the one before, so
  // 12000 points give 5000, 5000 and 2002.
  EXPECT_EQ(segs[2].x.size(), 2002u);
  EXPECT_EQ(segs[0].x[4999], segs[1].x[0]);
  // A title without segments is a valid import of nothing, whereas a file with no bytes is an
  // error.
  put("IN.DAT", "TITLE ONLY");
  ASSERT_TRUE(import(21));
  EXPECT_EQ(h.NSEG, 0);
}

TEST_F(Auslig, Faults) {
  struct Case {
    std::string text, message;
  };
  // The number in a read error counts the segments already complete: 1 when the second segment
  // runs out of data, 0 when the first holds a bad value.
  for (const Case& c : std::vector<Case>{
           {"", "INPUT FILE IN.DAT IS EMPTY"},
           {"T\n" + head("1", "2", 1, ""), "ILLEGAL NO POINTS IN SEGMENT 1         2              1"},
           {"T\n" + head("1", "2", 50001, ""), "ILLEGAL NO POINTS IN SEGMENT 1         2          50001"},
           {"T\n" + head("1", "2", 2, "       1.0       2.0       3.0       4.0") + head("1", "2", 5, "") + "1 2 3 4\n",
            "ERROR READING DATA AROUND SEGMENT NO      1"},
           {"T\n" + head("1", "2", 3, "") + "1 2 X 4 5 6\n", "ERROR READING DATA AROUND SEGMENT NO      0"},
       }) {
    put("IN.DAT", c.text);
    ui.messages.clear();
    EXPECT_FALSE(import(21)) << c.text;
    EXPECT_EQ(message(), c.message);
  }
}
