// Comparing the pictures that batch runs write.
#pragma once

#include <QImage>

namespace testsupport {

// Pixels where the two pictures differ; -1 when their sizes differ.
inline int differing(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

}  // namespace testsupport
