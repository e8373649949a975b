/*
 * Holds two images of equal size, one of palette indexes and one of item numbers. Painting of the
 * second is queued by defer and carried out by settle, in the order of arrival, when an item is
 * looked up, the plane is resized or the queue is full. fill, cover and clearItems shorten the
 * queue by dropping drawings that can no longer show.
 */
#include "shell/index_plane.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

namespace shell {

IndexPlane::IndexPlane(int width, int height) { resize(width, height); }

namespace {
QImage resized(const QImage& old, int width, int height, QRgb blank) {
  // A size of 0 or less becomes 1, so the image always has a pixel to hold.
  QImage next(width > 0 ? width : 1, height > 0 ? height : 1, QImage::Format_RGB32);
  next.fill(blank);
  if (!old.isNull()) {
    int w = std::min(next.width(), old.width()), h = std::min(next.height(), old.height());
    for (int y = 0; y < h; ++y) std::memcpy(next.scanLine(y), old.constScanLine(y), size_t(w) * 4);
  }
  return next;
}
}  // namespace

// Past this many kept drawings the plane is painted, so that a long run
// without a pick keeps its memory bounded.
constexpr size_t kKeptLimit = 1 << 16;

void IndexPlane::resize(int width, int height) {
  // Kept drawings belong to the old size; run later, they could mark new pixels that should hold
  // 0.
  settle();
  image_ = resized(image_, width, height, ink(0));
  items_ = resized(items_, width, height, itemInk(0));
}

void IndexPlane::fill(int index) {
  image_.fill(ink(index));
  clearItems();
}

void IndexPlane::defer(const QRect& clip, const QRect& bounds, std::function<void(QPainter&)> draw) {
  kept_.push_back({clip, bounds, std::move(draw)});
  if (kept_.size() >= kKeptLimit) settle();
}

void IndexPlane::cover(const QRect& area) {
  // A drawing that only overlaps the area stays, since the rest of it may still show.
  std::erase_if(kept_, [&area](const Kept& k) { return area.contains(k.bounds); });
}

void IndexPlane::clearItems() {
  kept_.clear();
  items_.fill(itemInk(0));
}

void IndexPlane::settle() const {
  if (kept_.empty()) return;
  QPainter p(&items_);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  QRect clip;
  for (const Kept& k : kept_) {
    // The clip is set only when it changes, so a kept drawing must leave the painter's clip as it
    // found it.
    if (k.clip != clip || !p.hasClipping()) p.setClipRect(clip = k.clip);
    k.draw(p);
  }
  kept_.clear();
}

int IndexPlane::itemAt(int x, int y) const {
  settle();
  if (x < 0 || y < 0 || x >= items_.width() || y >= items_.height()) return 0;
  // Removes the alpha byte that itemInk adds: 0xFF000005 gives item 5.
  return static_cast<int>(reinterpret_cast<const QRgb*>(items_.constScanLine(y))[x] & 0xFFFFFFu);
}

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
