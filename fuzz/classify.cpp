// The classification over arbitrary input: the method, the class count and
// its parameters, the assignment range and the values (any 32-bit reals,
// as an attribute file may hold them), sorted as SRTATT sorts them.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "attributes/attributes.h"
#include "common/dialogs.h"

namespace {
// The first four bytes choose the method, class count, hidden items and missing items, and the
// rest become reals. From these the entry point builds the arrays of a Variate, sorts the values
// with SRTVAL and calls classify once. Arrays of items count from 1, so place 0 is only filler.
struct Quiet : ui::Dialogs {
  void showMessage(const std::string&, int32_t) override {}
  void setTitle(const std::string&) override {}
  void showList() override {}
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Quiet quiet;
  ui::setDialogs(&quiet);
  if (size < 4) return 0;
  const int32_t method = data[0] % 40, nclass = data[1] % 20;
  const int hidden = data[2], missing = data[3] % 8;
  data += 4;
  size -= 4;
  // Takes the next four bytes as they are, NaN and infinity included. When fewer remain, x keeps
  // its value.
  auto real = [&](float& x) {
    if (size < 4) return false;
    std::memcpy(&x, data, 4);
    data += 4;
    size -= 4;
    return true;
  };
  float ranges[17] = {0}, qpct[16] = {0}, qinfo[8] = {0};
  int32_t nincls[16] = {0};
  real(ranges[0]);
  // The clamp keeps the index inside ranges: a count of 0 writes place 1 and 19 writes place 16.
  real(ranges[std::clamp(method == 6 ? 8 : nclass, 1, 16)]);
  for (float& x : qpct) real(x);
  real(qinfo[0]);
  std::vector<float> val{0};
  for (float x; val.size() < 2000 && real(x);) val.push_back(x);
  const int32_t n = static_cast<int32_t>(val.size()) - 1;
  std::vector<int16_t> ptr(val.size()), ref(val.size() + missing);
  // With hidden at 3, items 3, 6, 9 and so on get pointer 0.
  for (int32_t i = 1; i <= n; ++i) ptr[i] = static_cast<int16_t>(hidden && i % hidden == 0 ? 0 : i);
  SRTVAL(&val[1], &ptr[1], n);
  for (int32_t i = 1; i <= n; ++i) ref[i] = static_cast<int16_t>(i);
  // Missing items follow the valued ones: with n at 5 and two missing, they are 6 and 7.
  for (int32_t m = 0; m < missing; ++m) ref[n + 1 + m] = static_cast<int16_t>(n + 1 + m);
  std::vector<int16_t> cls(static_cast<size_t>(n + missing + 1));
  attributes::Variate q;
  q.method = method;
  q.nclass = nclass;
  q.ranges = ranges;
  q.nincls = nincls;
  q.qpct = qpct;
  q.qinfo = qinfo;
  q.val = val.data();
  q.ptr = ptr.data();
  q.ntocls = n;
  q.itmref = ref.data();
  q.natrec = n + missing;
  q.cls = cls.data();
  q.ndisp = n + missing;
  attributes::classify(q);
  ui::setDialogs(nullptr);
  return 0;
}
