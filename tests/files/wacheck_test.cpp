// The layer's files read back by an independent reader (tools/wacheck, a
// Python struct script). Skipped where there is no python3.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "files/wafile.h"
#include "tempdir.h"

namespace {

bool havePython() { return std::system("python3 -c 'import struct' >/dev/null 2>&1") == 0; }

int wacheck(const std::string& file, const std::string& checks) {
  std::string cmd = std::string("python3 ") + TARVO_SOURCE_DIR + "/tools/wacheck/wacheck.py '" + file + "' " + checks;
  return WEXITSTATUS(std::system(cmd.c_str()));
}

TEST(WaCheck, LayoutAgreesWithStructReader) {
  if (!havePython()) GTEST_SKIP() << "no python3";
  TempDir dir;
  std::string f = dir / "CHECK.DAT";
  WAOPEN(40, f, 2);
  int32_t wa = 1;
  char title[81] = "A TITLE OF NINETEEN";
  WAPUTC(40, title, 19, wa);  // words 1-5, last word padded
  int32_t ints[3] = {-1, 2147483647, 26};
  WAPUTI(40, ints, 3, wa);  // 6-8
  float reals[2] = {1.5f, -0.1f};
  WAPUTR(40, reals, 2, wa);  // 9-10
  double d = 6378206.4;
  WAPUTD(40, &d, 1, wa);  // 11-12
  WAPUTS(40, "LONDON    ", 10, wa);  // 13-15
  wa = 254;  // across records 2 and 3
  int32_t span[5] = {10, 11, 12, 13, 14};
  WAPUTI(40, span, 5, wa);
  WACLOS(40);
  EXPECT_EQ(wacheck(f, "'c:1=A TITLE OF NINETEEN' i:6=-1,2147483647,26 f:9=1.5,-0.1 d:11=6378206.4 "
                       "s:13=LONDON i:254=10,11,12,13,14 i:259=0"),
            0);
  // The checker itself catches a wrong expectation and a broken header.
  EXPECT_EQ(wacheck(f, "i:6=1"), 1);
  auto b = fileBytes(f);
  b[8] = 1;
  writeBytes(f, b);
  EXPECT_EQ(wacheck(f, ""), 1);
}

TEST(WaCheck, EmptyNewFile) {
  if (!havePython()) GTEST_SKIP() << "no python3";
  TempDir dir;
  WAOPEN(41, dir / "E.DAT", 2);
  WACLOS(41);
  EXPECT_EQ(wacheck(dir / "E.DAT", ""), 0);
}

}  // namespace
