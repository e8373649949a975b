// Attribute, names and areas files: layouts, round trips and refusals.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "../executive/fake_dialogs.h"
#include "files/attfile.h"
#include "files/cmbfile.h"
#include "files/namfile.h"
#include "files/wafile.h"
#include "data_samples.h"
#include "datafix.h"
#include "tempdir.h"

namespace {

using samples::text;

using namespace datafix;

// Sample files are written with the samples writers and then checked two ways: single words read
// straight from disk with wordAt, and the values the readers put into ATTCOM, NAMCOM and CMBCOM.
// Refusals are provoked by poking a word of a well-formed file and reading it again. The tests
// share one unit number, so a file is closed before it is poked or rewritten, and TearDown closes
// what a failed assertion left open.
constexpr int32_t kUnit = 122;

class DataFiles : public ::testing::Test {
 protected:
  TempDir dir;
  FakeDialogs ui;
  void TearDown() override { wafile::closeAll(); }

  std::string writeAttributes() {
    std::string p = dir / "A.ATT";
    samples::writeAttributes(kUnit, p);
    return p;
  }
};

TEST_F(DataFiles, AttributeFileLayoutAndRecordsByNumber) {
  std::string p = writeAttributes();
  EXPECT_EQ(wordAt(p, 26), 2);
  EXPECT_EQ(wordAt(p, 28), 14);  // ATSIZE
  float v;
  // Records start at word 45 and are 14 words long, so record 2 starts at 59. Eleven words come
  // before the values, which puts item 1 at word 70 and item 3 at word 72, the end of the record.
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
  // Record 100 would start at word 45 + 99 * 14 = 1431. Record 0, tried next, would start at word
  // 31, inside the header, so the number needs a lower bound too.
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
  // Fifty records of 14 words from word 45 would end at word 744, while the two written end at
  // word 72.
  poke(p, 31, 50);  // NATTR: records beyond the end
  ATTRHD(kUnit, p, status);
  EXPECT_EQ(status, 99);
}

TEST_F(DataFiles, NamesFileRoundTripAndEmptyList) {
  std::string p = dir / "N.NAM";
  for (int32_t n : {0, 3}) {
    samples::writeNames(kUnit, p, n);
    int32_t wa;
    const char (*names)[16] = samples::sampleNames();
    int32_t status = -1;
    NAMRHD(kUnit, p, wa, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(wa, 29);
    EXPECT_EQ(NAMCOM.HDR.NNAMES, n);
    char back[3][16] = {};
    NAMRLS(kUnit, back, wa);
    EXPECT_EQ(std::memcmp(back, names, 16 * n), 0);
    // A 16-byte name takes 4 words: three names move wa from 29 to 41, and an empty list leaves it
    // at 29.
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
  // The accepted format word goes back first, so that the count is the one thing wrong with the
  // header.
  poke(p, 26, 2);
  poke(p, 28, 40000);
  NAMRHD(kUnit, p, wa, status);
  EXPECT_EQ(status, 99);
}

TEST_F(DataFiles, AreasFileLayoutRoundTripAndRefusals) {
  std::string p = dir / "C.CMB";
  samples::writeAreas(kUnit, p);
  EXPECT_EQ(wordAt(p, 28), 1);
  // The sample header carries 7 in its second field, yet 0 is expected on disk.
  EXPECT_EQ(wordAt(p, 27), 0);
  // The writer filled the same common, so it is cleared to make sure that the values checked below
  // come from the file.
  std::memset(&CMBCOM, 0, sizeof CMBCOM);
  int32_t wa = 0, status = -1;
  CMBRHD(kUnit, p, wa, status);
  EXPECT_EQ(wa, 29);
  ASSERT_EQ(status, 0);
  CMBRAR(kUnit, wa);
  // The area takes 3 words for its name, 1 each for NZONES and ARZTYP, 2 for the weights and 4 for
  // each of two zone names: 29 + 15 = 44.
  EXPECT_EQ(wa, 44);
  EXPECT_EQ(std::string(CMBCOM.ARNAME, 5), "NORTH");
  EXPECT_EQ(CMBCOM.NZONES, 2);
  EXPECT_EQ(CMBCOM.ARZTYP, 4);
  EXPECT_EQ(CMBCOM.WEIGHT[1], 0.75f);
  EXPECT_EQ(std::string(CMBCOM.ZONES[1], 16), "Z2              ");
  WACLOS(kUnit);
  // NZONES follows the three words of the area name. The header reader does not judge it, so
  // CMBRHD still succeeds and the refusal comes from CMBRAR.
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
