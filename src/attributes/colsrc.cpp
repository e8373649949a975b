/*
 * Recognises a column by a hash of its values and keeps that beside the hash of the file record it
 * came from, newest first. A read notes both hashes as equal. A derivation finds the entry before
 * the replacement, holds it in pending, and afterwards files the new column under the same record.
 */
#include "attributes/colsrc.h"

#include <deque>
#include <string_view>

#include "common/attarr.h"

namespace attributes {

namespace {

struct Source {
  size_t column, record;
  int32_t n;
};

// A few columns of each variate, the latest first, so that a column put
// back by a restore is still known.
std::deque<Source> sources[2];
constexpr size_t kKept = 8;
// An n of -1 means no entry was found, so the call after the replacement notes nothing.
Source pending{0, 0, -1};

size_t hashOf(const float* values, int32_t n) {
  return std::hash<std::string_view>{}(
      std::string_view(reinterpret_cast<const char*>(values), static_cast<size_t>(n) * sizeof(float)));
}

const float* column(int32_t v) {
  return &ATTARR.ATTCOL[v - 1][1];
}

const Source* find(int32_t v) {
  // Entries can differ in length, so the column is hashed again over each one's n.
  for (const Source& s : sources[v - 1])
    if (s.column == hashOf(column(v), s.n)) return &s;
  return nullptr;
}

void note(int32_t v, Source s) {
  std::deque<Source>& q = sources[v - 1];
  q.push_front(s);
  if (q.size() > kKept) q.pop_back();
}

}  // namespace

void noteColumnRead(int32_t v, int32_t n) {
  const size_t h = hashOf(column(v), n);
  note(v, {h, h, n});
}

void noteColumnDerived(int32_t v, bool after) {
  if (!after) {
    const Source* s = find(v);
    pending = s ? *s : Source{0, 0, -1};
  } else if (pending.n >= 0) {
    note(v, {hashOf(column(v), pending.n), pending.record, pending.n});
  }
}

bool columnOf(int32_t v, const float* record, int32_t n) {
  const Source* s = find(v);
  return s == nullptr || (s->n == n && s->record == hashOf(record, n));
}

}  // namespace attributes
