// The files the record routines write match, word for word, those that the
// independent struct-based writer tools/datacheck/datacheck.py made (the
// committed fixtures), and the readers read the fixtures back.
#include <gtest/gtest.h>

#include <cstring>

#include "../executive/fake_dialogs.h"
#include "files/attfile.h"
#include "files/cmbfile.h"
#include "files/namfile.h"
#include "files/stamps.h"
#include "data_samples.h"
#include "geo_fixture.h"
#include "tempdir.h"

namespace {

constexpr int32_t kUnit = 123;
const std::string kFixtures = std::string(TARVO_SOURCE_DIR) + "/tests/files/fixtures/";

using geofix::text;

class Fixtures : public ::testing::Test {
 protected:
  TempDir dir;
  FakeDialogs ui;
  void SetUp() override {
    // The fixtures carry the stamp " 1 FEB 99  9: 5: 3  ".
    stamps::setClock([] {
      std::tm t{};
      t.tm_mday = 1;
      // Months count from 0, so 1 is February; years count from 1900.
      t.tm_mon = 1;
      t.tm_year = 99;
      t.tm_hour = 9;
      t.tm_min = 5;
      t.tm_sec = 3;
      return t;
    });
  }
  void TearDown() override {
    stamps::setClock(nullptr);
    // A unit that GEORHD opened is still open when its test ends, and TearDown runs even after a
    // failed ASSERT. Closing here comes before dir is destroyed.
    wafile::closeAll();
  }
  // Compares raw bytes in steps of 4, so both files must be a whole number of words long. A failed
  // ASSERT leaves this helper but not the calling test.
  void expectSameWords(const std::string& ours, const std::string& fixture) {
    auto a = fileBytes(ours), b = fileBytes(kFixtures + fixture);
    ASSERT_FALSE(b.empty()) << fixture;
    ASSERT_EQ(a.size(), b.size()) << fixture;
    // Record and word in the message count from 1: a mismatch at byte 1028 is reported as record
    // 2, word 2.
    for (size_t i = 0; i < a.size(); i += 4)
      ASSERT_EQ(std::memcmp(&a[i], &b[i], 4), 0) << fixture << ": record " << i / 1024 + 1 << " word "
                                                 << (i % 1024) / 4 + 1;
  }
};

TEST_F(Fixtures, GeographicFile) {
  std::string p = dir / "SAMPLE.GEO";
  geofix::Layout at = geofix::writeSample(kUnit, p);
  expectSameWords(p, "SAMPLE.GEO");
  int32_t status = -1;
  // Reads the committed fixture, not the file just written, and checks it against the addresses
  // the writer returned.
  GEORHD(kUnit, -1, kFixtures + "SAMPLE.GEO", status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(GEOCUR.HDR.WAZONE, at.zones);
  int32_t wa = GEOCUR.HDR.WASEG;
  // Each GEORSG moves wa to the next record, so after three segments it stands at the first
  // polygon.
  for (int k = 0; k < GEOCUR.HDR.NSEG; ++k) GEORSG(kUnit, wa);
  EXPECT_EQ(wa, at.polys);
  EXPECT_EQ(std::string(GEOLST.ADRTXT, 11), "HIGH STREET");
}

TEST_F(Fixtures, AttributeFile) {
  std::string p = dir / "SAMPLE.ATT";
  samples::writeAttributes(kUnit, p);
  expectSameWords(p, "SAMPLE.ATT");
}

TEST_F(Fixtures, NamesFile) {
  std::string p = dir / "SAMPLE.NAM";
  samples::writeNames(kUnit, p, 3);
  expectSameWords(p, "SAMPLE.NAM");
}

TEST_F(Fixtures, AreasFile) {
  std::string p = dir / "SAMPLE.CMB";
  samples::writeAreas(kUnit, p);
  expectSameWords(p, "SAMPLE.CMB");
}

}  // namespace
