// GINA: tokens, line and point features, polygon features and the zones on
// each side of the lines.
#include "topofix.h"

#include "exchange/topology.h"

using namespace topofix;

namespace {

// Adds nothing to Topo; TEST_F needs a fixture type and takes its name as the suite name of the
// tests below.
struct Gina : Topo {
};

// Ends its lines in CR LF, while the polygon lines of FeaturesAndSides end in LF alone, so one
// file mixes both. The quoted title has to come out as one token, without its quotes.
std::string header() { return "udb-header a b \"GINA TITLE\"\r\nudb-feature\r\n"; }
// An empty coords leaves out the coor line altogether, as for the polygon features 7 and 9.
// feat(2, 200, 'l', "5 5") gives "feat 2 200 x y l xy" and then "coor 5 5".
std::string feat(int seq, int code, char type, const std::string& coords, bool xyz = false) {
  return "feat " + std::to_string(seq) + " " + std::to_string(code) + " x y " + type + " " +
         (xyz ? "xyz" : "xy") + "\r\n" + (coords.empty() ? "" : "coor " + coords + "\r\n");
}

}  // namespace

TEST(GinaTokens, LineEndsTabsAndQuotes) {
  using exchange::gina::tokens;
  // The literal is written in two pieces because \x01e would be read as one hex escape. The
  // control character is dropped without ending the token, so d and e join.
  EXPECT_EQ(tokens("a\nb\tc\rd\x01" "e  \"two words\" f"),
            (std::vector<std::string>{"a", "b", "c", "de", "two words", "f"}));
  // A token is cut at 80 characters and the rest becomes the next token: 85 give 80 and 5.
  EXPECT_EQ(tokens(std::string(85, 'x')), (std::vector<std::string>{std::string(80, 'x'), "xxxxx"}));
  EXPECT_EQ(tokens("\"open\nnext"), (std::vector<std::string>{"open", "next"}));
}

TEST_F(Gina, FeaturesAndSides) {
  // Feature 2 has one point and feature 3 two equal ones, so both come out as points. In feature 4
  // the word next ends the list; in feature 5 the third value of each triple is dropped and a
  // second coor continues the list.
  std::string body = header() + feat(1, 100, 'l', "0 0 10 0 10 10") + feat(2, 200, 'l', "5 5") +
                     feat(3, 300, 'l', "6 6 coor 6 6") + feat(7, 700, 'p', "") + feat(9, 900, 'p', "") +
                     feat(4, 101, 'l', "0 0 0 10 next") + feat(5, 102, 'l', "1 2 99 3 4 99 coor 5 6 99", true) +
                     "udb-polygon\npoly 1 7 l\npoly 1 9 r\npoly 4 40000 r\n";
  put("IN.DAT", body);
  ASSERT_TRUE(import(40)) << message();
  EXPECT_EQ(title, "GINA TITLE");
  ASSERT_EQ(segs.size(), 3u);
  EXPECT_EQ(segs[0].left, "7");
  EXPECT_EQ(segs[0].right, "9");
  EXPECT_EQ(segs[0].line, "1");
  EXPECT_EQ(segs[0].codes, std::vector<int32_t>{100});
  EXPECT_EQ(segs[0].x, (std::vector<float>{0, 10, 10}));
  // Only a right polygon: the left side stays outside, and the number is kept whole.
  EXPECT_EQ(segs[1].left, "OUTSIDE");
  EXPECT_EQ(segs[1].right, "40000");
  EXPECT_EQ(segs[1].y, (std::vector<float>{0, 10}));
  EXPECT_EQ(segs[2].left, "OUTSIDE");
  EXPECT_EQ(segs[2].x, (std::vector<float>{1, 3, 5}));
  EXPECT_EQ(segs[2].y, (std::vector<float>{2, 4, 6}));
  ASSERT_EQ(pts.size(), 2u);
  EXPECT_EQ(pts[0].name, "2");
  EXPECT_EQ(pts[1].name, "3");
  EXPECT_EQ(pts[1].codes, std::vector<int32_t>{300});
  ASSERT_EQ(zones.size(), 2u);
  EXPECT_EQ(zones[1].name, "9");
  EXPECT_EQ(zones[1].codes, std::vector<int32_t>{900});
  // Slot 0 covers the polygon codes 700 and 900, slot 1 the line codes 100 to 102.
  EXPECT_EQ(h.FCMIN[0], 700);
  EXPECT_EQ(h.FCMAX[1], 102);
}

TEST_F(Gina, CoordinateTokensAndLongLines) {
  std::string c;
  for (int k = 0; k < 6000; ++k) c += std::to_string(k) + " 1 ";
  put("IN.DAT", header() + feat(1, 1, 'l', "123456789012.5 12 abc") + feat(2, 1, 'l', c));
  ASSERT_TRUE(import(40)) << message();
  ASSERT_EQ(pts.size(), 1u);  // "abc" ends the list after one point
  EXPECT_FLOAT_EQ(pts[0].x, 123456789012.5f);  // read as written
  EXPECT_FLOAT_EQ(pts[0].y, 12.0f);
  ASSERT_EQ(segs.size(), 2u);
  EXPECT_EQ(segs[0].x.size(), 5000u);
  // Pieces share their joint point: 6000 points give 5000 and 1001.
  EXPECT_EQ(segs[1].x.size(), 1001u);
  EXPECT_EQ(segs[0].x[4999], segs[1].x[0]);
  EXPECT_EQ(segs[1].line, "2");
}

TEST_F(Gina, Faults) {
  struct Case {
    std::string text, message;
  };
  for (const Case& c : std::vector<Case>{
           {"nothing here", "udb-header RECORD NOT FOUND"},
           {"udb-header a b c", "udb-feature RECORD NOT FOUND"},
           {header() + "feat x 1 a b l xy", "NON-NUMERIC feat SEQUENCE NUMBER"},
           {header() + "feat 1 y a b l xy", "NON-NUMERIC feat FEATURE CODE"},
           {header() + "feat 1 2 a b", "END OF FILE INSIDE feat RECORD"},
           {header() + "feat 1 2 a b l xy 1 2 3", "END OF FILE INSIDE feat RECORD"},
           {header() + "feat 1 2 a b l xy coor 1 2 3", "END OF FILE INSIDE feat RECORD"},
           {header() + "udb-polygon poly 1 q l", "NON-NUMERIC poly SEQUENCE NUMBER"},
       }) {
    put("IN.DAT", c.text);
    ui.messages.clear();
    EXPECT_FALSE(import(40)) << c.text;
    EXPECT_EQ(message(), c.message) << c.text;
  }
  // A feature of 6000 points is cut into pieces above, but one of 50001 is refused.
  std::string many = header() + "feat 1 2 a b l xy coor";
  for (int k = 0; k < 50001; ++k) many += " 1 2";
  put("IN.DAT", many);
  ui.messages.clear();
  EXPECT_FALSE(import(40));
  EXPECT_EQ(message(), "TOO MANY POINTS IN LINE");
}
