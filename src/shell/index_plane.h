// The drawing surface: each pixel holds a palette index 0-255. QPainter has
// no indexed target, so the plane is an RGB32 image whose blue channel holds
// the index; painting without antialiasing with the colour (0, 0, index)
// keeps every pixel an exact index. The palette applies only when the plane
// is shown, saved or printed, so changing an entry recolours what is drawn.
#pragma once

#include <QImage>
#include <array>
#include <cstdint>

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
  // The plane resolved through PALETTE, as shown on screen.
  QImage resolved(const Palette& palette) const;

 private:
  QImage image_;
};

}  // namespace shell
