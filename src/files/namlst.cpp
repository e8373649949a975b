/*
 * Sorts, compacts and searches lists of 16-byte names, comparing raw bytes with memcmp throughout.
 * Compaction compares neighbours and the search halves the list, so both need it sorted first. Two
 * small access structs let the one sort template run with or without a companion array.
 */
#include "files/namlst.h"

namespace {

struct Entry {
  char c[16];
};
struct EntryPtr {
  char c[16];
  int16_t p;
};

bool entryLess(const char* a, const char* b) { return std::memcmp(a, b, 16) < 0; }

struct NameOps {
  using Value = Entry;
  char (*a)[16];
  Value get(int32_t i) const {
    Value v;
    std::memcpy(v.c, a[i - 1], 16);
    return v;
  }
  void put(int32_t i, const Value& v) { std::memcpy(a[i - 1], v.c, 16); }
  static bool less(const Value& x, const Value& y) { return entryLess(x.c, y.c); }
};

struct NamePtrOps {
  using Value = EntryPtr;
  char (*a)[16];
  int16_t* comp;
  Value get(int32_t i) const {
    Value v;
    std::memcpy(v.c, a[i - 1], 16);
    v.p = comp[i - 1];
    return v;
  }
  void put(int32_t i, const Value& v) {
    std::memcpy(a[i - 1], v.c, 16);
    comp[i - 1] = v.p;
  }
  // The companion value takes no part in the order, so entries with the same name are equal to the
  // sort.
  static bool less(const Value& x, const Value& y) { return entryLess(x.c, y.c); }
};

bool isEntry(const char* e, const char* word) {
  char key[16];
  std::memset(key, ' ', 16);
  // WORD must not exceed 16 characters, the size of the key.
  std::memcpy(key, word, std::strlen(word));
  return std::memcmp(e, key, 16) == 0;
}

bool reserved(const char* e, bool withNotUsed) {
  return isEntry(e, "INTERNAL") || isEntry(e, "OUTSIDE") || (withNotUsed && isEntry(e, "NOT-USED"));
}

void compact(char (*names)[16], int16_t* comp, int32_t& n, bool withNotUsed) {
  if (n < 2) return;
  int32_t count = 0;
  for (int32_t i = 0; i < n; ++i) {
    if (reserved(names[i], withNotUsed)) continue;
    // Compares with the last entry kept, not the last one read, so a run shrinks to its first
    // member: A, A, B, B leaves A, B.
    if (count > 0 && std::memcmp(names[i], names[count - 1], 16) == 0) continue;
    // Until something has been dropped, source and target are the same entry and no copy is
    // needed.
    if (count != i) {
      std::memcpy(names[count], names[i], 16);
      if (comp) comp[count] = comp[i];
    }
    ++count;
  }
  n = count;
}

}  // namespace

void SRTNAM(char (*names)[16], int32_t n) {
  NameOps ops{names};
  names::partitionSort(n, ops);
}

void SRTNMP(int32_t n, char (*names)[16], int16_t* companion) {
  NamePtrOps ops{names, companion};
  names::partitionSort(n, ops);
}

void UNQNAM(char (*names)[16], int32_t& n) { compact(names, nullptr, n, false); }

void UNQNMP(char (*names)[16], int16_t* companion, int32_t& n) { compact(names, companion, n, true); }

int32_t NAMIDX(const char* name, const char (*names)[16], int32_t n) {
  if (n <= 0) return 0;
  char key[16];
  NAM16(name, key);
  if (reserved(key, false)) return 0;
  int32_t lo = 1, hi = n;
  while (lo <= hi) {
    int32_t mid = lo + (hi - lo) / 2;
    int c = std::memcmp(key, names[mid - 1], 16);
    if (c == 0) return mid;
    if (c < 0)
      hi = mid - 1;
    else
      lo = mid + 1;
  }
  return 0;
}

void NAM16(const char* name, char* entry) {
  // Copies ten bytes without looking for a terminator, so NAME must be a full, blank-padded field
  // of ten.
  std::memcpy(entry, name, 10);
  std::memset(entry + 10, ' ', 6);
}
