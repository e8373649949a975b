/*
 * Checks sorting, compacting and searching of name lists made of 16-character, blank-filled
 * entries. The routines build on one another: sorting brings equal names together, compacting
 * drops the repeats, and the search is given the sorted result. SRTNMP and UNQNMP also move a
 * companion number with each entry, which the tests use to trace an entry back to where it stood
 * before.
 */
#include "files/namlst.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

// Companions start as positions from 1. A name may have at most 16 characters, since the copy does
// not check, and an int16_t companion can number at most 32767 entries.
struct List {
  std::vector<std::array<char, 16>> e;
  std::vector<int16_t> comp;
  explicit List(const std::vector<std::string>& names) {
    for (size_t i = 0; i < names.size(); ++i) {
      std::array<char, 16> a;
      a.fill(' ');
      std::copy(names[i].begin(), names[i].end(), a.begin());
      e.push_back(a);
      comp.push_back(static_cast<int16_t>(i + 1));
    }
  }
  char (*data())[16] { return reinterpret_cast<char (*)[16]>(e.data()); }
  int32_t n() const { return static_cast<int32_t>(e.size()); }
  // n is passed because compacting lowers the count but leaves e at its old size. An all-blank
  // entry comes back empty: npos + 1 is 0.
  std::vector<std::string> names(int32_t n) const {
    std::vector<std::string> v;
    for (int32_t i = 0; i < n; ++i) {
      std::string s(e[i].data(), 16);
      v.push_back(s.substr(0, s.find_last_not_of(' ') + 1));
    }
    return v;
  }
};

// The fixed seed repeats the same list on each run. With 3 letters there are just 3 + 9 + 27 = 39
// names, so a list of 40 must hold duplicates.
std::vector<std::string> randomNames(int n, int alphabet, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<std::string> v;
  for (int i = 0; i < n; ++i) {
    std::string s;
    int len = 1 + static_cast<int>(rng() % 3);
    for (int k = 0; k < len; ++k) s += static_cast<char>('A' + rng() % alphabet);
    v.push_back(s);
  }
  return v;
}

TEST(NamesSort, OrdersAnyListAndKeepsCompanionsWithTheirEntries) {
  for (int n : {0, 1, 2, 3, 11, 12, 13, 40, 1000, 30001}) {
    List l(randomNames(n, n > 100 ? 26 : 3, static_cast<unsigned>(n)));
    std::vector<std::string> before = l.names(l.n());
    SRTNMP(l.n(), l.data(), l.comp.data());
    std::vector<std::string> after = l.names(l.n());
    EXPECT_TRUE(std::is_sorted(after.begin(), after.end())) << n;
    // Comparing with a sorted copy also catches lost or doubled entries, which the order check
    // alone would miss.
    std::vector<std::string> sorted = before;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(after, sorted) << n;
    // Equal names may trade places, so the companion has to lead to the same name, not to one
    // particular entry.
    for (int i = 0; i < l.n(); ++i) EXPECT_EQ(after[i], before[l.comp[i] - 1]) << n << " at " << i;
  }
}

TEST(NamesSort, CapitalsBeforeSmallLettersByCharacterCode) {
  List l({"b", "B", "a", "A", "Z", "z"});
  SRTNAM(l.data(), l.n());
  EXPECT_EQ(l.names(6), (std::vector<std::string>{"A", "B", "Z", "a", "b", "z"}));
}

TEST(NamesSort, SortedAndReversedInputsAtTheInsertionBoundaries) {
  // Runs of 11 and 12 entries decide between insertion and another partition.
  for (int n : {11, 12, 23, 24, 25}) {
    std::vector<std::string> up, down;
    for (int i = 0; i < n; ++i) up.push_back(std::string(1, 'A' + i));
    down.assign(up.rbegin(), up.rend());
    List a(up), b(down);
    SRTNAM(a.data(), a.n());
    SRTNAM(b.data(), b.n());
    EXPECT_EQ(a.names(n), up);
    EXPECT_EQ(b.names(n), up);
  }
}

// The input must have equal names side by side. The two results differ where NOT-USED occurs:
// UNQNMP drops it, UNQNAM keeps it.
struct CompactCase {
  std::vector<std::string> in;
  std::vector<std::string> unq;    // UNQNAM
  std::vector<std::string> unqmp;  // UNQNMP
};

class Compact : public ::testing::TestWithParam<CompactCase> {};

TEST_P(Compact, DropsDuplicatesAndReservedNames) {
  const CompactCase& c = GetParam();
  List a(c.in), b(c.in);
  int32_t na = a.n(), nb = b.n();
  UNQNAM(a.data(), na);
  UNQNMP(b.data(), b.comp.data(), nb);
  EXPECT_EQ(a.names(na), c.unq);
  EXPECT_EQ(b.names(nb), c.unqmp);
  for (int32_t i = 0; i < nb; ++i) EXPECT_EQ(c.in[b.comp[i] - 1], b.names(nb)[i]);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Compact,
    ::testing::Values(CompactCase{{"ABC"}, {"ABC"}, {"ABC"}},
                      CompactCase{{"INTERNAL"}, {"INTERNAL"}, {"INTERNAL"}},  // below 2: untouched
                      CompactCase{{"ABC", "ABC", "INTERNAL", "OUTSIDE", "XYZ"}, {"ABC", "XYZ"}, {"ABC", "XYZ"}},
                      CompactCase{{"INTERNAL", "NOT-USED", "OUTSIDE", "ZONE1"}, {"NOT-USED", "ZONE1"}, {"ZONE1"}},
                      CompactCase{{"INTERNAL", "OUTSIDE", "OUTSIDE"}, {}, {}},
                      CompactCase{{"A", "A", "A", "B", "B"}, {"A", "B"}, {"A", "B"}}));

TEST(Compact, FirstOccurrenceKeepsItsCompanion) {
  List l({"A", "A", "B", "B", "B"});
  // Values unlike the positions show which duplicate survives: the first A has 7, the first B 9.
  l.comp = {7, 8, 9, 10, 11};
  int32_t n = l.n();
  UNQNMP(l.data(), l.comp.data(), n);
  ASSERT_EQ(n, 2);
  EXPECT_EQ(l.comp[0], 7);
  EXPECT_EQ(l.comp[1], 9);
}

TEST(NamesSearch, FindsEveryEntryAndNeverTheReservedZones) {
  List l({"ALPHA", "BETA", "GAMMA", "INTERNAL", "OUTSIDE", "ZETA"});
  const auto* a = l.data();
  // Positions count from 1 and 0 means not found; OUTSIDE stands fifth yet gives 0.
  EXPECT_EQ(NAMIDX("ALPHA     ", a, l.n()), 1);
  EXPECT_EQ(NAMIDX("GAMMA     ", a, l.n()), 3);
  EXPECT_EQ(NAMIDX("ZETA      ", a, l.n()), 6);
  EXPECT_EQ(NAMIDX("DELTA     ", a, l.n()), 0);
  EXPECT_EQ(NAMIDX("OUTSIDE   ", a, l.n()), 0);
  EXPECT_EQ(NAMIDX("INTERNAL  ", a, l.n()), 0);
  EXPECT_EQ(NAMIDX("ALPHA     ", a, 0), 0);
  List big(randomNames(30001, 26, 5));
  SRTNAM(big.data(), big.n());
  int32_t n = big.n();
  UNQNAM(big.data(), n);
  // The list must be free of duplicates here, or a name could be found at a position other than i
  // + 1.
  for (int32_t i = 0; i < n; i += 97) {
    std::string key(big.e[i].data(), 10);
    EXPECT_EQ(NAMIDX(key.c_str(), big.data(), n), i + 1);
  }
}

TEST(NamesEntry, NameAndSixBlanks) {
  // The marks would show if NAM16 left one of the 16 characters unset; the 17th is the closing
  // null.
  char e[17] = "################";
  NAM16("ABCDEFGHIJ", e);
  EXPECT_EQ(std::string(e, 16), "ABCDEFGHIJ      ");
}

}  // namespace
