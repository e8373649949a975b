// DLG3: areas, lines and point features of a DLG-3 optional format file.
#include "topofix.h"

#include "exchange/topology.h"

using namespace topofix;

namespace {

// Six-column integers run together without separators, so twelve of them fill 72 columns of a
// card. The buffer leaves room for one digit more than the width.
std::string i6(std::initializer_list<int> v) {
  std::string s;
  for (int x : v) {
    char b[8];
    std::snprintf(b, sizeof b, "%6d", x);
    s += b;
  }
  return s;
}
std::string card(const std::string& s) { return topofix::rec({{1, s}}, 80) + "\n"; }

// Transformation parameters as 4D18.11.
std::string params(std::initializer_list<double> a) {
  // Each value takes exactly 18 columns, so four fill 72 of the card. printf writes the exponent
  // with E, and the loop below turns it into the D of Fortran double precision.
  std::string t;
  for (double v : a) {
    char b[24];
    std::snprintf(b, sizeof b, "%18.11E", v);
    t += b;
  }
  for (char& c : t)
    if (c == 'E') c = 'D';
  return t;
}

// Ten cards in all: the fourth holds the level and the tenth the four transformation parameters.
// The default 1, 0, 0, 0 leaves coordinates unchanged.
std::string header(int level = 3, const std::string& params = "") {
  std::string t = card("DLG TEST") + card("") + card("") + card(i6({level})) + card("") + card("") + card("") +
                  card("") + card("");
  return t + card(params.empty() ? ::params({1, 0, 0, 0}) : params);
}
// The number is in columns 2-6, the count of references in 37-42 and the count of code pairs in
// 49-54. The caller must append cards that match both counts.
std::string area(int n, int refs, int codes) {
  char b[81];
  std::snprintf(b, sizeof b, "A%5d%30s%6d%6s%6d", n, "", refs, "", codes);
  return card(b);
}
// Nodes and areas fill columns 7-30, four fields of six; the point count is in 43-48 and the count
// of code pairs in 49-54.
std::string line(int n, int from, int to, int l, int r, int pts, int codes) {
  char b[81];
  std::snprintf(b, sizeof b, "L%5d%6d%6d%6d%6d%12s%6d%6d", n, from, to, l, r, "", pts, codes);
  return card(b);
}
std::string xy(const std::vector<double>& v) {
  std::string t, c;
  for (size_t k = 0; k < v.size(); ++k) {
    char b[16];
    std::snprintf(b, sizeof b, "%12.2f", v[k]);
    c += b;
    // A card closes after six values, which is three points, or at the last value, so a short
    // final card is not lost.
    if (k % 6 == 5 || k + 1 == v.size()) {
      t += card(c);
      c.clear();
    }
  }
  return t;
}

struct Dlg : Topo {};

}  // namespace

TEST(DlgRecords, StreamsAndTransform) {
  // The first line is cut at 80 characters, the 20 left over are padded with blanks, and the empty
  // line gives no record: three in all.
  auto r = exchange::dlg3::records(std::string(80, 'a') + std::string(20, 'b') + "\r\n\r\nc");
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[1].substr(0, 21), std::string(20, 'b') + " ");
  EXPECT_EQ(r[2][0], 'c');  // a last record without its line end
  const double a[4] = {2.0, 1.0, 10.0, 20.0};
  double x = 3.0, y = 4.0;
  exchange::dlg3::transform(x, y, a);
  EXPECT_EQ(x, 2 * 3 + 1 * 4 + 10.0);
  EXPECT_EQ(y, 2 * 4 - 1 * 3 + 20.0);  // a rotation with scale
}

TEST_F(Dlg, AreasLinesAndPoints) {
  // Area 5 announces 15 references and 8 code pairs, so two cards of integers (12 and 3) come
  // before two cards of pairs (6 and 2). The parameters only shift, by 1000 and 2000.
  std::string t = header(3, params({1, 0, 1000, 2000})) +
                  card("N    1") + area(1, 0, 0) + area(5, 15, 8) + card(i6({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})) +
                  card(i6({13, 14, 15})) + card(i6({50, 412, 50, 1, 50, 2, 50, 3, 50, 4, 50, 5})) +
                  card(i6({50, 6, 50, 7})) + line(1, 1, 2, 1, 5, 3, 1) + xy({0, 0, 10, 0, 10, 10}) +
                  card(i6({60, 1})) + line(2, 3, 3, 5, 5, 2, 0) + xy({7, 7, 7, 7}) + line(3, 4, 4, 5, 5, 1, 0) +
                  xy({8, 9});
  t.pop_back();  // the file ends without its last line end
  put("IN.DAT", t);
  ASSERT_TRUE(import(30)) << message();
  ASSERT_EQ(zones.size(), 1u);  // the first area is the outside
  EXPECT_EQ(zones[0].name, "5");
  ASSERT_EQ(zones[0].codes.size(), 8u);
  // A pair joins as major times 10000 plus minor: 50 and 412 give 500412.
  EXPECT_EQ(zones[0].codes[0], 500412);
  EXPECT_EQ(zones[0].codes[7], 500007);
  ASSERT_EQ(segs.size(), 1u);
  EXPECT_EQ(segs[0].left, "OUTSIDE");
  EXPECT_EQ(segs[0].right, "5");
  EXPECT_EQ(segs[0].id, 1);
  EXPECT_EQ(segs[0].codes, std::vector<int32_t>{600001});
  EXPECT_EQ(segs[0].x, (std::vector<float>{1000, 1010, 1010}));
  EXPECT_EQ(segs[0].y, (std::vector<float>{2000, 2000, 2010}));
  ASSERT_EQ(pts.size(), 2u);
  EXPECT_EQ(pts[0].name, "2");
  EXPECT_EQ(pts[1].name, "3");
  EXPECT_EQ(pts[1].x, 1008.0f);
  EXPECT_EQ(pts[1].y, 2009.0f);
}

TEST_F(Dlg, Faults) {
  struct Case {
    std::string text, message;
  };
  // Eight codes pass in the test above and eleven fail here. The fifth case announces four points
  // but brings two, and its message quotes only the front of the last record, three of its four
  // values.
  for (const Case& c : std::vector<Case>{
           {header(2), "NOT A DLG-3 OPTIONAL FORMAT FILE"},
           {card("SHORT"), "ERROR READING DLG FILE AROUND SHORT"},
           {header() + area(1, 0, 11), "INVALID NO FEATURE CODES   11"},
           {header() + line(1, 1, 2, 1, 2, 50001, 0), "TOO MANY POINTS IN LINE"},
           {header() + line(1, 1, 2, 1, 2, 4, 0) + xy({0, 0, 1, 1}),
            "ERROR READING DLG FILE AROUND         0.00        0.00        1.00"},
           {header() + line(1, 1, 2, 1, 2, 2, 0) + card("   1.0   x"), "ERROR READING DLG FILE AROUND    1.0   x"},
       }) {
    put("IN.DAT", c.text);
    ui.messages.clear();
    EXPECT_FALSE(import(30)) << c.message;
    EXPECT_EQ(message(), c.message);
  }
}
