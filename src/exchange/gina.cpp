// GINA: a GINA exchange file of blank-separated tokens. Line features give
// segments (or points, when they are one point), polygon features zone
// records, and the polygon section the zones on each side of every line.
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/execom.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "exchange/entgeo.h"
#include "exchange/topology.h"
#include "files/stamps.h"

namespace exchange::gina {

// The tokens of TEXT: blanks, tabs, line feeds, carriage returns and code
// 14 separate them; other codes below 13 are dropped; a double quote opens
// a token that runs to the next quote or line end; a token ends after its
// 80th character.
std::vector<std::string> tokens(std::string_view text) {
  std::vector<std::string> out;
  auto ends = [](unsigned char c) { return c == ' ' || c == 9 || c == 10 || c == 13; };
  size_t p = 0;
  const size_t n = text.size();
  while (true) {
    while (p < n) {
      unsigned char c = static_cast<unsigned char>(text[p]);
      if (c == ' ' || c == 9 || c == 10 || c == 13 || c == 14 || c < 13) ++p;
      else break;
    }
    if (p >= n) break;
    std::string tok;
    bool quoted = text[p] == '"';
    if (quoted) ++p;
    while (p < n && tok.size() < 80) {
      unsigned char c = static_cast<unsigned char>(text[p]);
      if (c < 13 && c != 9 && c != 10) {
        ++p;
        continue;
      }
      if (quoted ? (c == '"' || c == 9 || c == 10 || c == 13) : ends(c)) {
        ++p;
        break;
      }
      tok += static_cast<char>(c);
      ++p;
    }
    out.push_back(std::move(tok));
  }
  return out;
}

}  // namespace exchange::gina

namespace {

using namespace exchange::topo;

using Failed = ReadFailed;

bool startsWith(const std::string& s, const char* p) { return s.compare(0, std::strlen(p), p) == 0; }

// An integer of a token, as (I10) from its first ten characters.
bool tokenInt(const std::string& t, int32_t& v) {
  v = 0;
  return readInt(std::string_view(t).substr(0, std::min<size_t>(10, t.size())), v);
}

struct Feature {
  int32_t seq = 0, code = 0;
  char type = ' ';
  std::vector<float> x, y;
};

class Reader {
 public:
  explicit Reader(int32_t& wa) : wa_(wa), window_(EXECOM.RMISS) {}

  void run() {
    TSKBAN("GINA  ");
    SHWTTL(0, "ENTER GINA FORMAT DATA");
    std::string text;
    if (!loadFile(exchange::geoInputName(), text)) throw Failed{"ERROR OPENING GINA FILE"};
    tok_ = exchange::gina::tokens(text);
    GEOCUR.HDR.WASEG = wa_;

    SHWTTL(1, "HEADER");
    size_t at = find("udb-header");
    if (at == kNone) throw Failed{"udb-header RECORD NOT FOUND"};
    std::string offer = at + 3 < tok_.size() ? tok_[at + 3] : "";
    GETTTL("GEOGRAPHIC", GEOTXT.FTITLE, offer);

    at = find("udb-feature");
    if (at == kNone) throw Failed{"udb-feature RECORD NOT FOUND"};
    features(at + 1);
    sides();

    SHWTTL(1, "LINE RECORDS");
    for (const Feature& f : feats_)
      if (f.type == 'l' && isLine(f)) writeSegments(f);
    SHWTTL(1, "POINT RECORDS");
    for (const Feature& f : feats_)
      if (f.type == 'l' && isPoint(f)) {
        setText(GEOTXT.PNTNAM, std::to_string(f.seq), 40);
        GEOCUR.PX = f.x[0];
        GEOCUR.PY = f.y[0];
        GEOCUR.NFCP = 1;
        GEOLST.FCPNT[0] = f.code;
        writePoint(wa_, window_);
      }
    SHWTTL(1, "POLYGON RECORDS");
    for (const Feature& f : feats_)
      if (f.type == 'p') {
        setText(GEOTXT.ZONNAM, intText(f.seq), 10);
        GEOCUR.NFCZ = 1;
        GEOLST.FCZON[0] = f.code;
        writeZone(wa_);
      }
    window_.store();
  }

 private:
  static constexpr size_t kNone = static_cast<size_t>(-1);

  size_t find(const char* key) const {
    for (size_t i = 0; i < tok_.size(); ++i)
      if (startsWith(tok_[i], key)) return i;
    return kNone;
  }

  static bool isPoint(const Feature& f) {
    return f.x.size() == 1 || (f.x.size() == 2 && f.x[0] == f.x[1] && f.y[0] == f.y[1]);
  }
  static bool isLine(const Feature& f) { return f.x.size() > 1 && !isPoint(f); }

  // The next token of a feature record; the file may not end there.
  const std::string& need(size_t& p) const {
    if (p >= tok_.size()) throw Failed{"END OF FILE INSIDE feat RECORD"};
    return tok_[p++];
  }

  void features(size_t p) {
    while (p < tok_.size()) {
      if (!startsWith(tok_[p], "feat")) {
        ++p;
        continue;
      }
      ++p;
      Feature f;
      if (!tokenInt(need(p), f.seq)) throw Failed{"NON-NUMERIC feat SEQUENCE NUMBER"};
      if (!tokenInt(need(p), f.code)) throw Failed{"NON-NUMERIC feat FEATURE CODE"};
      need(p);
      need(p);
      const std::string& type = need(p);
      f.type = type.empty() ? ' ' : type[0];
      const bool xyz = startsWith(need(p), "xyz");
      if (EXECOM.DBGLEV > 1) {
        char t[80];
        std::snprintf(t, sizeof t, " ID,NFEAT,FTYPE,XYZ %d %d %c %d", f.seq, f.code, f.type, xyz ? 1 : 0);
        logLine(t);
      }
      if (f.type == 'l') {
        while (!startsWith(need(p), "coor")) {
        }
        coordinates(p, xyz, f);
      }
      feats_.push_back(std::move(f));
    }
  }

  // Pairs (and z values) up to the first token that is not a number, which
  // is left to start the next record; a "coor" may lead each pair.
  void coordinates(size_t& p, bool xyz, Feature& f) {
    const size_t per = xyz ? 3 : 2;
    float v[3];
    size_t got = 0;
    while (p < tok_.size()) {
      const std::string& t = tok_[p];
      if (got == 0 && startsWith(t, "coor")) {
        ++p;
        continue;
      }
      if (t.empty() || !readReal(t, 0, v[got])) break;
      ++p;
      if (++got == per) {
        if (f.x.size() >= static_cast<size_t>(kMaxImportPoints)) throw Failed{"TOO MANY POINTS IN LINE"};
        f.x.push_back(v[0]);
        f.y.push_back(v[1]);
        got = 0;
      }
    }
    if (got != 0 && p >= tok_.size()) throw Failed{"END OF FILE INSIDE feat RECORD"};
  }

  // The polygon on each side of each line, from the "poly" records; each
  // side's records set that side only.
  void sides() {
    SHWTTL(1, "LEFT & RIGHTS");
    size_t p = find("udb-polygon");
    if (p == kNone) return;
    for (++p; p < tok_.size(); ++p) {
      if (!startsWith(tok_[p], "poly")) continue;
      int32_t line = 0, poly = 0;
      if (p + 2 >= tok_.size() || !tokenInt(tok_[p + 1], line) || !tokenInt(tok_[p + 2], poly))
        throw Failed{"NON-NUMERIC poly SEQUENCE NUMBER"};
      const char side = p + 3 < tok_.size() && !tok_[p + 3].empty() ? tok_[p + 3][0] : ' ';
      if (EXECOM.DBGLEV > 3) {
        char t[80];
        std::snprintf(t, sizeof t, " MTEMP,IDLINE,IDPOLY %8d%8d", line, poly);
        logLine(t);
      }
      if (side == 'l') left_[line] = poly;
      else if (side == 'r') right_[line] = poly;
      p += 2;
    }
  }

  void writeSegments(const Feature& f) {
    auto name = [](const std::unordered_map<int32_t, int32_t>& m, int32_t seq) {
      auto it = m.find(seq);
      return it == m.end() ? padded("OUTSIDE", 10) : intText(it->second);
    };
    setText(GEOTXT.LZONE, name(left_, f.seq), 10);
    setText(GEOTXT.RZONE, name(right_, f.seq), 10);
    setText(GEOTXT.LINNAM, intText(f.seq), 10);
    GEOCUR.NFCS = 1;
    GEOLST.FCSEG[0] = f.code;
    writeLine(f.x.data(), f.y.data(), static_cast<int32_t>(f.x.size()), wa_, window_);
  }

  int32_t& wa_;
  Window window_;
  std::vector<std::string> tok_;
  std::vector<Feature> feats_;
  std::unordered_map<int32_t, int32_t> left_, right_;
};

}  // namespace

void GINA(int32_t& status, int32_t, int32_t& wa) {
  runReader(status, [&wa] { Reader(wa).run(); });
}
