// Attribute, names and areas files: layouts, round trips and refusals.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "../executive/fake_dialogs.h"
#include "files/attfile.h"
#include "files/cmbfile.h"
#include "files/namfile.h"
#include "files/wafile.h"
#include "datafix.h"
#include "tempdir.h"

namespace {

using namespace datafix;

constexpr int32_t kUnit = 122;

void text(char* field, size_t n, const std::string& s) {
  std::memset(field, ' ', n);
  std::memcpy(field, s.data(), std::min(n, s.size()));
}

class DataFiles : public ::testing::Test {
 protected:
  TempDir dir;
  FakeDialogs ui;
  void TearDown() override { wafile::closeAll(); }

  // Three items, two attributes, laid out as the system's writers do.
  std::string writeAttributes() {
    std::string p = dir / "A.ATT";
    WAOPEN(kUnit, p, 2);
    text(ATTCOM.ATTTTL, 80, "POPULATION");
    ATTCOM.HDR = ATTHDR{0, 0, 14, 45, 33, 2, 3};
    int32_t wa;
    ATTWHD(kUnit, wa);
    EXPECT_EQ(wa, 33);
    WAPUTC(kUnit, "ALPHA           BETA            GAMMA           ", 48, wa);
    const float v1[3] = {1.5f, 1.7e38f, 3.0f}, v2[3] = {10, 20, 30};
    text(ATTCOM.ATDESC, 30, "PERSONS");
    text(ATTCOM.ATUNIT, 10, "COUNT");
    ATTWRC(kUnit, 1, v1);
    text(ATTCOM.ATDESC, 30, "HOUSEHOLDS");
    text(ATTCOM.ATUNIT, 10, "UNITS");
    ATTWRC(kUnit, 2, v2);
    WACLOS(kUnit);
    return p;
  }
};

TEST_F(DataFiles, AttributeFileLayoutAndRecordsByNumber) {
  std::string p = writeAttributes();
  EXPECT_EQ(wordAt(p, 26), 2);
  EXPECT_EQ(wordAt(p, 28), 14);  // ATSIZE
  float v;
  int32_t w = wordAt(p, 59 + 11);  // record 2, item 1
  std::memcpy(&v, &w, 4);
  EXPECT_EQ(v, 10.0f);
  int32_t status = -1;
  ATTRHD(kUnit, p, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(ATTCOM.HDR.ATSIZE, 14);
  EXPECT_EQ(ATTCOM.HDR.NITEMS, 3);
  float values[4] = {0, 0, 0, -9};
  ATTRRC(kUnit, 1, values);
  EXPECT_EQ(std::string(ATTCOM.ATDESC, 7), "PERSONS");
  EXPECT_EQ(std::string(ATTCOM.ATUNIT, 5), "COUNT");
  EXPECT_EQ(values[1], 1.7e38f);
  EXPECT_EQ(values[3], -9.0f);  // exactly NITEMS values
  ATTRRC(kUnit, 2, values);
  EXPECT_EQ(std::string(ATTCOM.ATDESC, 10), "HOUSEHOLDS");
  EXPECT_EQ(values[2], 30.0f);
  EXPECT_EQ(refusal([&] { ATTRRC(kUnit, 100, values); }), 99);  // beyond the end of the file
  EXPECT_EQ(refusal([&] { ATTRRC(kUnit, 0, values); }), 99);
}

TEST_F(DataFiles, AttributeHeaderRefusals) {
  std::string p = writeAttributes();
  poke(p, 26, 1);
  int32_t status = 0;
  ATTRHD(kUnit, p, status);
  EXPECT_EQ(status, 99);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0], "ATTRIBUTE FILE FORMAT HAS BEEN SUPERSEDED");
  WACLOS(kUnit);
  p = writeAttributes();
  poke(p, 32, 30001);  // NITEMS above the per-item arrays
  ATTRHD(kUnit, p, status);
  EXPECT_EQ(status, 99);
  WACLOS(kUnit);
  p = writeAttributes();
  poke(p, 31, 50);  // NATTR: records beyond the end
  ATTRHD(kUnit, p, status);
  EXPECT_EQ(status, 99);
}

TEST_F(DataFiles, NamesFileRoundTripAndEmptyList) {
  std::string p = dir / "N.NAM";
  for (int32_t n : {0, 3}) {
    WAOPEN(kUnit, p, 2);
    text(NAMCOM.NAMTTL, 80, "NAMES");
    NAMCOM.HDR = NAMHDR{0, 0, n};
    int32_t wa;
    NAMWHD(kUnit, wa);
    EXPECT_EQ(wa, 29);
    char names[3][16];
    std::memcpy(names, "AAA             BBB             CCC             ", 48);
    NAMWLS(kUnit, names, wa);
    WACLOS(kUnit);
    int32_t status = -1;
    NAMRHD(kUnit, p, wa, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(wa, 29);
    EXPECT_EQ(NAMCOM.HDR.NNAMES, n);
    char back[3][16] = {};
    NAMRLS(kUnit, back, wa);
    EXPECT_EQ(std::memcmp(back, names, 16 * n), 0);
    EXPECT_EQ(wa, 29 + 4 * n);
    WACLOS(kUnit);
  }
  poke(p, 26, 1);
  int32_t wa, status = 0;
  NAMRHD(kUnit, p, wa, status);
  EXPECT_EQ(status, 99);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0], "NAMES FILE FORMAT HAS BEEN SUPERSEDED");
  WACLOS(kUnit);
  poke(p, 26, 2);
  poke(p, 28, 40000);
  NAMRHD(kUnit, p, wa, status);
  EXPECT_EQ(status, 99);
}

TEST_F(DataFiles, AreasFileLayoutRoundTripAndRefusals) {
  std::string p = dir / "C.CMB";
  WAOPEN(kUnit, p, 2);
  text(CMBCOM.CMBTTL, 80, "AREAS");
  CMBCOM.HDR = CMBHDR{0, 7, 1};
  int32_t wa;
  CMBWHD(kUnit, wa);
  EXPECT_EQ(wa, 29);
  text(CMBCOM.ARNAME, 10, "NORTH");
  CMBCOM.NZONES = 2;
  CMBCOM.ARZTYP = 4;
  CMBCOM.WEIGHT[0] = 0.25f;
  CMBCOM.WEIGHT[1] = 0.75f;
  text(CMBCOM.ZONES[0], 16, "Z1");
  text(CMBCOM.ZONES[1], 16, "Z2");
  CMBWAR(kUnit, wa);
  EXPECT_EQ(wa, 44);  // words 29-43
  WACLOS(kUnit);
  EXPECT_EQ(wordAt(p, 27), 0);
  std::memset(&CMBCOM, 0, sizeof CMBCOM);
  int32_t status = -1;
  CMBRHD(kUnit, p, wa, status);
  ASSERT_EQ(status, 0);
  CMBRAR(kUnit, wa);
  EXPECT_EQ(wa, 44);
  EXPECT_EQ(std::string(CMBCOM.ARNAME, 5), "NORTH");
  EXPECT_EQ(CMBCOM.NZONES, 2);
  EXPECT_EQ(CMBCOM.ARZTYP, 4);
  EXPECT_EQ(CMBCOM.WEIGHT[1], 0.75f);
  EXPECT_EQ(std::string(CMBCOM.ZONES[1], 16), "Z2              ");
  WACLOS(kUnit);
  poke(p, 29 + 3, 1001);
  CMBRHD(kUnit, p, wa, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(refusal([&] { CMBRAR(kUnit, wa); }), 99);
  WACLOS(kUnit);
  poke(p, 29 + 3, 2);
  poke(p, 26, 2);
  CMBRHD(kUnit, p, wa, status);
  EXPECT_EQ(status, 99);
  EXPECT_TRUE(ui.messages.empty());  // the areas reader reports on the terminal only
}

}  // namespace
