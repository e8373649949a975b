#include "shell/index_plane.h"

#include <algorithm>
#include <cstring>

namespace shell {

IndexPlane::IndexPlane(int width, int height) { resize(width, height); }

void IndexPlane::resize(int width, int height) {
  QImage next(width > 0 ? width : 1, height > 0 ? height : 1, QImage::Format_RGB32);
  next.fill(ink(0));
  if (!image_.isNull()) {
    int w = std::min(next.width(), image_.width()), h = std::min(next.height(), image_.height());
    for (int y = 0; y < h; ++y) std::memcpy(next.scanLine(y), image_.constScanLine(y), size_t(w) * 4);
  }
  image_ = std::move(next);
}

void IndexPlane::fill(int index) { image_.fill(ink(index)); }

int IndexPlane::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return 0;
  return qBlue(reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x]);
}

QImage IndexPlane::resolved(const Palette& palette) const {
  QImage out(image_.size(), QImage::Format_RGB32);
  for (int y = 0; y < image_.height(); ++y) {
    auto* src = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
    auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < image_.width(); ++x) dst[x] = palette[qBlue(src[x])];
  }
  return out;
}

}  // namespace shell
