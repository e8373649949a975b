// The drawing surface: each pixel holds a palette index 0-255. QPainter has
// no indexed target, so the plane is an RGB32 image whose blue channel holds
// the index; painting without antialiasing with the colour (0, 0, index)
// keeps every pixel an exact index. The palette applies only when the plane
// is shown, saved or printed, so changing an entry recolours what is drawn.
//
// Beside it lies the item plane: for each pixel the display item (from 1)
// whose zone, line or site was drawn there last, 0 for anything else. The
// primitives hand it their drawing with the item as its colour (24 bits);
// it is painted only when an item is asked for, from what was kept since,
// so drawing costs one pass and picks stay exact.
#pragma once

#include <QImage>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QPainter;

namespace shell {

using Palette = std::array<QRgb, 256>;

class IndexPlane {
 public:
  IndexPlane(int width = 640, int height = 480);

  int width() const { return image_.width(); }
  int height() const { return image_.height(); }
  // Resizes the plane, keeping what lies inside both sizes; new pixels hold 0.
  void resize(int width, int height);
  void fill(int index);

  // The colour to paint with for a palette index.
  static QRgb ink(int index) { return qRgb(0, 0, index & 0xFF); }
  // Index at (x, y); 0 outside the plane.
  int at(int x, int y) const;
  // The image painters draw into (only through QPainter with ink colours).
  QImage& image() { return image_; }
  const QImage& image() const { return image_; }
  // The item plane: ink for an item, the item at (x, y) (0 outside).
  static QRgb itemInk(int item) { return QRgb(0xFF000000u | (static_cast<unsigned>(item) & 0xFFFFFFu)); }
  int itemAt(int x, int y) const;
  // Keeps DRAW, a painting of the item plane within CLIP that touches no
  // pixel outside BOUNDS, to be run in order with the others before the
  // plane is next read.
  void defer(const QRect& clip, const QRect& bounds, std::function<void(QPainter&)> draw);
  // AREA is about to be painted over whole: kept drawings wholly inside it
  // can no longer show and are dropped.
  void cover(const QRect& area);
  // The whole item plane is 0 again; what was kept is dropped.
  void clearItems();
  // The plane resolved through PALETTE, as shown on screen.
  QImage resolved(const Palette& palette) const;

 private:
  // Paints what was kept onto the item plane.
  void settle() const;

  QImage image_;
  mutable QImage items_;
  struct Kept {
    QRect clip, bounds;
    std::function<void(QPainter&)> draw;
  };
  mutable std::vector<Kept> kept_;
};

}  // namespace shell
