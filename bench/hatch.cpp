// Hatching a 20,000-point polygon on a 600 dots-per-inch page (8 x 10
// inches), beside a solid fill of the same polygon in the same run.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cmath>
#include <memory>
#include <sstream>
#include <vector>

#include "common/graphics_blocks.h"
#include "graphics/hilayer.h"
#include "shell/backend.h"
#include "shell/gks.h"
#include "shell/gks_device.h"
#include "shell/headless/player.h"

namespace {

// 8 x 600 = 4800 and 10 x 600 = 6000 device pixels.
constexpr int kWidth = 4800, kHeight = 6000, kPoints = 20000;

// Sets up the display and the polygon once for both benchmarks. The player is static, so the
// backend registered by its pointer stays alive while they run.
struct Page {
  std::vector<float> x, y;
  std::vector<int32_t> ring;
  Page() {
    static int argc = 1;
    static char name[] = "bench_hatch";
    static char* argv[] = {name, nullptr};
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
    static std::ostringstream sink;
    static std::unique_ptr<shell::ScriptPlayer> player;
    player = std::make_unique<shell::ScriptPlayer>(std::vector<shell::Action>{}, sink, kWidth, kHeight);
    shell::setBackend(player.get());
    INITGRAPHICS();
    GETDRAWDC();
    // The extents are one less than the pixel counts: normalized width 1 spans 4799 pixels, and
    // the height is 5999 / 4799 so that both axes have the same scale.
    const float w = kWidth - 1.0f, h = kHeight - 1.0f;
    GSWKWN(1, 0, 1, 0, h / w);
    GSWKVP(1, 0, w, 0, h);
    float window[4] = {0, 1000, 0, 1250}, view[4] = {0, 1, 0, h / w};
    HIWIND(window);
    HIVPRT(view);
    GSELNT(1);
    // A wavy ring around the page's middle, closed.
    for (int k = 0; k < kPoints - 1; ++k) {
      double a = 2 * M_PI * k / (kPoints - 1);
      // The radius stays between 315 and 485, so around the centre (500, 625) the ring keeps
      // inside the 1000 x 1250 window.
      double r = 400 + 60 * std::sin(37 * a) + 25 * std::sin(311 * a);
      x.push_back(static_cast<float>(500 + r * std::cos(a)));
      y.push_back(static_cast<float>(625 + r * std::sin(a)));
    }
    // The loop makes 19,999 points; repeating the first closes the ring and brings the count to
    // kPoints.
    x.push_back(x[0]);
    y.push_back(y[0]);
    // Every point carries the same number, 1, as all belong to one ring.
    ring.assign(x.size(), 1);
  }
};

Page& page() {
  static Page p;
  return p;
}

void BM_SolidFill(benchmark::State& state) {
  Page& p = page();
  GSFAIS(1);
  GSFACI(5);
  for (auto _ : state) GFA(kPoints, p.x.data(), p.y.data(), 0);
}
BENCHMARK(BM_SolidFill)->Unit(benchmark::kMillisecond);

// One line every 4 device pixels, at 45 degrees.
void BM_Hatch(benchmark::State& state) {
  Page& p = page();
  GSLN(1);
  GSPLCI(7);
  // The spacing is in normalized units, where 1 is 4799 pixels, so 4 / 4799 is 4 pixels.
  for (auto _ : state) HATCH(kPoints, p.x.data(), p.y.data(), 45.0f, 4.0f / (kWidth - 1), p.ring.data());
}
BENCHMARK(BM_Hatch)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
