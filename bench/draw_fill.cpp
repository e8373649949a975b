// Filling 30,000 polygons of 30 vertices into the index plane through GFA,
// against plain QPainter filling the same polygons into an RGB image; each
// picture starts from a cleared surface, as a map does.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <random>
#include <sstream>
#include <vector>

#include "shell/gks.h"
#include "shell/headless/player.h"
#include "shell/shell.h"

namespace {

constexpr int kPolygons = 30000;
constexpr int kVertices = 30;

// Flat arrays: polygon i owns the kVertices entries from i * kVertices on, in x, y and device
// alike, and one entry in colour. Both benchmarks index by this rule.
struct Polygons {
  std::vector<float> x, y;  // world units = pixels, y upward
  std::vector<QPoint> device;
  std::vector<int> colour;
};

const Polygons& polygons() {
  static const Polygons p = [] {
    Polygons p;
    // The fixed seed gives the same polygons on each run, so timings can be compared.
    std::mt19937 rng(42);
    std::uniform_real_distribution<float> cx(0, 640), cy(0, 480), rad(4, 30), jitter(0.6f, 1.0f);
    for (int i = 0; i < kPolygons; ++i) {
      float x0 = cx(rng), y0 = cy(rng), r = rad(rng);
      for (int k = 0; k < kVertices; ++k) {
        double a = 2 * M_PI * k / kVertices;
        float rr = r * jitter(rng);
        p.x.push_back(x0 + rr * static_cast<float>(std::cos(a)));
        p.y.push_back(y0 + rr * static_cast<float>(std::sin(a)));
        // Device y runs downward, hence 480 - y, and adding 0.5 before the cut rounds: y = 100.3
        // gives 380.2, stored as 380.
        p.device.emplace_back(static_cast<int>(p.x.back() + 0.5f), static_cast<int>(480 - p.y.back() + 0.5f));
      }
      // Colours cycle through 1 to 200; polygon 200 starts again at 1.
      p.colour.push_back(1 + i % 200);
    }
    return p;
  }();
  return p;
}

void app() {
  // QGuiApplication keeps referring to argc and argv, so they must outlive this call; static
  // storage ensures that.
  static int argc = 1;
  static char name[] = "bench";
  static char* argv[] = {name, nullptr};
  if (QGuiApplication::instance()) return;
  // The platform is read when the application is constructed, so it has to be set before that.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  new QGuiApplication(argc, argv);
}

void IndexPlaneGFA(benchmark::State& state) {
  app();
  const Polygons& p = polygons();
  static std::ostringstream sink;
  shell::ScriptPlayer backend({}, sink, 640, 480);
  shell::setBackend(&backend);
  INITGRAPHICS();
  // The 4/3 by 1 workstation window fills 640 x 480 pixels, 480 to the unit. The world window of
  // 640 x 480 maps onto the same area, so one world unit is one pixel.
  GSWKWN(1, 0, 4.0f / 3, 0, 1);
  GSWKVP(1, 0, 640, 0, 480);
  GSWN(1, 0, 640, 0, 480);
  GSVP(1, 0, 4.0f / 3, 0, 1);
  GSELNT(1);
  GSFAIS(1);
  for (auto _ : state) {
    GETDRAWDC();
    GCLRWK(1, 1);
    for (int i = 0; i < kPolygons; ++i) {
      GSFACI(p.colour[i]);
      GFA(kVertices, &p.x[i * kVertices], &p.y[i * kVertices], 0);
    }
    RELDRAWDC();
  }
  state.SetItemsProcessed(state.iterations() * kPolygons);
}

void PlainQPainterRGB(benchmark::State& state) {
  app();
  const Polygons& p = polygons();
  QImage image(640, 480, QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::black);
    // The painter lives for one iteration, so its end of painting is timed too and it is gone
    // before the next fill of the image.
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < kPolygons; ++i) {
      // The index is spread over red and green; with colours 1 to 200, green stays within 55 to
      // 254.
      painter.setBrush(QColor::fromRgb(qRgb(p.colour[i], 255 - p.colour[i], 128)));
      painter.drawPolygon(&p.device[i * kVertices], kVertices, Qt::OddEvenFill);
    }
  }
  state.SetItemsProcessed(state.iterations() * kPolygons);
}

}  // namespace

BENCHMARK(PlainQPainterRGB)->Unit(benchmark::kMillisecond);
BENCHMARK(IndexPlaneGFA)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
