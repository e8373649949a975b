// WK1 records: a 16-bit code and body length, then the body; integers are
// 16-bit little-endian and signed, numbers IEEE 754 doubles.
#include "exchange/wk1lib.h"

#include <unistd.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "common/execom.h"
#include "common/fortran.h"
#include "common/hostio.h"
#include "common/outfile.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "files/pathres.h"

// Shared by callers and routines alike: a read leaves its record here, a write takes its record
// from here. WKERR, once set, stays until start() clears it, and makes WK1REC return at once.
WK1COM_t WK1COM;

namespace {

// One worksheet is open at a time; both ways of opening close the one before.
std::FILE* file = nullptr;
bool writing = false;
bool owned = false;    // opened here (not a caller's stream)
std::string temp;      // the build of a worksheet being written
// Handed to setvbuf, so it has to outlive the stream.
char buffer[1 << 16];

void failRead() {
  // Only the first fault is reported; what follows from it stays silent.
  if (!WK1COM.WKERR) SHWMSG("IO ERROR READING LOTUS 1-2-3 FILE");
  WK1COM.WKERR = 1;
}

void failWrite() {
  if (!WK1COM.WKERR) SHWMSG("IO ERROR WRITING LOTUS 1-2-3 FILE");
  WK1COM.WKERR = 1;
}

void invalid() {
  SHWMSG("INVALID LOTUS RECORD");
  WK1COM.WKERR = 1;
}

bool readByte(int& b) {
  if (file == nullptr || writing) {
    failRead();
    return false;
  }
  b = getc_unlocked(file);
  // End of file counts as an error here: a worksheet is expected to end through its Eof record.
  if (b == EOF) {
    failRead();
    return false;
  }
  return true;
}

bool readInt(int32_t& v) {
  int lo, hi;
  if (!readByte(lo) || !readByte(hi)) return false;
  // Low byte first, sign taken from bit 15: 2C 01 gives 300, FF FF gives -1. On a failed read v
  // keeps its old value.
  v = static_cast<int16_t>(static_cast<uint16_t>(lo | (hi << 8)));
  return true;
}

bool skip(int32_t n) {
  const bool trace = EXECOM.DBGLEV >= 3;
  for (int32_t k = 0; k < n; ++k) {
    int b;
    if (!readByte(b)) return false;
    if (trace) {
      char c = static_cast<char>(b);
      logLine(fortran::line("(5X,A1,I5)", {std::string_view(&c, 1), int32_t{b}}));
    }
  }
  return true;
}

void trace(const char* label, int32_t v) {
  if (EXECOM.DBGLEV >= 4) logLine(fortran::line("(A,I6)", {std::string_view(label), v}));
}

void traceDims() {
  if (EXECOM.DBGLEV >= 4)
    logLine(fortran::line("(A,6I6)", {std::string_view(" LOTUS  WKCOL1,WKROW1,WKCOL2,WKROW2 "), WK1COM.WKCOL1,
                                      WK1COM.WKROW1, WK1COM.WKCOL2, WK1COM.WKROW2}));
}

// Format byte, column and row of a cell.
bool cellHead() {
  int f;
  // The format byte has to be read to reach the column, but its value is not kept.
  if (!readByte(f) || !readInt(WK1COM.COL123) || !readInt(WK1COM.ROW123)) return false;
  trace(" LOTUS COL123 ", WK1COM.COL123);
  trace(" LOTUS ROW123 ", WK1COM.ROW123);
  return true;
}

void readLabel(int32_t len) {
  // The length covers 5 bytes of cell head and the terminator besides the text: 11 leaves 5
  // characters. Of 300 characters, 256 are kept and 44 skipped.
  const int32_t n = len - 6;
  std::memset(WK1COM.B123, ' ', sizeof WK1COM.B123);
  const int32_t kept = n < 256 ? n : 256;
  for (int32_t k = 0; k < kept; ++k) {
    int b;
    if (!readByte(b)) return;
    WK1COM.B123[k] = static_cast<char>(b);
  }
  // What does not fit B123 is dropped, with the terminator.
  int term = 0;
  if (!skip(n - kept) || !readByte(term)) return;
  // BEG123 counts from 1, so 2 steps over a leading apostrophe. NCH123 still counts it, as well as
  // a closing one blanked below.
  WK1COM.BEG123 = kept > 0 && WK1COM.B123[0] == '\'' ? 2 : 1;
  if (kept == n && n > 0 && WK1COM.B123[n - 1] == '\'') WK1COM.B123[n - 1] = ' ';
  WK1COM.NCH123 = kept;
  if (EXECOM.DBGLEV >= 4) {
    logLine(" LOTUS B123 " + std::string(WK1COM.B123, static_cast<size_t>(kept)));
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02X", term & 0xFF);
    logLine(std::string(" LOTUS B123 TERMINATOR ") + hex);
  }
}

// Writes the record's body once its code and length are out.
void writeBody() {
  WK1COM_t& w = WK1COM;
  auto cell = [&]() {
    // The format byte goes out as 0, followed by column and row in the order cellHead reads them.
    WK1WB('\0');
    if (!w.WKERR) WK1WI(w.COL123);
    if (!w.WKERR) WK1WI(w.ROW123);
  };
  switch (w.COD123) {
    case wk1::Bof:
      WK1WI(w.I123);
      break;
    case wk1::Dimensions:
      WK1WI(w.WKCOL1);
      if (!w.WKERR) WK1WI(w.WKROW1);
      if (!w.WKERR) WK1WI(w.WKCOL2);
      if (!w.WKERR) WK1WI(w.WKROW2);
      break;
    case wk1::ColumnIndex:
      for (int32_t c = w.WKCOL1; c <= w.WKCOL2 && !w.WKERR; ++c) {
        WK1WI(c);
        if (!w.WKERR) WK1WI(w.WKROW1);
        if (!w.WKERR) WK1WI(w.WKROW2);
      }
      break;
    case wk1::Integer:
      cell();
      if (!w.WKERR) WK1WI(w.I123);
      break;
    case wk1::Number:
      cell();
      if (!w.WKERR) WK1WR(w.R123);
      break;
    case wk1::Label:
      cell();
      for (int32_t k = 0; k < w.NCH123 && !w.WKERR; ++k) WK1WB(w.B123[k]);
      if (!w.WKERR) WK1WB('\0');
      break;
    default:
      break;
  }
}

void start(int32_t unit) {
  WK1COM.WKUNIT = unit;
  WK1COM.WKEOF = 0;
  WK1COM.WKERR = 0;
  // -1 shows that no Dimensions record has been met yet.
  WK1COM.WKCOL1 = WK1COM.WKCOL2 = WK1COM.WKROW1 = WK1COM.WKROW2 = -1;
}

// The first record must be a beginning of file of length 2, whatever
// WK1REC would skip to reach one.
void firstRecord() {
  WK1COM_t& w = WK1COM;
  int b[6];
  // Uses getc_unlocked directly, not readByte, so that a short file or none gives the single
  // message below and not an IO error as well.
  for (int& x : b) x = file == nullptr ? EOF : getc_unlocked(file);
  w.COD123 = static_cast<int16_t>(static_cast<uint16_t>(b[0] | (b[1] << 8)));
  w.LEN123 = static_cast<int16_t>(static_cast<uint16_t>(b[2] | (b[3] << 8)));
  if (b[0] == EOF || b[1] == EOF || b[2] == EOF || b[3] == EOF || w.COD123 != wk1::Bof || w.LEN123 != 2 ||
      b[4] == EOF || b[5] == EOF) {
    SHWMSG("FIRST RECORD NOT WK1 BOF");
    w.WKERR = 1;
    return;
  }
  w.I123 = static_cast<int16_t>(static_cast<uint16_t>(b[4] | (b[5] << 8)));
  trace(" LOTUS FILE REVISION ", w.I123);
}

}  // namespace

namespace wk1 {

void openStream(int32_t unit, std::FILE* f) {
  close(false);
  start(unit);
  file = f;
  writing = false;
  // The caller keeps ownership: close() will forget this stream without closing it.
  owned = false;
  firstRecord();
}

void rewind() {
  if (file != nullptr && !writing) std::fseek(file, 0, SEEK_SET);
}

bool isOpen() { return file != nullptr; }

bool close(bool keep) {
  if (file == nullptr) return true;
  bool ok = true;
  if (writing) {
    ok = std::fflush(file) == 0 && !std::ferror(file);
    // fclose stands first in the expression so that the stream is closed even after a failed
    // flush.
    ok = std::fclose(file) == 0 && ok;
    if (keep && ok) ok = outfile::closed(temp) == 0;
    else outfile::abandon(temp);
    temp.clear();
  } else if (owned) {
    std::fclose(file);
  }
  file = nullptr;
  writing = owned = false;
  // A failure is reported only to a caller who asked to keep the worksheet.
  return ok || !keep;
}

}  // namespace wk1

void WK1OPN(int32_t unit, const std::string& name, const std::string& status) {
  wk1::close(false);
  start(unit);
  const bool old = status.compare(0, 3, "OLD") == 0;
  files::ResolvedPath p = files::resolvePath(name);
  writing = !old;
  owned = true;
  if (old) {
    file = p.ok() ? std::fopen(p.path.c_str(), "rb") : nullptr;
    if (file == nullptr) {
      SHWMSG("CANNOT OPEN WK1 FILE " + prompts::trimmed(name));
      WK1COM.WKERR = 1;
      return;
    }
    std::setvbuf(file, buffer, _IOFBF, sizeof buffer);
    firstRecord();
    return;
  }
  // Shipped files are never written.
  if (p.ok() && !files::isSystemFile(name)) {
    temp = outfile::start(p.path);
    int fd = hostio::createFresh(temp);
    file = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
    // fdopen takes over the descriptor only when it succeeds.
    if (fd >= 0 && file == nullptr) ::close(fd);
    if (file == nullptr) outfile::abandon(temp);
  }
  if (file != nullptr) std::setvbuf(file, buffer, _IOFBF, sizeof buffer);
  WK1COM.COD123 = wk1::Bof;
  WK1COM.I123 = wk1::kRevision;
  // With no file open the first byte fails in WK1WB, so a failed open for writing surfaces here as
  // WKERR.
  WK1WRT();
  if (WK1COM.WKERR) SHWMSG("ERROR WRITING START OF WK1 FILE");
}

void WK1REC() {
  WK1COM_t& w = WK1COM;
  for (;;) {
    if (w.WKERR) return;
    if (!readInt(w.COD123)) return;
    if (!w.WKEOF && !readInt(w.LEN123)) return;
    if (EXECOM.DBGLEV >= 4) {
      logLine("");
      trace(" NEXT RECORD LOTUS CODE", w.COD123);
      trace(" LOTUS LEN123 ", w.LEN123);
    }
    // Lengths are read as signed, so one above 32767 arrives negative and is refused too.
    if (w.LEN123 < 0 || w.LEN123 > wk1::kMaxBody) return invalid();
    // A body shorter than its fixed part is refused; the rest of a longer
    // one is skipped.
    int32_t fixed = -1;
    // fixed becomes the part already read: an Integer record of length 9 has 7 bytes read and 2
    // skipped at the end. Codes with no case are skipped whole and the loop goes on to the next
    // record.
    switch (w.COD123) {
      case wk1::Bof:
        if (w.LEN123 != 2) {
          SHWMSG("ILLEGAL WK1 BOF");
          w.WKERR = 1;
          return;
        }
        if (readInt(w.I123)) trace(" LOTUS FILE REVISION ", w.I123);
        return;
      case wk1::Eof:
        w.WKEOF = 1;
        return;
      case wk1::Dimensions:
        if (w.LEN123 < 8) return invalid();
        if (readInt(w.WKCOL1) && readInt(w.WKROW1) && readInt(w.WKCOL2) && readInt(w.WKROW2)) traceDims();
        fixed = 8;
        break;
      case wk1::Integer:
        if (w.LEN123 < 7) return invalid();
        if (cellHead() && readInt(w.I123)) trace(" LOTUS I123 ", w.I123);
        fixed = 7;
        break;
      case wk1::Number:
        if (w.LEN123 < 13) return invalid();
        if (cellHead()) {
          WK1RR(w.R123);
          if (!w.WKERR && EXECOM.DBGLEV >= 4) logLine(fortran::line("(A,F10.3)", {std::string_view(" LOTUS R123 "), w.R123}));
        }
        fixed = 13;
        break;
      case wk1::Label:
        if (w.LEN123 < 6) return invalid();
        if (cellHead()) readLabel(w.LEN123);
        // readLabel has used up the whole body, so there is no rest to skip.
        return;
      default:
        if (!skip(w.LEN123)) return;
        continue;
    }
    if (!w.WKERR) skip(w.LEN123 - fixed);
    return;
  }
}

void WK1WRT() {
  WK1COM_t& w = WK1COM;
  int32_t len = 0;
  switch (w.COD123) {
    case wk1::Bof: len = 2; break;
    case wk1::Eof: len = 0; break;
    case wk1::Dimensions: len = 8; break;
    // Six bytes for each column, to match writeBody: columns 0 to 2 give 18.
    case wk1::ColumnIndex: len = 6 * (w.WKCOL2 - w.WKCOL1 + 1); break;
    case wk1::Integer: len = 7; break;
    case wk1::Number: len = 13; break;
    case wk1::Label: len = w.NCH123 + 6; break;
    default:
      SHWMSG("ILLEGAL WK1 RECORD" + fortran::formatI(w.COD123, 8));
      w.WKERR = 1;
      return;
  }
  w.LEN123 = len;
  if (w.COD123 == wk1::Label && (w.NCH123 < 0 || w.NCH123 > 256)) len = -1;
  if (EXECOM.DBGLEV >= 4) {
    logLine("");
    trace(" WRITE RECORD LOTUS CODE", w.COD123);
    trace(" LOTUS LEN123 ", w.LEN123);
  }
  WK1WI(w.COD123);
  if (w.WKERR) return;
  if (len < 0 || len > wk1::kMaxBody) return invalid();
  WK1WI(len);
  if (!w.WKERR) writeBody();
}

void WK1DIM(int32_t lastRow, int32_t lastCol) {
  WK1COM_t& w = WK1COM;
  w.WKCOL1 = 0;
  w.WKROW1 = 0;
  w.WKCOL2 = lastCol;
  w.WKROW2 = lastRow;
  w.COD123 = wk1::Dimensions;
  WK1WRT();
  if (w.WKERR) return;
  // Uses the bounds just set: each column from 0 to lastCol is given the rows 0 to lastRow.
  w.COD123 = wk1::ColumnIndex;
  WK1WRT();
}

void WK1RB(char& c) {
  int b;
  // On failure the character is a blank, where WK1RI and WK1RR leave their value as it was.
  if (readByte(b)) c = static_cast<char>(b);
  else c = ' ';
}

void WK1RI(int32_t& v) { readInt(v); }

void WK1RR(float& v) {
  unsigned char bytes[8];
  for (unsigned char& b : bytes) {
    int x;
    if (!readByte(x)) return;
    b = static_cast<unsigned char>(x);
  }
  uint64_t u = 0;
  // Bytes come lowest first, so building starts from bytes[7]: 1.0 is six zero bytes, then F0 3F.
  for (int k = 7; k >= 0; --k) u = (u << 8) | bytes[k];
  double d;
  std::memcpy(&d, &u, 8);
  // Beyond the 32-bit range the value is an infinity of its sign.
  constexpr double top = std::numeric_limits<float>::max();
  constexpr float inf = std::numeric_limits<float>::infinity();
  // The test comes before the cast because converting a double outside float's range is undefined;
  // 1e300 becomes +infinity, and NaN goes through the cast.
  v = std::isnan(d) || std::fabs(d) <= top ? static_cast<float>(d) : d > 0 ? inf : -inf;
}

void WK1WB(char c) {
  if (file == nullptr || !writing || putc_unlocked(c, file) == EOF) failWrite();
}

void WK1WI(int32_t v) {
  // Only the low 16 bits are written, so values need to lie in -32768 to 32767: 40000 would read
  // back as -25536.
  WK1WB(static_cast<char>(v & 0xFF));
  if (!WK1COM.WKERR) WK1WB(static_cast<char>((v >> 8) & 0xFF));
}

void WK1WR(float v) {
  double d = v;
  uint64_t u;
  std::memcpy(&u, &d, 8);
  // Lowest byte first, the order WK1RR reads; widening a float to double loses nothing.
  for (int k = 0; k < 8 && !WK1COM.WKERR; ++k) WK1WB(static_cast<char>((u >> (8 * k)) & 0xFF));
}
