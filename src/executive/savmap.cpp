// SAVMAP: "SAVE OR RESTORE MAP DATA". Writes the state blocks to the
// checkpoint "SAVE.TMP" or a saved-map file, or reads them back. A read goes
// into a staged copy first: the counts are checked as each block arrives,
// and the live state changes only once the whole file has been read.
#include "executive/savmap.h"

#include <algorithm>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/execom.h"
#include "common/exstat.h"
#include "common/attarr.h"
#include "common/graphics_blocks.h"
#include "common/itemlists.h"
#include "common/mapcom.h"
#include "common/reglst.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "files/dumps.h"
#include "files/filnam.h"
#include "files/stamps.h"
#include "files/wafile.h"
#include "graphics/hilayer.h"

SAVCOM_t SAVCOM;

static_assert(sizeof(MAPCOM_t) <= 7552, "the saved map moves the first 7,552 bytes of MAPCOM");
static_assert(sizeof(EXSTAT_t) == 404);

namespace {

// The checkpoint is kept in memory as well as in "SAVE.TMP": a restore reads
// the words back from here, the file holding the same words.
// A new checkpoint is built beside the kept one; only the records that
// differ go to the file.
std::vector<int32_t> kept, building;
size_t keptWords = 0, buildingWords = 0;
// Where characters stand (first word, words): the memory holds them in
// memory order, the file four to a word with the first in the high byte.
struct Span {
  size_t at, words;
};
std::vector<Span> keptChars, buildingChars;
int32_t keptHighWater = -1;  // the file's high-water mark once the kept words were written
// "SAVE.TMP" failed to take the kept words: only the memory holds them, until
// a checkpoint reaches the file whole again.
bool onlyInMemory = false;
bool toMemory = false;

// The checkpoint just built becomes the kept one.
void keepBuilt() {
  std::swap(kept, building);
  std::swap(keptChars, buildingChars);
  keptWords = buildingWords;
}

void moveWords(int32_t* a, int32_t n) {
  if (n <= 0) return;
  if (toMemory) {
    const size_t at = static_cast<size_t>(SAVCOM.wa - 1);
    if (SAVCOM.direction == 1) {
      if (building.size() < at + n) building.resize(at + n);
      std::memcpy(building.data() + at, a, static_cast<size_t>(n) * 4);
      buildingWords = std::max(buildingWords, at + n);
    } else {
      if (at + n > keptWords) throw WaError(" CHECKPOINT READ BEYOND ITS END", -10);
      std::memcpy(a, kept.data() + at, static_cast<size_t>(n) * 4);
    }
    SAVCOM.wa += n;
    return;
  }
  if (SAVCOM.direction == 1) WAPUTI(SAVCOM.unit, a, n, SAVCOM.wa);
  else WAGETI(SAVCOM.unit, a, n, SAVCOM.wa);
}

}  // namespace

// Four characters to a word, the first in the high byte.
// WORDS words from FROM to TO with the bytes of each word reversed.
static void swapCopy(const void* from, void* to, int32_t words) {
  const char* f = static_cast<const char*>(from);
  char* t = static_cast<char*>(to);
  int32_t k = 0;
#if defined(__SSE2__)
  // Bytes swapped within each half, then the halves of each word.
  for (; k + 4 <= words; k += 4) {
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(f + 4 * k));
    v = _mm_or_si128(_mm_slli_epi16(v, 8), _mm_srli_epi16(v, 8));
    v = _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, 0xB1), 0xB1);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(t + 4 * k), v);
  }
#endif
  for (; k < words; ++k) {
    uint32_t x;
    std::memcpy(&x, f + 4 * k, 4);
    x = __builtin_bswap32(x);
    std::memcpy(t + 4 * k, &x, 4);
  }
}

static void packWords(const char* from, uint32_t* to, int32_t words) { swapCopy(from, to, words); }
static void unpackWords(const uint32_t* from, char* to, int32_t words) { swapCopy(from, to, words); }

// Characters go four to a word, the first in the high byte, as WAPUTC
// packs them; whole words at a time, since the display list is long.
void SAVCHR(char* array, int32_t n) {
  if (n <= 0) return;
  const int32_t words = (n + 3) / 4, whole = n / 4;
  static std::vector<uint32_t> w;  // kept: the display list's names are long
  uint32_t* p;
  const size_t at = static_cast<size_t>(SAVCOM.wa - 1);
  if (toMemory) {
    // Straight between the block and the kept words.
    if (SAVCOM.direction == 1) {
      if (building.size() < at + words) building.resize(at + words);
      p = reinterpret_cast<uint32_t*>(building.data() + at);
    } else {
      if (at + words > keptWords) throw WaError(" CHECKPOINT READ BEYOND ITS END", -10);
      p = reinterpret_cast<uint32_t*>(kept.data() + at);
    }
  } else {
    if (w.size() < static_cast<size_t>(words)) w.resize(words);
    p = w.data();
  }
  if (toMemory && SAVCOM.direction == 1) {
    // Kept in memory order; the words go to the file swapped.
    std::memcpy(p, array, static_cast<size_t>(n));
    if (whole < words) std::memset(reinterpret_cast<char*>(p) + n, ' ', 4 * words - n);
    buildingChars.push_back({at, static_cast<size_t>(words)});
    buildingWords = std::max(buildingWords, at + words);
    SAVCOM.wa += words;
  } else if (toMemory) {
    std::memcpy(array, p, static_cast<size_t>(n));
    SAVCOM.wa += words;
  } else if (SAVCOM.direction == 1) {
    packWords(array, p, whole);
    if (whole < words) {
      char tail[4] = {' ', ' ', ' ', ' '};
      std::memcpy(tail, array + 4 * whole, n - 4 * whole);
      std::memcpy(&p[whole], tail, 4);
      p[whole] = __builtin_bswap32(p[whole]);
    }
    moveWords(reinterpret_cast<int32_t*>(p), words);
  } else {
    moveWords(reinterpret_cast<int32_t*>(p), words);
    unpackWords(p, array, whole);
    if (whole < words) {
      uint32_t x = __builtin_bswap32(p[whole]);
      std::memcpy(array + 4 * whole, &x, n - 4 * whole);
    }
  }
}

void SAVINT(int32_t* array, int32_t n) { moveWords(array, n); }

void SAVREA(float* array, int32_t n) {
  static_assert(sizeof(float) == 4);
  moveWords(reinterpret_cast<int32_t*>(array), n);
}

void SAVI16(int16_t* array, int32_t n) {
  if (n <= 0) return;
  const int32_t count = (n + 1) / 2;
  static std::vector<int32_t> words;
  if (words.size() < static_cast<size_t>(count)) words.resize(count);
  words[count - 1] = 0;
  if (SAVCOM.direction == 1) {
    std::memcpy(words.data(), array, static_cast<size_t>(n) * 2);
    SAVINT(words.data(), count);
  } else {
    SAVINT(words.data(), count);
    std::memcpy(array, words.data(), static_cast<size_t>(n) * 2);
  }
}

namespace {

// A block held as bytes, moved as whole words.
void savBytes(void* p, size_t bytes, size_t words) {
  static std::vector<int32_t> w;
  w.assign(words, 0);
  if (SAVCOM.direction == 1) std::memcpy(w.data(), p, std::min(bytes, words * 4));
  SAVINT(w.data(), static_cast<int32_t>(words));
  if (SAVCOM.direction != 1) std::memcpy(p, w.data(), std::min(bytes, words * 4));
}

// The image of a block built field by field: 32-bit words, 16-bit entries
// and characters in memory order, as the block held them.
class Packer {
 public:
  explicit Packer(bool writing) : writing_(writing) {}
  template <class T>
  void raw(T* p, size_t n) {
    size_t b = n * sizeof(T);
    if (writing_) bytes_.insert(bytes_.end(), reinterpret_cast<char*>(p), reinterpret_cast<char*>(p) + b);
    else std::memcpy(p, bytes_.data() + at_, b);
    at_ += b;
  }
  void half(int32_t* p, size_t n) {
    for (size_t i = 0; i < n; ++i) {
      int16_t h = static_cast<int16_t>(p[i]);
      raw(&h, 1);
      if (!writing_) p[i] = h;
    }
  }
  // Moves the image through the file: WORDS words.
  void move(size_t words) {
    bytes_.resize(words * 4, 0);
    savBytes(bytes_.data(), bytes_.size(), words);
    at_ = 0;
  }

 private:
  bool writing_;
  std::vector<char> bytes_;
  size_t at_ = 0;
};

// WSLUT in 3,370 words: the index tables as 16-bit entries.
void lutFields(Packer& p, WslutBlock& t) {
  p.half(t.COLIDX, 256);
  p.half(t.STYIDX, 256);
  p.raw(t.DEVBLU, 256);
  p.raw(t.DEVGRN, 256);
  p.raw(t.DEVRED, 256);
  p.half(t.HATLAY, 256);
  p.raw(&t.HATANG[0][0], 512);
  p.raw(&t.HATSEP[0][0], 512);
  p.half(&t.HATLIN[0][0], 512);
  p.raw(t.LUTBLU, 256);
  p.raw(t.LUTGRN, 256);
  p.raw(t.LUTRED, 256);
  p.half(t.SCLCOL, 121);
  p.half(t.SCLSTY, 121);
  p.half(t.BCLCOL, 49);
  p.half(t.BCLSTY, 49);
}

void moveLut(WslutBlock& t) {
  const bool w = SAVCOM.direction == 1;
  Packer p(w);
  if (w) lutFields(p, t);
  p.move(EXECOM.LENLUT / 4);
  if (!w) lutFields(p, t);
}

// CURDEV in 2,663 words: the marker file names as 50 characters each.
void devFields(Packer& p, CurdevBlock& d) {
  p.raw(reinterpret_cast<char*>(&d), offsetof(CurdevBlock, MRKFIL));
  for (auto& name : d.MRKFIL) p.raw(name, 50);
}

void moveDev(CurdevBlock& d) {
  const bool w = SAVCOM.direction == 1;
  Packer p(w);
  if (w) devFields(p, d);
  p.move(EXECOM.LENDEV / 4);
  if (!w) devFields(p, d);
}

// The blocks in the order the file holds them. On a write they are the live
// state; on a read a staged copy, committed only when all of it is sound.
struct Image {
  EXSTAT_t* sta;
  MAPCOM_t* map;
  WslutBlock* lut;
  char* maplst;  // the display list: names, flags and types
  int16_t* dspflg;
  int16_t* itmtyp;
  // Per variate: the quantisation list, the record's values and links, the
  // sorted values and their positions (entry 1 first), the classes.
  char* qntls[2];
  float* attcol[2];
  float* attval[2];
  int16_t* itmref[2];
  int16_t* attptr[2];
  int16_t* itmcls[2];
  REGLST_t* reglst;
  CurdevBlock* dev;
  char* heading;  // 30 characters
  int32_t* kcolor;
};

struct Staged {
  EXSTAT_t sta{};
  MAPCOM_t map{};
  WslutBlock lut{};
  std::vector<char> maplst = std::vector<char>(itm::kSlots * 16);
  std::vector<int16_t> dspflg = std::vector<int16_t>(itm::kSlots), itmtyp = std::vector<int16_t>(itm::kSlots);
  struct Variate {
    std::vector<char> qntls = std::vector<char>(itm::kSlots * 16);
    std::vector<float> attcol = std::vector<float>(itm::kSlots), attval = std::vector<float>(itm::kSlots);
    std::vector<int16_t> itmref = std::vector<int16_t>(itm::kSlots), attptr = std::vector<int16_t>(itm::kSlots),
                         itmcls = std::vector<int16_t>(itm::kSlots);
  } var[2];
  REGLST_t reglst{};
  CurdevBlock dev{};
  char heading[32] = {};
  int32_t kcolor[13] = {};
  Image image() {
    return {&sta,
            &map,
            &lut,
            maplst.data(),
            dspflg.data(),
            itmtyp.data(),
            {var[0].qntls.data(), var[1].qntls.data()},
            {var[0].attcol.data(), var[1].attcol.data()},
            {var[0].attval.data(), var[1].attval.data()},
            {var[0].itmref.data(), var[1].itmref.data()},
            {var[0].attptr.data(), var[1].attptr.data()},
            {var[0].itmcls.data(), var[1].itmcls.data()},
            &reglst,
            &dev,
            heading,
            kcolor};
  }
};

Image live() {
  return {&EXSTAT,
          &MAPCOM,
          &WSLUT,
          &MAPLST[0][0],
          DSPFLG,
          ITMTYP,
          {&QNTLS1[0][0], &QNTLS2[0][0]},
          {&ATTARR.ATTCOL[0][1], &ATTARR.ATTCOL[1][1]},
          {&ATTARR.ATTVAL[0][1], &ATTARR.ATTVAL[1][1]},
          {&ATTARR.ITMREF[0][1], &ATTARR.ITMREF[1][1]},
          {&ATTARR.ATTPTR[0][1], &ATTARR.ATTPTR[1][1]},
          {ITMCLS[0], ITMCLS[1]},
          &REGLST,
          &CURDEV,
          MAPCOM.HEADNG,
          KCOLOR};
}

// A saved map that cannot be taken as it stands.
struct Corrupt {
  std::string what;
};

void check(bool ok, const char* what) {
  if (!ok) throw Corrupt{what};
}

bool within(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// The counts that index the other blocks, checked before they are used.
void checkStates(const EXSTAT_t& s) {
  const int32_t* st = s.STATES;
  check(within(st[st::NATTS - 1], 0, 2) || st[st::NATTS - 1] < 0, "NUMBER OF ATTRIBUTES");
  check(within(st[st::NREG - 1], 0, 5), "NUMBER OF REGIONS");
  for (int w = 12; w <= 19; ++w)
    check(within(st[w - 1], 0, w == 18 ? EXECOM.MXSTRG : EXECOM.MXLAYR), "LAYOUT COUNTS");
}

void checkCounts(const MAPCOM_t& m) {
  for (int32_t n : {m.NDISP, m.NQLST1, m.NQLST2, m.NTEMP, m.NATREC[0], m.NATREC[1], m.NTOCLS[0], m.NTOCLS[1]})
    check(within(n, 0, EXECOM.MAXITM), "LIST COUNTS");
}

// Links and positions name display positions (negative: not shown or
// outside); classes lie between the excluded class and the last shade.
void checkVariate(const Image& im, int v) {
  const int32_t nrec = im.map->NATREC[v], ndisp = im.map->NDISP;
  for (int32_t i = 0; i < nrec; ++i) {
    check(within(im.itmref[v][i], -30001, ndisp), "ITEM LINKS");
    check(within(im.attptr[v][i], -30001, ndisp), "ITEM LINKS");
  }
  for (int32_t i = 0; i < ndisp; ++i) check(within(im.itmcls[v][i], itm::kExcluded, 121), "CLASSES");
}

// Every entry in use names a region of the layout.
void checkLayout(const EXSTAT_t& s, const REGLST_t& r) {
  auto regions = [&](const int32_t* reg, int word) {
    for (int32_t j = 0; j < s.STATES[word - 1]; ++j) check(within(reg[j], 0, layout::kRegions), "LAYOUT REGIONS");
  };
  regions(r.ZQREG, st::NZQNT);
  regions(r.SQREG, st::NSQNT);
  regions(r.LQREG, st::NLQNT);
  regions(r.TOREG, st::NTXOVL);
  regions(r.MOREG, st::NMKOVL);
  regions(r.LOREG, st::NLNOVL);
  regions(r.POREG, st::NPLOVL);
}

void checkDevice(const Image& im) {
  for (int i = 0; i < 11; ++i) check(within(im.kcolor[i], 0, 256), "COLOUR BASES");
  check(within(im.dev->LUTLEN, 0, 256), "DEVICE COLOURS");
}

// Blocks 1 to 9.
void moveBlocks(const Image& im) {
  // The kept words are this run's own: only a file is checked.
  const bool reading = SAVCOM.direction != 1 && !toMemory;
  const int32_t mtprog = state(st::MTPROG);
  savBytes(im.sta, sizeof(EXSTAT_t), EXECOM.LENSTA / 4);
  im.sta->STATES[st::MTPROG - 1] = mtprog;
  if (reading) checkStates(*im.sta);
  savBytes(im.map, sizeof(MAPCOM_t), EXECOM.LENMAP / 4);
  if (reading) checkCounts(*im.map);
  // The dumps show the live state: a staged read is dumped once committed.
  const bool isLive = im.map == &MAPCOM;
  if (isLive) DMPMAP(), DMPQNT(), DMPSEL();
  moveLut(*im.lut);
  // Block 4: the display list.
  if (const int32_t n = im.map->NDISP; n > 0) {
    SAVCHR(im.maplst, n * 16);
    SAVI16(im.dspflg, n);
    DMPPTR(im.dspflg);
    SAVI16(im.itmtyp, n);
    DMPPTR(im.itmtyp);
  }
  // Block 5: the classified values of each variate. Each column moves over
  // what it is indexed by: the record's items, or the display list.
  for (int v = 0; v < std::min(im.sta->STATES[st::NATTS - 1], 2); ++v) {
    const int32_t n = v == 0 ? im.map->NQLST1 : im.map->NQLST2;
    const int32_t nrec = im.map->NATREC[v];
    SAVCHR(im.qntls[v], n * 16);
    SAVREA(im.attcol[v], nrec);
    SAVREA(im.attval[v], nrec);
    SAVI16(im.itmref[v], nrec);
    DMPPTR(im.itmref[v]);
    SAVI16(im.attptr[v], nrec);
    DMPPTR(im.attptr[v]);
    SAVI16(im.itmcls[v], im.map->NDISP);
    DMPPTR(im.itmcls[v]);
    if (reading) checkVariate(im, v);
  }
  // Block 6: the layout.
  savBytes(im.reglst, sizeof(REGLST_t), EXECOM.LENREG / 4);
  if (reading) checkLayout(*im.sta, *im.reglst);
  if (isLive) DMPREG();
  moveDev(*im.dev);
  SAVCHR(im.heading, EXECOM.LENHDG);
  SAVINT(im.kcolor, EXECOM.LENKCL / 4);
  if (reading) checkDevice(im);
}

void commit(Staged& s) {
  EXSTAT = s.sta;
  std::memcpy(&MAPCOM, &s.map, sizeof(MAPCOM_t));
  WSLUT = s.lut;
  const size_t n = static_cast<size_t>(s.map.NDISP);
  std::memcpy(&MAPLST[0][0], s.maplst.data(), n * 16);
  std::memcpy(DSPFLG, s.dspflg.data(), n * 2);
  std::memcpy(ITMTYP, s.itmtyp.data(), n * 2);
  for (int v = 0; v < std::min(s.sta.STATES[st::NATTS - 1], 2); ++v) {
    const size_t q = static_cast<size_t>(v == 0 ? s.map.NQLST1 : s.map.NQLST2);
    const size_t nrec = static_cast<size_t>(s.map.NATREC[v]);
    std::memcpy(v == 0 ? &QNTLS1[0][0] : &QNTLS2[0][0], s.var[v].qntls.data(), q * 16);
    std::memcpy(&ATTARR.ATTCOL[v][1], s.var[v].attcol.data(), nrec * 4);
    std::memcpy(&ATTARR.ATTVAL[v][1], s.var[v].attval.data(), nrec * 4);
    std::memcpy(&ATTARR.ITMREF[v][1], s.var[v].itmref.data(), nrec * 2);
    std::memcpy(&ATTARR.ATTPTR[v][1], s.var[v].attptr.data(), nrec * 2);
    std::memcpy(ITMCLS[v], s.var[v].itmcls.data(), n * 2);
  }
  REGLST = s.reglst;
  CURDEV = s.dev;
  std::memcpy(MAPCOM.HEADNG, s.heading, 30);
  std::memcpy(KCOLOR, s.kcolor, sizeof KCOLOR);
}

bool isSaveFile(int32_t op) { return op == 101 || op == 102 || op == 201 || op == 202; }

}  // namespace

void SAVMAP(int32_t& option) {
  TSKBAN("SAVMAP");
  SHWTTL(0, "SAVE OR RESTORE MAP DATA");
  const int32_t op = option;
  if (!(op == 1 || op == 2 || isSaveFile(op))) {
    SHWMSG("PARAM SAVMAP");
    EXECOM.TSKOK = 0;
    return;
  }
  // Kept across a restore.
  const int32_t dbglev = EXECOM.DBGLEV, trclev = EXECOM.TRCLEV;
  char keep2[50], keep9[50];
  std::memcpy(keep2, filnam::inputFull(2), 50);
  std::memcpy(keep9, filnam::inputFull(9), 50);
  const int32_t unit = EXECOM.LUNDAT[0];
  const bool writing = op == 1 || op == 101 || op == 201;
  SAVCOM.unit = op <= 2 ? EXECOM.LUNSAV : unit;
  SAVCOM.direction = writing ? 1 : 0;
  SAVCOM.wa = 1;
  bool ok = true;
  // One staged copy for the run: a restore follows every failed task.
  static std::unique_ptr<Staged> stage;
  Staged* staged = nullptr;
  if (op > 2) {
    // The saved map's own file: named beforehand, opened or refused here.
    const bool out = writing;
    const std::string name(out ? filnam::outputFull(11) : filnam::inputFull(11), filnam::kFull);
    if (name.rfind("NOT-SET", 0) == 0) {
      SHWMSG(out ? "NO SAVED MAP FILE NAMED FOR OUTPUT" : "NO SAVED MAP FILE NAMED FOR INPUT");
      EXECOM.TSKOK = 0;
      return;
    }
    try {
      if (wafile::isOpen(unit)) WACLOS(unit);
      WAOPEN(unit, name, out ? 2 : -1);
    } catch (const WaError& e) {
      SHWMSG(e.what());
      EXECOM.TSKOK = 0;
      return;
    }
  }
  try {
    if (op == 101 || op == 201) {
      GETTTL("SAVED MAP", SAVCOM.title, "");
      SAVCOM.header[0] = 0;
      if (op == 101) SAVCOM.header[2] &= ~0xFF;
      stamps::writeHead(unit, SAVCOM.title, SAVCOM.stamp, SAVCOM.wa);
      SAVINT(SAVCOM.header, 3);
    } else if (op == 102 || op == 202) {
      stamps::readHead(unit, SAVCOM.title, SAVCOM.stamp, SAVCOM.wa);
      SAVINT(SAVCOM.header, 3);
      if (SAVCOM.header[0] != 0) throw Corrupt{""};
    }
    // The kept words stand for the file only while nothing else wrote it
    // (a new run makes a new scratch file).
    const bool keptIsFile =
        keptWords > 0 && !onlyInMemory && wafile::highWaterMark(EXECOM.LUNSAV) == keptHighWater;
    toMemory = op == 1 || (op == 2 && (keptIsFile || (onlyInMemory && keptWords > 0)));
    if (op == 1) buildingWords = 0, buildingChars.clear();
    if (writing) {
      moveBlocks(live());
      if (op == 1) {
        // The file form: the same words from word 1, record by record where
        // they changed.
        toMemory = false;
        constexpr size_t kRecord = wafile::kWordsPerRecord;
        for (size_t at = 0; at < buildingWords; at += kRecord) {
          const size_t n = std::min(kRecord, buildingWords - at);
          if (keptIsFile && at + n <= keptWords &&
              std::memcmp(building.data() + at, kept.data() + at, n * 4) == 0)
            continue;
          int32_t record[kRecord];
          std::memcpy(record, building.data() + at, n * 4);
          for (const Span& c : buildingChars) {
            const size_t from = std::max(c.at, at), to = std::min(c.at + c.words, at + n);
            if (from < to) swapCopy(record + (from - at), record + (from - at), static_cast<int32_t>(to - from));
          }
          int32_t wa = static_cast<int32_t>(at) + 1;
          WAPUTI(EXECOM.LUNSAV, record, static_cast<int32_t>(n), wa);
        }
        keepBuilt();
        keptHighWater = wafile::highWaterMark(EXECOM.LUNSAV);
        onlyInMemory = false;
      }
    } else if (toMemory) {
      // The kept words are the ones this run wrote: they go straight back.
      moveBlocks(live());
    } else {
      if (!stage) stage = std::make_unique<Staged>();
      staged = stage.get();
      staged->dev = CURDEV;  // the padding of its names stays as it is
      moveBlocks(staged->image());
    }
  } catch (const Corrupt& c) {
    toMemory = false;
    ok = false;
    if (c.what.empty()) SHWMSG("SAVED MAP FILE FORMAT SUPERSEDED");
    else SHWMSG("SAVED MAP FILE CORRUPT: " + c.what);
  } catch (const WaError& e) {
    toMemory = false;
    if (op == 1 && buildingWords > 0 && e.status > 0) {
      // The host would not take the new checkpoint (a full disk): it is
      // kept in memory, restores read it from there, and the run goes on.
      if (!onlyInMemory) SHWMSG(wafile::message("CHECKPOINT KEPT IN MEMORY", e));
      logLine(std::string(" ") + e.what());
      keepBuilt();
      onlyInMemory = true;
    } else {
      if (op == 1) keptWords = 0;  // the file may hold part of the new words
      // A restore that fails ends the run (the executive's affair); a short
      // saved map is read past its end, and nothing has been taken from it.
      if (op <= 2) throw;
      ok = false;
      SHWMSG(writing ? wafile::message(e) : "SAVED MAP FILE TRUNCATED");
    }
  }
  toMemory = false;
  if (wafile::isOpen(unit)) WACLOS(unit);
  if (ok && staged) {
    commit(*staged);
    DMPMAP(), DMPQNT(), DMPSEL(), DMPREG();
    if (op == 102 || op == 202) {
      // Nothing is written through a name the file brought.
      for (int32_t k = 1; k <= filnam::kTypes; ++k) {
        std::memset(filnam::outputBase(k), ' ', filnam::kBase);
        std::memset(filnam::outputFull(k), ' ', filnam::kFull);
        std::memcpy(filnam::outputFull(k), "NOT-SET", 7);
      }
    }
    if (op == 102) LODLUT(WSLUT.LUTBLU, WSLUT.LUTGRN, WSLUT.LUTRED, CURDEV.LUTLEN);
  }
  EXECOM.DBGLEV = dbglev;
  EXECOM.TRCLEV = trclev;
  std::memcpy(filnam::inputFull(2), keep2, 50);
  std::memcpy(filnam::inputFull(9), keep9, 50);
  EXECOM.TSKOK = ok ? 1 : 0;
}
