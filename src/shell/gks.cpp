// The drawing kernel over an index plane. Every primitive paints with the
// ink of a palette index, without antialiasing, so the plane holds indexes
// and pixel inquiry reads back exactly what was drawn.
#include "shell/gks.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "shell/backend.h"
#include "shell/gks_device.h"
#include "shell/shell.h"

namespace {

// Brace lists fill the members in this order, so Rect{0, 1, 0, 1} is the unit square; a bare Rect
// is 1 wide and 0.75 high.
struct Rect {
  float xmin = 0, xmax = 1, ymin = 0, ymax = 0.75f;
};

struct Attr {
  int interior = 1, styleIndex = 3, fillColour = 3, transform = 0, penStyle = 0, marker = 1;
  int lineColour = 2, markerColour = 2, textColour = 2, font = 1, precision = 1;
  float expansion = 0.75f;
  int path = 0, halign = 1, valign = 4;
};

// The setters write wn, vp, wswn and wsvp. recompute() derives the rest from them, except aspect
// and firstRefresh, which belong to DISPMETRICS. cw and cv are the window and viewport in force,
// sx and sy scale one to the other, ox and oy shift the result, and px and py turn it into pixels.
struct Xform {
  Rect wn, vp, wswn, wsvp, ext, cw, cv;
  float sx = 1, sy = 1, px = 1, py = 1, ox = 0, oy = 0;
  float aspect = 0.75f;
  bool firstRefresh = true;
  QRect clip;  // inclusive device pixels
};

// The first three fields are the key that fitFont() looks up; chw and chh are the cell size its
// search settled on.
struct FontCell {
  int font, reqw, reqh, chw, chh;
};

// Past this many cells the oldest is forgotten; a long session asks for
// many distinct sizes and must not run out.
constexpr size_t kFontCacheLimit = 4096;

struct Device {
  shell::IndexPlane* print = nullptr;
  QPainter* printer = nullptr;  // while printing, the printer's page beside the plane
  bool onPrinter = false;       // paint() is drawing on the printer now
  std::vector<QPointF> fine;    // the point buffer unrounded, for the printer
  std::unique_ptr<QPainter> dc;  // held between GETDRAWDC and RELDRAWDC
  int w = 640, h = 480;
  int reqw = 0, reqh = 0, chw = 0, chh = 0;
  // The cell size and font number that the current QFont was built for; makeNewFont() compares
  // them to decide whether it can be kept.
  int keyw = 0, keyh = 0, keyfont = 0;
  std::unique_ptr<QFont> font;
  bool paletteExists = false;
};

struct State {
  int item = 0;  // display item of what is drawn now
  Attr attr;
  Xform xf;
  Device dev;
  shell::Palette pal;
  std::array<std::string, 9> faces;
  std::deque<FontCell> cache;
  std::array<int, 21> sysColours;
};

State& S() {
  // Built on first use. The starting palette sets red and green to the index and blue to 0, so
  // entry 5 is (5, 5, 0). reset() must repeat these three fills, because a plain State() lacks
  // them.
  static State s = [] {
    State st;
    for (int i = 0; i < 256; ++i) st.pal[i] = qRgb(i, i, 0);
    st.faces.fill("DejaVu Sans Mono");
    st.sysColours.fill(-1);
    return st;
  }();
  return s;
}

// Device coordinates stay well inside 32 bits; the rasteriser clips what
// lies off the plane.
int32_t toDevice(double v) {
  // Infinite and NaN results, such as those of a window of zero width, become 0, and the clamp
  // keeps the cast within the range of int32_t. Truncation is towards zero, so -0.4 gives 0.
  if (!std::isfinite(v)) return 0;
  return static_cast<int32_t>(std::trunc(std::clamp(v, -1.0e9, 1.0e9)));
}

// World x on the device, and world y's height above the device's bottom,
// before rounding to pixels.
float unroundedX(float x) {
  const auto& t = S().xf;
  return ((x - t.cw.xmin) * t.sx + t.ox) * t.px;
}
float heightOnDevice(float y) {
  const auto& t = S().xf;
  return ((y - t.cw.ymin) * t.sy + t.oy) * t.py;
}

// While a page is set, every drawing and inquiry that goes through here uses the page instead of
// the screen.
shell::IndexPlane& plane() { return S().dev.print ? *S().dev.print : shell::backend().plane(); }

QRect deviceRect() { return QRect(0, 0, S().dev.w, S().dev.h); }

// Must run after any change to the four source rectangles, the transformation number or the device
// size, since conversions and clipping read only what it derives.
void recompute() {
  auto& x = S().xf;
  // World units per viewport unit. The extended window is the world area that fills the whole
  // workstation window at the viewport's scale. With wn 0 to 100, vp 0.2 to 0.7 and wswn 0 to 1,
  // kx is 200 and ext runs from -40 to 160, so a world point keeps its place under either
  // transformation.
  float kx = (x.wn.xmax - x.wn.xmin) / (x.vp.xmax - x.vp.xmin);
  float ky = (x.wn.ymax - x.wn.ymin) / (x.vp.ymax - x.vp.ymin);
  x.ext.xmin = x.wn.xmin + (x.wswn.xmin - x.vp.xmin) * kx;
  x.ext.xmax = x.wn.xmax + (x.wswn.xmax - x.vp.xmax) * kx;
  x.ext.ymin = x.wn.ymin + (x.wswn.ymin - x.vp.ymin) * ky;
  x.ext.ymax = x.wn.ymax + (x.wswn.ymax - x.vp.ymax) * ky;
  if (S().attr.transform == 1) {
    x.cw = x.wn;
    x.cv = x.vp;
  } else {
    x.cw = x.ext;
    x.cv = x.wswn;
  }
  x.sx = (x.cv.xmax - x.cv.xmin) / (x.cw.xmax - x.cw.xmin);
  x.sy = (x.cv.ymax - x.cv.ymin) / (x.cw.ymax - x.cw.ymin);
  x.ox = x.cv.xmin - x.wsvp.xmin;
  x.oy = x.cv.ymin - x.wsvp.ymin;
  x.px = (x.wsvp.xmax - x.wsvp.xmin) / (x.wswn.xmax - x.wswn.xmin);
  x.py = (x.wsvp.ymax - x.wsvp.ymin) / (x.wswn.ymax - x.wswn.ymin);
  // The clip is the viewport as the transformation really maps it onto the
  // device, so that nothing drawn inside the viewport is cut.
  if (S().attr.transform == 1) {
    // Device y grows downwards, so the window's ymax gives the top corner. normalized() copes with
    // a window whose axes run backwards.
    QRect r(QPoint(WCTODCX(x.cw.xmin), WCTODCY(x.cw.ymax)), QPoint(WCTODCX(x.cw.xmax), WCTODCY(x.cw.ymin)));
    x.clip = r.normalized().intersected(deviceRect());
    if (x.clip.isEmpty()) x.clip = QRect(-2, -2, 1, 1);  // nothing visible
  } else {
    x.clip = deviceRect();
  }
  // These two painters outlive a single primitive and have to be told of the new clip; a painter
  // made for one primitive takes it in painterOn().
  if (S().dev.dc) S().dev.dc->setClipRect(x.clip);
  if (S().dev.printer) S().dev.printer->setClipRect(x.clip);
}

std::unique_ptr<QPainter> painterOn(QImage& image) {
  auto p = std::make_unique<QPainter>(&image);
  p->setRenderHint(QPainter::Antialiasing, false);
  p->setRenderHint(QPainter::TextAntialiasing, false);
  p->setClipRect(S().xf.clip);
  return p;
}

QColor ink(int index) { return QColor::fromRgb(shell::IndexPlane::ink(index)); }

// The painter of the held device context, or one for this primitive only.
// paint(f) runs f(painter, colour) on the index plane with colour(i) the ink
// of palette index i; while printing, on the printer with the palette's
// colours; and hands the item plane a copy of f, to run with every colour
// the current item's when the plane is read. So f takes its data by value.
class Dc {
 public:
  // A held painter is borrowed and left open. Otherwise one is made here and closed by the
  // destructor.
  Dc() {
    if (S().dev.dc) {
      p_ = S().dev.dc.get();
    } else {
      own_ = painterOn(plane().image());
      p_ = own_.get();
    }
  }
  ~Dc() {
    if (own_) {
      // The painter must end before the backend is told that the image changed. With a held
      // context there is no notice here; RELDRAWDC gives one for the whole batch.
      own_->end();
      shell::backend().planeChanged();
    }
  }
  // BOUNDS holds every pixel f touches (all of the plane when unknown).
  template <class F>
  void paint(F f, QRect bounds = QRect(0, 0, 1 << 20, 1 << 20)) {
    f(*p_, [](int index) { return ink(index); });
    if (QPainter* pr = S().dev.printer) {
      // The flag is up only during this one call. It lets f pick the unrounded points, which live
      // in a shared buffer; the deferred copy runs with the flag down and uses its own pixel
      // points.
      S().dev.onPrinter = true;
      f(*pr, [](int index) { return QColor::fromRgb(S().pal[index & 0xFF]); });
      S().dev.onPrinter = false;
    }
    if (S().dev.print) return;  // a page is never picked on
    // Item colour and clip are copied now, because WSETITM or a new window may change both before
    // the deferred copy runs.
    QColor item = QColor::fromRgb(shell::IndexPlane::itemInk(S().item));
    const QRect clip = S().xf.clip;
    plane().defer(clip, bounds & clip, [f, item](QPainter& p) { f(p, [item](int) { return item; }); });
  }
  QPainter* operator->() { return p_; }
  QPainter& operator*() { return *p_; }

 private:
  QPainter* p_ = nullptr;
  std::unique_ptr<QPainter> own_;
};

QPen makePen(const QColor& colour, int style) {
  QPen pen(colour);
  // Dash lengths count in pen widths, so at width 1 they are pixels: style 1 draws 18 and skips 6.
  // Flat caps keep the dashes from growing into the gaps. Style 0 and unknown styles stay solid.
  pen.setWidth(1);
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  switch (style) {
    case 1: pen.setDashPattern({18, 6}); break;
    case 2: pen.setDashPattern({3, 3}); break;
    case 3: pen.setDashPattern({9, 6, 3, 6}); break;
    case 4: pen.setDashPattern({9, 3, 3, 3, 3, 3}); break;
    default: break;
  }
  return pen;
}

QBrush makeBrush(const QColor& colour, bool hatched) {
  return QBrush(colour, hatched ? Qt::CrossPattern : Qt::SolidPattern);
}

// The points in device pixels, shared by the planes that draw them.
std::shared_ptr<const std::vector<QPoint>> convert(int32_t n, const float* px, const float* py) {
  // Shared ownership keeps the points alive for the deferred copy of the drawing, which outlasts
  // the caller's arrays, and copying the lambda does not copy the points.
  auto buf = std::make_shared<std::vector<QPoint>>(n);
  for (int32_t i = 0; i < n; ++i) (*buf)[i] = QPoint(WCTODCX(px[i]), WCTODCY(py[i]));
  return buf;
}

// The pixels a drawing through POINTS may touch: their extent with a margin
// for the pen and the marker's arms.
QRect reach(const std::vector<QPoint>& points) {
  // Needs at least one point; the primitives return early on an empty list.
  int l = points[0].x(), r = l, t = points[0].y(), b = t;
  for (const QPoint& p : points) {
    l = std::min(l, p.x());
    r = std::max(r, p.x());
    t = std::min(t, p.y());
    b = std::max(b, p.y());
  }
  return QRect(QPoint(l - 2, t - 2), QPoint(r + 2, b + 2));
}

// The same points in device units before rounding: the printer draws at its
// own resolution, finer than the plane's pixels.
const QPointF* convertFine(int32_t n, const float* px, const float* py) {
  // The buffer is reused and only grows, so the returned pointer holds until the next call.
  // Without a printer the result is null, and nothing reads it because onPrinter stays false.
  auto& buf = S().dev.fine;
  if (!S().dev.printer) return nullptr;
  if (buf.size() < static_cast<size_t>(n)) buf.resize(n);
  // Height is measured from the bottom, hence the subtraction from ymax. The half pixel that
  // WCTODCX and WCTODCY add for rounding is left out.
  for (int32_t i = 0; i < n; ++i) buf[i] = QPointF(unroundedX(px[i]), S().xf.wsvp.ymax - heightOnDevice(py[i]));
  return buf.data();
}

QString familyFor(int font) {
  std::string face = (font >= 1 && font <= 9) ? S().faces[font - 1] : std::string();
  QString fam = QString::fromStdString(face);
  // A slot number out of range, an empty name and a family that is not installed all end in the
  // same fallback.
  if (fam.isEmpty() || !QFontDatabase::hasFamily(fam)) fam = "DejaVu Sans Mono";
  return fam;
}

QFont fontFor(int font, int cellw, int cellh) {
  QFont f(familyFor(font));
  f.setStyleHint(QFont::Monospace);
  f.setFixedPitch(true);
  // Blended glyph edges would write other palette indexes into the plane.
  f.setStyleStrategy(QFont::NoAntialias);
  f.setHintingPreference(QFont::PreferFullHinting);
  // The cell height is the whole line height; find the pixel size giving it.
  QFont probe = f;
  probe.setPixelSize(100);
  int h100 = std::max(1, QFontMetrics(probe).height());
  // Line height is taken as proportional to pixel size: if 100 pixels give a height of 125, a cell
  // of 20 asks for size 16. At least 1, as Qt rejects a pixel size of 0.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(cellh * 100.0 / h100))));
  if (cellw > 0) {
    int natural = std::max(1, QFontMetrics(f).horizontalAdvance(QLatin1Char('X')));
    // The stretch is a percentage of the natural width of X: a cell of 10 over a natural 8 gives
    // 125. The limits are those QFont accepts. A cell width of 0 leaves the natural width.
    f.setStretch(std::clamp(static_cast<int>(std::lround(cellw * 100.0 / natural)), 1, 4000));
  }
  return f;
}

void makeNewFont() {
  auto& d = S().dev;
  int font = S().attr.font;
  // Building a font probes metrics, so an unchanged size and font number keeps the present one.
  // deleteFont() drops the font itself, which forces a rebuild here.
  if (d.font && d.keyw == d.chw && d.keyh == d.chh && d.keyfont == font) return;
  d.keyw = d.chw;
  d.keyh = d.chh;
  d.keyfont = font;
  d.font = std::make_unique<QFont>(fontFor(font, d.chw, d.chh));
}

void deleteFont() {
  auto& d = S().dev;
  d.font.reset();
  d.keyw = d.keyh = d.keyfont = 0;
}

// Finds the cell whose real metrics stay within the requested width and height, as hinting and
// rounding can make a font larger than asked. Results are remembered per font and requested size.
void fitFont() {
  auto& d = S().dev;
  int font = S().attr.font;
  for (const auto& c : S().cache) {
    if (c.font == font && c.reqw == d.reqw && c.reqh == d.reqh) {
      d.chw = c.chw;
      d.chh = c.chh;
      makeNewFont();
      return;
    }
  }
  d.chh = d.reqh;
  d.chw = d.reqw;
  // The loop shrinks and also regrows the height, so a fixed bound guarantees that it ends.
  for (int guard = 0; guard < 10000; ++guard) {
    makeNewFont();
    QFontMetrics fm(*d.font);
    int mw = fm.horizontalAdvance(QLatin1Char('X'));
    int mh = fm.height();
    if (mw <= d.reqw && mh <= d.reqh) break;
    // Shrink the side that overshoots more. For a request of 10 by 20 that measures 13 by 21, the
    // excess is 3 against 1, so the width drops to 9 while the height may rise by one, up to the
    // request. Neither side is reduced once it is down to 4.
    if (mw - d.reqw >= mh - d.reqh) {
      if (d.chw <= 4) break;
      --d.chw;
      d.chh = std::min(d.chh + 1, d.reqh);
    } else {
      if (d.chh <= 4) break;
      --d.chh;
    }
  }
  // Eviction follows the order of insertion, not of last use.
  if (S().cache.size() >= kFontCacheLimit) S().cache.pop_front();
  S().cache.push_back({font, d.reqw, d.reqh, d.chw, d.chh});
}

void setPalEntry(int ci, float r, float g, float b) {
  // Entries 236 to 255 cannot be set through here and keep their starting colours.
  if (ci < 0 || ci > 235) return;
  auto comp = [](float c) {
    if (!std::isfinite(c)) c = 0;
    c = std::clamp(c, 0.0f, 1.0f);
    // Rounds to the nearest step: 0.5 gives 128 and 1.0 gives 255. NaN and infinities were turned
    // into 0 above.
    return static_cast<int>(std::trunc(0.5 + 255.0 * c)) & 0xFF;
  };
  S().pal[ci] = qRgb(comp(r), comp(g), comp(b));
}

void makePalette() {
  S().dev.paletteExists = true;
  shell::backend().planeChanged();
}

}  // namespace

namespace shell::gks {

const Palette& palette() { return S().pal; }
bool dcHeld() { return S().dev.dc != nullptr; }
bool printing() { return S().dev.print != nullptr; }
IndexPlane& device() { return plane(); }
int deviceWidth() { return S().dev.w; }
int deviceHeight() { return S().dev.h; }
std::string faceName(int font) { return font >= 1 && font <= 9 ? S().faces[font - 1] : std::string(); }
int fontCacheSize() { return static_cast<int>(S().cache.size()); }

void reset() {
  // End the painter while its image is still there, then replace the whole state.
  if (S().dev.dc) S().dev.dc->end();
  S().dev.dc.reset();
  S() = State();
  for (int i = 0; i < 256; ++i) S().pal[i] = qRgb(i, i, 0);
  S().faces.fill("DejaVu Sans Mono");
  S().sysColours.fill(-1);
}

}  // namespace shell::gks

void GOPKS(int32_t) {
  S().sysColours.fill(-1);
}

void GCLKS() {
  // With the flag cleared, SELECTPAL gives no notice until a palette is made again.
  deleteFont();
  RESTOREPAL();
  S().dev.paletteExists = false;
}

void GOPWK(int32_t, int32_t, int32_t) {}
void GCLWK(int32_t) {}
void GDAWK(int32_t) {}
void GUWK(int32_t, int32_t) {}
void GSDS(int32_t, int32_t, int32_t) {}
void GSCLIP(int32_t) {}
void GSASF(const int32_t*) {}

void GACWK(int32_t) {
  S().xf.cw = Rect{0, 1, 0, 1};
  S().xf.wswn = Rect{0, 1, 0, 1};
}

void GCLRWK(int32_t, int32_t) {
  if (S().dev.print) return;
  {
    Dc dc;
    // Clearing belongs to no display item, so the current number is set aside while the fill is
    // drawn and put back afterwards.
    int keep = std::exchange(S().item, 0);
    QRect all = plane().image().rect().united(QRect(0, 0, 5000, 5000));
    dc.paint([all](QPainter& p, auto colour) {
      // The fill must reach beyond the viewport, so clipping is off for it; save and restore give
      // a held painter its clip back.
      p.save();
      p.setClipping(false);
      p.fillRect(all, colour(0));
      p.restore();
    });
    plane().clearItems();
    S().item = keep;
  }
  recompute();
}

void GSWN(int32_t, float xmin, float xmax, float ymin, float ymax) {
  S().xf.wn = Rect{xmin, xmax, ymin, ymax};
  recompute();
}
void GSVP(int32_t, float xmin, float xmax, float ymin, float ymax) {
  S().xf.vp = Rect{xmin, xmax, ymin, ymax};
  recompute();
}
void GSELNT(int32_t tnr) {
  // Number 1 selects the window and viewport as set; any other number selects the extended window
  // over the whole workstation window.
  S().attr.transform = tnr;
  recompute();
}
void GSWKWN(int32_t, float xmin, float xmax, float ymin, float ymax) {
  S().xf.wswn = Rect{xmin, xmax, ymin, ymax};
  recompute();
}
void GSWKVP(int32_t, float xmin, float xmax, float ymin, float ymax) {
  S().xf.wsvp = Rect{xmin, xmax, ymin, ymax};
  recompute();
}

// Adding one half before truncation rounds to the nearest pixel: 10.6 becomes 11.
int32_t WCTODCX(float x) { return toDevice(static_cast<double>(unroundedX(x)) + 0.5); }
int32_t WCTODCY(float y) {
  // Flips the axis. With ymax 480, height 0 gives 479.5 and so row 479, and height 480 gives -0.5,
  // which truncates to row 0, so both ends land on the plane.
  return toDevice(static_cast<double>(S().xf.wsvp.ymax) - (static_cast<double>(heightOnDevice(y)) + 0.5));
}
float DCTOWCX(int32_t ix) {
  // Undoes the steps of unroundedX() in reverse order, without a half pixel.
  const auto& t = S().xf;
  float a = static_cast<float>(ix) / t.px;
  float b = a - t.ox;
  float c = b / t.sx;
  return c + t.cw.xmin;
}
float DCTOWCY(int32_t iy) {
  const auto& t = S().xf;
  float a = (t.wsvp.ymax - static_cast<float>(iy)) / t.py;
  float b = a - t.oy;
  float c = b / t.sy;
  return c + t.cw.ymin;
}

void GPL(int32_t n, const float* px, const float* py) {
  if (n < 2 || !px || !py) return;
  auto pts = convert(n, px, py);
  const QPointF* fine = convertFine(n, px, py);
  Dc dc;
  // Colour and style are captured by value, so later attribute calls do not alter the deferred
  // copy. The fine pointer is followed only while drawing on the printer.
  dc.paint([pts, fine, n, line = S().attr.lineColour, style = S().attr.penStyle](QPainter& p, auto colour) {
    p.setPen(makePen(colour(line), style));
    p.setBrush(Qt::NoBrush);
    if (S().dev.onPrinter)
      p.drawPolyline(fine, n);
    else
      p.drawPolyline(pts->data(), n);
  }, reach(*pts));
}

void GPM(int32_t n, const float* px, const float* py) {
  if (n < 1 || !px || !py) return;
  auto pts = convert(n, px, py);
  // On a device more than 400 pixels high the marker is a plus of five pixels, otherwise a single
  // dot. The marker type is not consulted.
  bool plus = S().dev.h > 400;
  Dc dc;
  dc.paint([pts, n, plus, marker = S().attr.markerColour](QPainter& dp, auto colour) {
    dp.setPen(QPen(colour(marker), 1));
    for (int32_t i = 0; i < n; ++i) {
      QPoint p = (*pts)[i];
      dp.drawPoint(p);
      if (plus) {
        dp.drawPoint(p + QPoint(1, 0));
        dp.drawPoint(p + QPoint(-1, 0));
        dp.drawPoint(p + QPoint(0, 1));
        dp.drawPoint(p + QPoint(0, -1));
      }
    }
  }, reach(*pts));
}

void GTX(float px, float py, const std::string& text, int32_t n) {
  n = std::min<int32_t>(n, static_cast<int32_t>(text.size()));
  if (n < 1) return;
  auto& d = S().dev;
  // RELDRAWDC discards the font, so it has to be rebuilt before the dereference below.
  makeNewFont();
  const auto& a = S().attr;
  QPoint at(WCTODCX(px), WCTODCY(py));
  Dc dc;
  QFontMetrics fm(*d.font);
  // Latin-1 maps each byte to one character, so n counts both bytes and characters.
  QString s = QString::fromLatin1(text.data(), n);
  dc.paint([font = *d.font, fm, s, a, at, n, chh = d.chh, reqw = d.reqw](QPainter& dp, auto colour) {
    dp.setFont(font);
    dp.setPen(colour(a.textColour));
    auto draw = [&](QPoint p, const QString& t) {
      int x = p.x(), y = p.y();
      // Horizontal alignment 2 centres the string on the point, and vertical alignment 1 puts its
      // top there. Other values start at the point and use it as the baseline.
      if (a.halign == 2) x -= fm.horizontalAdvance(t) / 2;
      if (a.valign == 1) y += fm.ascent();
      dp.drawText(QPoint(x, y), t);
    };
    // Path 3 writes downwards, one character per cell height, each aligned on its own.
    if (a.path == 3) {
      for (int i = 0; i < n; ++i) draw(at + QPoint(0, i * chh), s.mid(i, 1));
      return;
    }
    // Leading blanks are not drawn but skipped by the requested cell width, which can differ from
    // the font's own advance. Two blanks at a width of 8 move the rest 16 pixels right. A string
    // of blanks alone is drawn as it is.
    int k = 0;
    while (k < n && s[k] == QLatin1Char(' ')) ++k;
    if (k == n) k = 0;
    draw(at + QPoint(k * reqw, 0), s.mid(k));
  });
}

void GFA(int32_t n, const float* px, const float* py, int32_t edge) {
  if (n < 2 || !px || !py) return;
  auto pts = convert(n, px, py);
  const QPointF* fine = convertFine(n, px, py);
  const Attr a = S().attr;
  Dc dc;
  // A solid box (a viewport cleared, say) hides on the item plane whatever
  // lay wholly inside it; the pixels along its sides are left in doubt.
  if (a.interior != 3 && !S().dev.print && n <= 5) {
    // Takes off the margin that reach() added, leaving the exact extent of the points.
    const QRect box = reach(*pts).adjusted(2, 2, -2, -2);
    bool square = n >= 4;
    for (int32_t i = 0; i < n; ++i) {
      const QPoint q = (*pts)[i], next = (*pts)[(i + 1) % n];
      // Every point must be a corner of the extent and every side, the closing one included, must
      // run along an axis. Four points, or five with the first repeated, can pass.
      square = square && (q.x() == box.left() || q.x() == box.right()) &&
               (q.y() == box.top() || q.y() == box.bottom()) && (q.x() == next.x() || q.y() == next.y());
    }
    // Runs before paint() defers this polygon, so it concerns earlier drawings only. Corners
    // (10,10) and (50,30) cover 11 to 48 across and 11 to 28 down.
    if (square) plane().cover(box.adjusted(1, 1, -2, -2) & S().xf.clip);
  }
  dc.paint([pts, fine, n, a, edge](QPainter& p, auto colour) {
    // Only interior 3 is hatched here, while WFILLRECT hatches every interior but 1. The outline,
    // if asked for, is solid whatever the line style.
    p.setBrush(makeBrush(colour(a.fillColour), a.interior == 3));
    if (edge != 0)
      p.setPen(makePen(colour(a.lineColour), 0));
    else
      p.setPen(Qt::NoPen);
    if (S().dev.onPrinter)
      p.drawPolygon(fine, n, Qt::OddEvenFill);
    else
      p.drawPolygon(pts->data(), n, Qt::OddEvenFill);
  }, reach(*pts));
}

void WFILLRECT(float xmin, float xmax, float ymin, float ymax) {
  int l = WCTODCX(xmin), r = WCTODCX(xmax), t = WCTODCY(ymax), b = WCTODCY(ymin);
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  // Like a device rectangle: left and top inclusive, right and bottom not.
  if (r - l < 1 || b - t < 1) return;
  const Attr a = S().attr;
  Dc dc;
  QRect inner(QPoint(l, t), QPoint(r - 1, b - 1));
  // drawRect with a one-pixel pen paints one pixel more than the width, so the size is one less.
  // For l 10 and r 20, both the fill and the outline cover columns 10 to 19.
  QRect edge(l, t, r - l - 1, b - t - 1);
  // A solid rectangle hides on the item plane whatever lay wholly under it.
  if (a.interior == 1 && !S().dev.print) plane().cover(QRect(QPoint(l, t), QPoint(r - 1, b - 1)) & S().xf.clip);
  dc.paint([a, inner, edge](QPainter& p, auto colour) {
    p.fillRect(inner, makeBrush(colour(a.fillColour), a.interior != 1));
    p.setPen(makePen(colour(a.fillColour), 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(edge);
  }, QRect(QPoint(l - 1, t - 1), QPoint(r + 1, b + 1)));
}

// Line types 1 to 5 become pen styles 0 to 4; anything else is drawn solid.
void GSLN(int32_t ltype) { S().attr.penStyle = (ltype >= 1 && ltype <= 5) ? ltype - 1 : 0; }
void GSPLCI(int32_t coli) { S().attr.lineColour = coli; }
void GSMK(int32_t mktype) { S().attr.marker = mktype; }
void GSPMCI(int32_t coli) { S().attr.markerColour = coli; }
void GSTXFP(int32_t font, int32_t prec) {
  S().attr.font = (font >= 1 && font <= 9) ? font : 1;
  S().attr.precision = prec;
  fitFont();
}
void GSCHXP(float chxp) {
  S().attr.expansion = chxp;
  fitFont();
}
void GSTXCI(int32_t coli) { S().attr.textColour = coli; }
void GSCHH(float chh) {
  // Converts a world height to viewport units, then to pixels. A height of 2 with a window 75 high
  // and both viewports 0.75 high is 12.8 pixels on a 480-pixel device, which requests a cell 14
  // high and 9 wide at expansion 0.75. The width uses the expansion as it stands at this call.
  const auto& x = S().xf;
  float t = (x.vp.ymax - x.vp.ymin) / (x.wn.ymax - x.wn.ymin) * chh;
  float h = static_cast<float>(S().dev.h) / (x.cv.ymax - x.cv.ymin) * t;
  S().dev.reqh = toDevice(static_cast<double>(h) + 1.5);
  S().dev.reqw = toDevice(static_cast<double>(h) * S().attr.expansion - 0.5);
  fitFont();
}
void GSTXP(int32_t txp) { S().attr.path = txp; }
void GSTXAL(int32_t txalh, int32_t txalv) {
  S().attr.halign = txalh;
  S().attr.valign = txalv;
}
void GSFAIS(int32_t ints) { S().attr.interior = ints; }
void GSFASI(int32_t styli) { S().attr.styleIndex = styli; }
void GSFACI(int32_t coli) { S().attr.fillColour = coli; }

void WSETFONT(const std::string& name, int32_t ifont) {
  // Slots exist for fonts 1 to 9 only; a face name is at most 31 characters.
  if (ifont >= 1 && ifont <= 9) {
    std::string face = name.substr(0, name.find('\0')).substr(0, 31);
    S().faces[ifont - 1] = face;
  }
  // A number outside the slots is stored all the same; familyFor() then supplies the fallback
  // face.
  S().attr.font = ifont;
}

void GSCR(int32_t, int32_t ci, float cr, float cg, float cb) {
  // Checked here as well as in setPalEntry(), so that a rejected index does not trigger a redraw
  // notice.
  if (ci < 0 || ci > 235) return;
  setPalEntry(ci, cr, cg, cb);
  makePalette();
}

void WSETCTAB(int32_t, const float* r, const float* g, const float* b) {
  if (!r || !g || !b) return;
  // Reads the first 236 values of each array.
  for (int i = 0; i < 236; ++i) setPalEntry(i, r[i], g[i], b[i]);
  makePalette();
}

void WSETSYSCOL(const int32_t* isyscl) {
  if (!isyscl) return;
  // Turns numbers counted from 1 into indexes counted from 0; a 0 becomes -1, the value GOPKS
  // fills in.
  for (int k = 0; k < 21; ++k) S().sysColours[k] = isyscl[k] - 1;
}

void DISPMETRICS() {
  auto& d = S().dev;
  auto& x = S().xf;
  shell::IndexPlane& screen = shell::backend().plane();
  d.w = screen.width();
  // The first call fixes the aspect ratio from the real surface, and later calls derive the height
  // from the width. After a start at 640 by 480, a width of 800 gives 600 whatever the surface's
  // height.
  if (x.firstRefresh) {
    d.h = screen.height();
    x.aspect = static_cast<float>(d.h) / static_cast<float>(d.w);
    x.firstRefresh = false;
  } else {
    d.h = static_cast<int>(std::trunc(d.w * static_cast<double>(x.aspect) + 0.5));
  }
  if (d.print) {
    d.w = d.print->width();
    d.h = d.print->height();
    // A portrait page uses only a part with the screen's proportions: 600 by 800 at aspect 0.75
    // gives a height of 450.
    if (d.w < d.h) d.h = static_cast<int>(std::trunc(d.w * static_cast<double>(x.aspect)));
  }
}

void WQDISP(int32_t& iw, int32_t& ih, int32_t& ncol) {
  // The inquiry refreshes the stored device size as a side effect.
  DISPMETRICS();
  iw = S().dev.w;
  ih = S().dev.h;
  ncol = 256;
}

void WQPIXEL(int32_t, float px, float py, int32_t&, int32_t& col) { WGETPIXEL(WCTODCX(px), WCTODCY(py), col); }

void WGETPIXEL(int32_t ix, int32_t iy, int32_t& col) { col = plane().at(ix, iy); }

void WSETITM(int32_t item) { S().item = item; }
void WQITEM(int32_t, float px, float py, int32_t& item) { WGETITM(WCTODCX(px), WCTODCY(py), item); }
void WGETITM(int32_t ix, int32_t iy, int32_t& item) { item = plane().itemAt(ix, iy); }

void INITGRAPHICS() {
  for (int i = 0; i < 256; ++i) S().pal[i] = qRgb(i, i, 0);
  shell::IndexPlane& screen = shell::backend().plane();
  S().dev.w = screen.width();
  S().dev.h = screen.height();
  recompute();
  makePalette();
}

void GETDRAWDC() {
  auto& d = S().dev;
  // Contexts do not nest: a second call is logged and the first painter stays. It draws on the
  // page or the screen, whichever is current at this moment.
  if (d.dc) {
    shell::log() << "Error already got DC\n";
    return;
  }
  d.dc = painterOn(plane().image());
  SELECTPAL();
  BUSYCURSOR();
  makeNewFont();
}

void RELDRAWDC() {
  auto& d = S().dev;
  // The font goes even when no context is held; GTX rebuilds it when needed.
  deleteFont();
  if (!d.dc) {
    shell::log() << "Error havent got DC\n";
    return;
  }
  IDLECURSOR();
  d.dc->end();
  d.dc.reset();
  shell::backend().planeChanged();
}

void SETPRINTDC(shell::IndexPlane* page, QPainter* printer) {
  // Both pointers are borrowed, so page and printer must outlive their use, up to the call that
  // passes nullptr. A printer without a page is ignored.
  S().dev.print = page;
  S().dev.printer = page ? printer : nullptr;
  if (S().dev.printer) S().dev.printer->setClipRect(S().xf.clip);
}

void SELECTPAL() {
  if (S().dev.paletteExists) shell::backend().planeChanged();
}
void RESTOREPAL() { shell::backend().planeChanged(); }
void DLGSELPAL() { SELECTPAL(); }
void MSGCOLOURS(int32_t, int32_t) {}

void REPAINTHOOK() {
  // If the caller already holds the context, draw through it and leave it held; otherwise take and
  // release one around the redraw.
  bool own = !S().dev.dc;
  if (own) GETDRAWDC();
  shell::regenerate(4);
  if (own) RELDRAWDC();
}

// Unlike GCLRWK, this also fills a printer page, and it leaves the transformation alone.
void BLACKOUT() {
  Dc dc;
  int keep = std::exchange(S().item, 0);
  QRect all = plane().image().rect();
  dc.paint([all](QPainter& p, auto colour) {
    p.save();
    p.setClipping(false);
    p.fillRect(all, colour(0));
    p.restore();
  });
  if (!S().dev.print) plane().clearItems();
  S().item = keep;
}
