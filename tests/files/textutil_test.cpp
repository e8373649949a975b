/*
 * Checks the fixed-length text helpers and the small fill and copy routines. They work on bare
 * pointers with a count and no terminating null, so the tests pass lengths explicitly and look
 * beyond the count to see that nothing there has changed.
 */
#include "files/textutil.h"

#include <gtest/gtest.h>

namespace {

struct TrimCase {
  std::string text;
  int32_t n, lentrm;
  std::string ljust, rjust;
};

TEST(TextUtil, TrimAndJustify) {
  // The count n, not the length of the string, bounds the work. For "AB  CD" with n = 3 only "AB "
  // is seen: the trimmed length is 2 and right justifying gives " AB".
  const TrimCase cases[] = {
      {"          ", 10, 0, "          ", "          "},
      {"A         ", 10, 1, "A         ", "         A"},
      {"   AB", 5, 5, "AB   ", "   AB"},
      {"  A B  ", 7, 5, "A B    ", "    A B"},
      {"ABC", 3, 3, "ABC", "ABC"},
      {"AB  CD", 3, 2, "AB ", " AB"},  // only the first N count
      {"X", 0, 0, "X", "X"},
  };
  for (const auto& c : cases) {
    std::string l = c.text, r = c.text;
    EXPECT_EQ(LENTRM(c.text.data(), c.n), c.lentrm) << '"' << c.text << '"';
    LJUST(l.data(), c.n);
    RJUST(r.data(), c.n);
    EXPECT_EQ(l.substr(0, c.ljust.size()), c.ljust) << '"' << c.text << '"';
    EXPECT_EQ(r.substr(0, c.rjust.size()), c.rjust) << '"' << c.text << '"';
  }
}

TEST(TextUtil, UpcaseOnlyLetters) {
  std::string t = "abz09 AZ{\xe4\x80" "q";
  // The count stops one short, so the final q must stay lower case. The two bytes above 127 must
  // pass through unchanged.
  UPCASE(t.data(), static_cast<int32_t>(t.size()) - 1);
  EXPECT_EQ(t, "ABZ09 AZ{\xe4\x80" "q");
}

TEST(TextUtil, Intchr) {
  // The field holds 10 characters, left justified. INT32_MIN needs 11 with its sign and so fills
  // the field with asterisks.
  const std::pair<int32_t, std::string> cases[] = {
      {-5, "-5        "}, {0, "0         "}, {1234567890, "1234567890"}, {-123456789, "-123456789"},
      {INT32_MIN, "**********"}};
  for (const auto& [v, expect] : cases) {
    char t[10];
    INTCHR(v, t);
    EXPECT_EQ(std::string(t, 10), expect) << v;
  }
}

TEST(TextUtil, Compare) {
  struct Case {
    std::string a, b;
    int32_t n, result;
  } cases[] = {
      {"LONDON    ", "LONDON    ", 10, 0}, {"LONDON    ", "LONDOM    ", 10, 1},
      {"A         ", "B         ", 10, -1}, {"ZZZ", "AAA", 0, 0},
      {"AB\xe4", "AB\x41", 3, 1},  // codes compare unsigned
      {"ABC", "ABD", 2, 0},
  };
  for (const auto& c : cases) {
    // Starts at 7, which is no valid result, so that a call that sets nothing is noticed, above
    // all when n is 0.
    int32_t r = 7;
    CMPSTR(c.a.data(), c.b.data(), r, c.n);
    EXPECT_EQ(r, c.result) << c.a << " / " << c.b;
  }
  int32_t r;
  CMPNAM("PARIS     ", "PARIS     ", r);
  EXPECT_EQ(r, 0);
  // A blank sorts before the digit 1, so the shorter name is the lesser.
  CMPNAM("PARIS     ", "PARIS1    ", r);
  EXPECT_EQ(r, -1);
}

TEST(TextUtil, FindName) {
  const char names[] = "OUTSIDE   LONDON    PARIS     LONDON    ";
  int32_t i;
  // Names lie 10 characters apart and are numbered from 1. LONDON stands at 2 and 4, and the first
  // match wins.
  FNDNAM(names, "LONDON    ", 4, i);
  EXPECT_EQ(i, 2);
  FNDNAM(names, "ROME      ", 4, i);
  EXPECT_EQ(i, -99);
  // PARIS is third, but only two names are searched, so it counts as not found.
  FNDNAM(names, "PARIS     ", 2, i);
  EXPECT_EQ(i, -99);
}

TEST(TextUtil, FillAndCopy) {
  int32_t a[5] = {1, 2, 3, 4, 5}, b[5] = {0};
  float f[3] = {1, 2, 3}, g[3] = {9, 9, 9};
  char s[4] = {'a', 'b', 'c', 'd'}, t[4] = {'x', 'x', 'x', 'x'};
  WCOPY(a, b, 4);
  EXPECT_EQ(b[3], 4);
  EXPECT_EQ(b[4], 0);
  IFILL(7, a, 2);
  EXPECT_EQ(a[1], 7);
  EXPECT_EQ(a[2], 3);
  IZERO(a, 3);
  EXPECT_EQ(a[2], 0);
  EXPECT_EQ(a[3], 4);
  // A negative count must be accepted and do nothing.
  IZERO(a, -1);
  RCOPY(f, g, 2);
  EXPECT_EQ(g[1], 2.0f);
  EXPECT_EQ(g[2], 9.0f);
  RZERO(g, 1);
  EXPECT_EQ(g[0], 0.0f);
  CCOPY(s, t, 3);
  EXPECT_EQ(std::string(t, 4), "abcx");
  BLANK(t, 2);
  EXPECT_EQ(std::string(t, 4), "  cx");
  int32_t k = 0;
  ISET30(k);
  EXPECT_EQ(k, 30);
}

}  // namespace
