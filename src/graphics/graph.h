// The graph package: a graph viewport and window in user units, a pen moved
// or drawn from point to point, bars, markers, texts at the pen, and the
// axes drawn round the graph window.
#pragma once

#include <cstdint>
#include <string>

// The graph state, private to the package and the axes.
struct GrfcomBlock {
  float GRWIN[4];  // graph window xmin, xmax, ymin, ymax (user units)
  float XSCALE;    // user units per normalised unit
  float YSCALE;
  int32_t LUNMSG;  // unit of the package's notices
  bool XLIN;       // axis kinds of the last AXES call
  bool YLIN;
  int32_t XDEC[2];  // decades of logarithmic axes: low, high
  int32_t YDEC[2];
  float CW;    // standard text character width, X user units
  float CH;    // character height, Y user units
  float YTICK; // CW x 0.25: tick of the vertical axes
  float XTICK; // CH x 0.25: tick of the horizontal axes
  float PENX;
  float PENY;
  float XRANGE;
  float YRANGE;
  bool WANTXL;  // numbers and titles on the horizontal, the vertical axes
  bool WANTYL;
  float GRVIEW[4];  // graph viewport, normalised units
  int32_t GRCOL;    // colour index of GRPLOT's lines
  int32_t GRLIN;    // line type 1-4
};
extern GrfcomBlock GRFCOM;

void GRVPRT(const float vp[4], bool wantxl, bool wantyl);
void GRWIND(float xmin, float xmax, float ymin, float ymax);
void GRCOLR(int32_t k);
void GRLTYP(int32_t n);
// IPEN 4 draws from the pen; any other value only moves it.
void GRPLOT(float x, float y, int32_t ipen);
void GRBAR(const float box[4], int32_t k);
void GRMARK(int32_t k);
// The first |N| characters at the pen: to the right for N > 0, down else.
void GRTEXT(const std::string& text, int32_t n);

// The frame over the graph window; the four reals and the last argument
// are not read.
void AXES(bool xlin, bool ylin, float xmin, float xmax, float ymin, float ymax, const std::string& xtitle,
          const std::string& ytitle, const std::string& title, int32_t unused);

// Tick and number format of a linear axis.
struct Linax4 {
  float STEP = 0;
  int32_t NINC = 0;
  int32_t NLAB = 0;
  int64_t ISTART = 0;
  int32_t NEXP = 0;
  char LABFMT[10];
  float SCALE = 1;
  int32_t NUMCH = 0;
  int32_t NBLK = 0;
  int32_t NMED = 0;
};
void LINAX4(float axmin, float axmax, bool first, float alen, float cwid, Linax4& out);
namespace graphics {
// The text of the number at tick value P, as the axes write it (20
// characters; the first NUMCH are drawn).
std::string axisNumber(const Linax4& a, float p);
}  // namespace graphics
void LINAX2(float y, float tk, bool wantl, bool first);
void LINAX3(float x, float tk, bool wantl, bool first);
void LINAX5(float x, float y, int32_t nexp);
void LOGAX2(float y, float tk, bool wantl);
void LOGAX3(float x, float tk, bool wantl);
void GRXTTL(const std::string& title);
void GRYTTL(const std::string& title);
void GRHEAD(const std::string& title);
int32_t GRTLEN(const std::string& title);
