// Names lists: 16-character entries (a 10-character name and 6 blanks) kept
// in ascending character order and searched by halving.
#pragma once

#include <cstdint>
#include <cstring>

// Sorts entries 1..N ascending; nothing when N is below 2.
void SRTNAM(char (*names)[16], int32_t n);
// The same, moving each companion value with its entry.
void SRTNMP(int32_t n, char (*names)[16], int16_t* companion);
// Compacts a sorted list: drops duplicates and "INTERNAL" and "OUTSIDE";
// N becomes the new count. Nothing when N is below 2.
void UNQNAM(char (*names)[16], int32_t& n);
// The same with the companion array; also drops "NOT-USED". The first
// occurrence of a duplicate keeps its companion value.
void UNQNMP(char (*names)[16], int16_t* companion, int32_t& n);
// Position of the 10-character NAME in the sorted list, or 0. "OUTSIDE" and
// "INTERNAL" are never found.
int32_t NAMIDX(const char* name, const char (*names)[16], int32_t n);
// ENTRY := the 10-character NAME and 6 blanks.
void NAM16(const char* name, char* entry);

namespace names {

// The partition-exchange sort of the names lists, also used for attribute
// values. Its exact steps decide which of equal entries ends up first, and
// so which companion value survives the compaction; a library sort would
// not keep that. OPS gives 1-based access:
//   typename Ops::Value; Value get(int32_t); void put(int32_t, const Value&);
//   bool less(const Value&, const Value&).
// Works in place with a fixed stack: the larger part of each split is the
// one stacked, so the depth stays below 32 for any 32-bit count.
template <class Ops>
void partitionSort(int32_t n, Ops& a) {
  using V = typename Ops::Value;
  if (n < 2) return;
  int32_t lstack[32], ustack[32];
  int32_t m = 1, i = 1, j = n;
  int32_t k = 0, l = 0;
  V t, tt;
  auto exchange = [&](int32_t p, int32_t q) {
    V x = a.get(p);
    a.put(p, a.get(q));
    a.put(q, x);
  };
step2:
  if (i >= j) goto step8;
step3 : {
  k = i;
  int32_t ij = (i + j) / 2;
  t = a.get(ij);
  if (a.less(t, a.get(i))) {
    exchange(ij, i);
    t = a.get(ij);
  }
  l = j;
  if (a.less(a.get(j), t)) {
    exchange(ij, j);
    t = a.get(ij);
    if (a.less(t, a.get(i))) {
      exchange(ij, i);
      t = a.get(ij);
    }
  }
}
step4:
  do --l;
  while (a.less(t, a.get(l)));
  tt = a.get(l);
  do ++k;
  while (a.less(a.get(k), t));
  if (k <= l) {
    a.put(l, a.get(k));
    a.put(k, tt);
    goto step4;
  }
  // Stack the larger part, go on with the smaller.
  if (l - i > j - k) {
    lstack[m - 1] = i;
    ustack[m - 1] = l;
    i = k;
  } else {
    lstack[m - 1] = k;
    ustack[m - 1] = j;
    j = l;
  }
  ++m;
step6:
  if (j - i >= 11) goto step3;
  if (i == 1) goto step2;
  // Straight insertion; the entry just left of the run is no greater than
  // any in it and stops the shift (the bound only guards damaged input).
  for (int32_t p = i; p < j; ++p) {
    t = a.get(p + 1);
    if (a.less(t, a.get(p))) {
      int32_t q = p;
      do {
        a.put(q + 1, a.get(q));
        --q;
      } while (q >= 1 && a.less(t, a.get(q)));
      a.put(q + 1, t);
    }
  }
step8:
  if (--m == 0) return;
  i = lstack[m - 1];
  j = ustack[m - 1];
  goto step6;
}

}  // namespace names
