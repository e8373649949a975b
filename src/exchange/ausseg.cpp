// AUSSEG: AUSLIG boundary segments, latitude before longitude, each with
// the codes of the zones on its left and right.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "common/execom.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "exchange/entgeo.h"
#include "exchange/topology.h"

namespace {

using namespace exchange::topo;

struct Failed {
  std::string message;
};

// lines_ holds views, not copies, so the text loaded in run() has to live as long as segments are
// read from it.
class Reader {
 public:
  explicit Reader(int32_t& wa) : wa_(wa), window_(EXECOM.RMISS) {}

  void run() {
    TSKBAN("AUSSEG");
    SHWTTL(0, "ENTER AUSLIG SEGMENTS FORMAT GEOGRAPHIC DATA");
    std::string text;
    if (!loadFile(exchange::geoInputName(), text)) throw Failed{"ERROR OPENING AUSLIG FILE"};
    lines_ = splitLines(text);
    // WASEG takes the start address before any writeLine is handed wa_.
    GEOCUR.HDR.WASEG = wa_;
    if (lines_.empty()) fail();
    setText(GEOTXT.FTITLE, lines_[0], 80);
    SHWTTL(1, padded(lines_[0], 80));
    at_ = 1;
    while (at_ < lines_.size()) segment();
    window_.store();
    GEOCUR.HDR.PROJ = 0;
    GEOCUR.HDR.PRJUNT = 4;
  }

 private:
  [[noreturn]] void fail() const {
    char t[16];
    std::snprintf(t, sizeof t, "%7d", GEOCUR.HDR.NSEG);
    throw Failed{std::string("ERROR READING DATA AROUND SEGMENT NO") + t};
  }

  // A header record gives the zone codes, the point count n and four reals. With n = 2 those reals
  // are the whole segment; with more points the coordinates stand in the records that follow, and
  // at_ is left on the next header.
  void segment() {
    std::string_view h = lines_[at_++];
    if (EXECOM.DBGLEV > 2) logLine(std::string(h.substr(0, 80)));
    std::string left = padded(field(h, 3, 10), 10), right = padded(field(h, 19, 10), 10);
    int32_t n = 0;
    float v[4];
    // The fields a segment needs must be there: a record cut short does not
    // read its lost fields as 0.
    if (!present(h, 33) || !readInt(field(h, 33, 6), n)) fail();
    // The four reals must read in any case, but they must be present only when n is 2, as a longer
    // segment takes nothing from them.
    for (int k = 0; k < 4; ++k)
      if (!readReal(field(h, 41 + 10 * k, 10), 5, v[k]) || (n == 2 && !present(h, 41 + 10 * k))) fail();
    if (n < 2 || n > kMaxImportPoints) {
      char t[16];
      std::snprintf(t, sizeof t, "%6d", n);
      throw Failed{"ILLEGAL NO POINTS IN SEGMENT " + left + right + t};
    }
    x_.clear();
    y_.clear();
    // The reals run latitude, longitude, latitude, longitude, so x takes v[1] and v[3].
    if (n == 2) {
      x_ = {v[1], v[3]};
      y_ = {v[0], v[2]};
    } else {
      // Four points to a record; the last record may hold fewer.
      while (static_cast<int32_t>(x_.size()) < n) {
        if (at_ >= lines_.size()) fail();
        std::string_view r = lines_[at_++];
        // With n = 6 the first record gives four points and the second stops after two.
        for (size_t k = 0; k < 4 && static_cast<int32_t>(x_.size()) < n; ++k) {
          float lat = 0.0f, lon = 0.0f;
          if (!present(r, 11 + 20 * k)) fail();
          if (!readReal(field(r, 1 + 20 * k, 10), 5, lat) || !readReal(field(r, 11 + 20 * k, 10), 5, lon)) fail();
          x_.push_back(lon);
          y_.push_back(lat);
        }
      }
    }
    // A code starting with 9 becomes OUTSIDE. The padding to 10 ensures that there is a first
    // character to test.
    if (left[0] == '9') left = padded("OUTSIDE", 10);
    if (right[0] == '9') right = padded("OUTSIDE", 10);
    setText(GEOTXT.LZONE, left, 10);
    setText(GEOTXT.RZONE, right, 10);
    writeLine(x_.data(), y_.data(), n, wa_, window_);
  }

  int32_t& wa_;
  Window window_;
  std::vector<std::string_view> lines_;
  size_t at_ = 0;
  std::vector<float> x_, y_;
};

}  // namespace

// The status stays 99 unless run() comes to its end. Segments written before a failure are not
// taken back here.
void AUSSEG(int32_t& status, int32_t, int32_t& wa) {
  status = 99;
  try {
    Reader(wa).run();
    status = 0;
  } catch (const Failed& f) {
    SHWMSG(f.message);
  }
}
