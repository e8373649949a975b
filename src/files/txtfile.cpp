#include "files/txtfile.h"

#include <cstring>

#include "common/prompts.h"
#include "files/recchk.h"
#include "files/stamps.h"
#include "files/wafile.h"

namespace {

constexpr const char* kKind = "TEXT ATTRIBUTE";

// A damaged file refuses through recchk; its message is shown here.
template <class F>
void guarded(int32_t& status, F&& body) {
  status = 0;
  try {
    body();
  } catch (const WaError& e) {
    if (e.status != 99) throw;
    SHWMSG(e.what());
    status = 99;
  }
}

}  // namespace

void TXTRHD(int32_t unit, const std::string& name, TxtFile& f, int32_t& status) {
  WAOPEN(unit, name, -1);
  guarded(status, [&] {
    int32_t wa = 1;
    recchk::within(kKind, unit, wa, 27);
    stamps::readHead(unit, f.title, f.stamp, wa);
    int32_t head[2];
    WAGETI(unit, head, 2, wa);
    status = stamps::checkVersion(FileKind::TextAttribute, head[0]);
    if (status != 0) return;
    recchk::count(kKind, "ITEM COUNT", head[1], 0, txt::kMaxItems);
    f.ntxt = head[1];
    recchk::within(kKind, unit, wa, 5LL * f.ntxt);
    f.names.resize(static_cast<size_t>(f.ntxt));
    if (f.ntxt > 0) WAGETC(unit, f.names[0].data(), 16 * f.ntxt, wa);
    f.index.resize(static_cast<size_t>(f.ntxt));
    if (f.ntxt > 0) WAGETI(unit, f.index.data(), f.ntxt, wa);
    const int64_t words = recchk::fileWords(unit);
    for (int32_t a : f.index) recchk::count(kKind, "ITEM ADDRESS", a, wa, words);
  });
}

void TXTRIT(int32_t unit, const TxtFile& f, int32_t pos, std::vector<std::string>& lines, int32_t& status) {
  lines.clear();
  guarded(status, [&] {
    recchk::count(kKind, "ITEM POSITION", pos, 1, f.ntxt);
    int32_t wa = f.index[static_cast<size_t>(pos - 1)];
    recchk::within(kKind, unit, wa, 1);
    int32_t n = 0;
    WAGETI(unit, &n, 1, wa);
    // Every line takes a word at least.
    recchk::count(kKind, "LINE COUNT", n, 0, recchk::fileWords(unit) - wa + 1);
    for (int32_t i = 0; i < n; ++i) {
      recchk::within(kKind, unit, wa, 1);
      int32_t len = 0;
      int32_t at = wa;
      WAGETI(unit, &len, 1, at);
      recchk::count(kKind, "LINE LENGTH", len, 0, txt::kLineLength);
      recchk::within(kKind, unit, wa, 1 + (len + 3) / 4);
      char text[100];
      WAGETS(unit, text, 100, wa);
      lines.emplace_back(text, static_cast<size_t>(len));
    }
  });
}
