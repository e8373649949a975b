#include "files/stamps.h"

#include <cstring>

#include "common/execom.h"
#include "common/fortran.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "files/textutil.h"
#include "files/wafile.h"

const int32_t FILVER[kFileKinds] = {4, 10, 2, 1, 1, 2, 3, 1, 4, 1};

char DATTXT[10] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
char TIMTXT[10] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};

namespace stamps {

namespace {

std::function<std::tm()>& clockFn() {
  static std::function<std::tm()> f;
  return f;
}

std::tm now() {
  if (clockFn()) return clockFn()();
  std::time_t t = std::time(nullptr);
  std::tm out{};
  localtime_r(&t, &out);
  return out;
}

// A number right-justified in two positions, blank (not zero) below 10.
void two(int v, char* at) {
  v = ((v % 100) + 100) % 100;
  at[0] = v < 10 ? ' ' : static_cast<char>('0' + v / 10);
  at[1] = static_cast<char>('0' + v % 10);
}

}  // namespace

void dateText(const std::tm& t, char* text) {
  static const char months[] = "JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC";
  int m = t.tm_mon >= 0 && t.tm_mon < 12 ? t.tm_mon : 0;
  two(t.tm_mday, text);
  text[2] = ' ';
  std::memcpy(text + 3, months + 3 * m, 3);
  text[6] = ' ';
  two(t.tm_year + 1900, text + 7);
  text[9] = ' ';
}

void timeText(const std::tm& t, char* text) {
  two(t.tm_hour, text);
  text[2] = ':';
  two(t.tm_min, text + 3);
  text[5] = ':';
  two(t.tm_sec, text + 6);
  text[8] = ' ';
  text[9] = ' ';
}

void setClock(std::function<std::tm()> clock) { clockFn() = std::move(clock); }

const char* supersededMessage(FileKind kind) {
  switch (kind) {
    case FileKind::Device: return "DEVICE FILE FORMAT SUPERSEDED";
    case FileKind::Geographic: return "GEOGRAPHIC FILE FORMAT HAS BEEN SUPERSEDED";
    case FileKind::Attribute: return "ATTRIBUTE FILE FORMAT HAS BEEN SUPERSEDED";
    case FileKind::Marker: return "MARKER FILE FORMAT SUPERSEDED";
    case FileKind::Palette: return "FILE FORMAT SUPERSEDED";
    case FileKind::Names: return "NAMES FILE FORMAT HAS BEEN SUPERSEDED";
    case FileKind::Areas: return " COMBINE FILE FORMAT HAS BEEN SUPERSEDED";
    case FileKind::ColourNames: return "COLOUR NAMES FILE FORMAT SUPERSEDED";
    case FileKind::Catchment: return "CATCHMENT FILE VERSION SUPERCEDED";
    case FileKind::TextAttribute: return "TEXT ATTRIBUTE FILE FORMAT SUPERSEDED";
  }
  return "FILE FORMAT SUPERSEDED";
}

int32_t checkVersion(FileKind kind, int32_t versno) {
  int32_t current = fileVersion(kind);
  if (versno == current) return 0;
  if (kind == FileKind::Areas) {
    seq::write(EXECOM.LUNTRM, fortran::line("(' FILE VERSION NO:',I3)", {versno}));
    seq::write(EXECOM.LUNTRM, fortran::line("(' CURRENT VERSION NO:',I3)", {current}));
    seq::write(EXECOM.LUNTRM, supersededMessage(kind));
  } else {
    SHWMSG(supersededMessage(kind));
  }
  return 99;
}

void writeHead(int32_t unit, const char* title, char* stamp, int32_t& wa) {
  char fident[20];
  FIDSTP(fident);
  WAPUTC(unit, title, 80, wa);
  WAPUTC(unit, fident, 20, wa);
  if (stamp) std::memcpy(stamp, fident, 20);
}

void readHead(int32_t unit, char* title, char* stamp, int32_t& wa) {
  WAGETC(unit, title, 80, wa);
  WAGETC(unit, stamp, 20, wa);
}

}  // namespace stamps

void DATSTR(char* text) { stamps::dateText(stamps::now(), text); }
void TIMSTR(char* text) { stamps::timeText(stamps::now(), text); }

void DATTIM() {
  // One reading of the clock for both, so a stamp never mixes two moments.
  std::tm t = stamps::now();
  stamps::dateText(t, DATTXT);
  stamps::timeText(t, TIMTXT);
}

void FIDSTP(char* stamp) {
  DATTIM();
  std::memcpy(stamp, DATTXT, 10);
  std::memcpy(stamp + 10, TIMTXT, 10);
}

void GETTTL(const std::string& kind, char* title, const std::string& dflt) {
  std::string prompt = textutil::padded("TITLE FOR " + kind + " FILE:", 80);
  std::memcpy(EXECOM.PRMBUF, prompt.data(), 80);
  std::string answer = textutil::padded(dflt, 80);
  for (;;) {
    ASKTXT(prompt, answer);
    if (!EXECOM.HLPFLG) break;
    HLP3LN("All Delvo files contain an 80-character title record.",
           "Typically, this title will describe the contents of the file.",
           "The information in the title is displayed when the file is interrogated.");
  }
  std::memcpy(title, answer.data(), 80);
}
