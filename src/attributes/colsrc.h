// Where each variate's attribute column came from: the record of the
// attribute file it was read from (or derived beside), known by the
// column's values, so that a later reader of the file can tell whether the
// file still holds what the column was made from. A column set another way
// is of no known record.
#pragma once

#include <cstdint>

namespace attributes {

// The column of variate V (1 or 2), as it stands, was just read: its first
// N values are the file's record.
void noteColumnRead(int32_t v, int32_t n);

// The column of V is about to be replaced by one derived from the same
// file; call before and after (AFTER true) the replacement.
void noteColumnDerived(int32_t v, bool after);

// True unless the column of V as it stands is known to have been made from
// a record other than RECORD (N values): the file has been replaced since.
bool columnOf(int32_t v, const float* record, int32_t n);

}  // namespace attributes
