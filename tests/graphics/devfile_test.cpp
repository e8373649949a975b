// The device description text, its checks and the device file ENTDEV writes.
#include <cmath>
#include <filesystem>

#include "graphics/devfile.h"
#include "support.h"

void ENTDEV(int32_t&);

namespace {

using namespace gtest_graphics;
namespace dev = graphics::dev;

// Line numbers (from 0) of the shipped screen description.
constexpr int kUnitsLine = 1, kWsLine = 2, kPlaneLine = 3, kColCountLine = 4, kFirstColour = 5,
              kHatchCountLine = 261, kFirstHatch = 262, kFirstText = 299, kFirstCell = 447, kFirstMenu = 496;

// text starts as a fresh copy of the shipped description for each test, which changes lines by
// their index before read() writes and parses it. The fixture shares its name with the parser's
// result type, so that one needs the dev:: prefix.
class Description : public Scratch {
 protected:
  std::vector<std::string> text = lines(source("system/default_dev.dat"));
  dev::Description read() {
    write("dev.dat", text);
    return dev::readDescription("dev.dat");
  }
};

struct Case {
  int line;
  std::string replacement;
  std::string message;
};

// Description already brings in the gtest base class, so the parameter comes from
// WithParamInterface; TestWithParam would add a second Test base.
class DescriptionChecks : public Description, public ::testing::WithParamInterface<Case> {};

TEST_P(DescriptionChecks, RefusesWithItsMessage) {
  const Case& c = GetParam();
  text[c.line] = c.replacement;
  dev::Description d = read();
  EXPECT_TRUE(d.titleRead);
  EXPECT_EQ(d.message, c.message);
}

// Each row spoils one line of an otherwise valid description, so the message must come from that
// line. Several values sit just past a limit: a LUT of 4097, a colour value of 1.00001, 257
// hatches. A first line-ident of 0 is refused, but the second may be 0, as in the separation rows,
// which hold 0 there and report only the separation. The last row has a number that cannot be
// read, which counts as a read error.
INSTANTIATE_TEST_SUITE_P(
    Table, DescriptionChecks,
    ::testing::Values(
        Case{kUnitsLine, "   0.00000   0.00000   0.00000", "ILLEGAL UNITS"},
        Case{kWsLine, "        -1        41         1         1", "ILLEGAL WORKSTATION NUMBER"},
        Case{kWsLine, "         1        41         6         1", "ILLEGAL DEVICE FILL"},
        Case{kWsLine, "         1        41         0         1", "ILLEGAL DEVICE FILL"},
        Case{kPlaneLine, "        25       256       640       480", "ILLEGAL NO BIT PLANES"},
        Case{kPlaneLine, "         8      4097       640       480", "ILLEGAL LUT LENGTH"},
        Case{kPlaneLine, "         8         0       640       480", "ILLEGAL LUT LENGTH"},
        Case{kPlaneLine, "         8       256       255       480", "ILLEGAL NO PIXELS IN LINE"},
        Case{kPlaneLine, "         8       256       640      4097", "ILLEGAL NO LINES ON DISPLAY SURFACE"},
        Case{kColCountLine, "         1", "COLOUR TABLE MUST HAVE AT LEAST 2 ENTRIES"},
        Case{kColCountLine, "       257", "COLOUR TABLE TOO LONG"},
        Case{kFirstColour + 3, "   1.00001   0.00000   0.00000", "ILLEGAL BLUE,GREEN,RED VALUES"},
        Case{kFirstColour, "   0.50000  -0.00100   0.00000", "ILLEGAL BLUE,GREEN,RED VALUES"},
        // Separations are divided by the units (480): 0.04 -> 8.3E-5, 50 -> 0.104.
        Case{kFirstHatch, "         1   0.00000   0.04000         0   0.00000   0.00000", "HATCH SEPARATION TOO SMALL"},
        Case{kFirstHatch, "         1   0.00000  50.00000         0   0.00000   0.00000", "HATCH SEPARATION TOO BIG"},
        Case{kFirstHatch, "         0   0.00000   4.00000         0   0.00000   0.00000", "ILLEGAL HATCH LINE-IDENT"},
        Case{kFirstHatch, "         1   0.00000   4.00000         9   0.00000   4.00000", "ILLEGAL HATCH LINE-IDENT"},
        Case{kHatchCountLine, "       257", "ILLEGAL NUMBER OF HATCHES"},
        Case{kHatchCountLine, "        -1", "ILLEGAL NUMBER OF HATCHES"},
        Case{kFirstText + 2, "         2        10         2  16.00000   9.60000", "ILLEGAL FONT"},
        Case{kFirstMenu + 4, "         9         1", "ILLEGAL MENU COLOUR"},
        Case{kFirstMenu, "         0         1", "ILLEGAL MENU COLOUR"},
        Case{kPlaneLine, "         8       2X6       640       480", "I/O ERROR READING DATA FOR DEVICE"}));

TEST_F(Description, EndOfFileIsAReadError) {
  // The cut falls between the first text line (299) and the first cell line (447), so what stands
  // before it is still valid.
  text.resize(400);
  EXPECT_EQ(read().message, "I/O ERROR READING DATA FOR DEVICE");
}

TEST_F(Description, EmptyTextHasNoTitle) {
  text.clear();
  dev::Description d = read();
  // titleRead separates a text that fails at its start from one that fails later.
  EXPECT_FALSE(d.titleRead);
  EXPECT_EQ(d.message, "ERROR READING START OF DATA FILE");
}

TEST_F(Description, ShippedScreenLaysOutItsWords) {
  dev::Description d = read();
  ASSERT_TRUE(d.ok()) << d.message;
  // words counts from 0, while realAt and textAt take word numbers from 1, and the k constants are
  // such numbers: hence the - 1 in direct indexing only. In the hatch tables 12 leads to hatch 13
  // and 256 more to its second layer.
  const dev::Image& w = d.words;
  EXPECT_EQ(w[25], 4);
  EXPECT_EQ(w[26], 0);
  // Device x size 0.0 takes pixels - 1 and lines - 1.
  EXPECT_FLOAT_EQ(dev::realAt(w, 35), 639.0f);
  EXPECT_FLOAT_EQ(dev::realAt(w, 36), 479.0f);
  // Width over height, 639 / 479, with the height scaled to 1.
  EXPECT_NEAR(dev::realAt(w, 33), 1.33403f, 1e-5);
  EXPECT_FLOAT_EQ(dev::realAt(w, 34), 1.0f);
  // Locator, fill 1, 8 planes, LUT 256: workstation type 9.
  EXPECT_EQ(w[28], 9);
  EXPECT_EQ(w[41], 256);
  // Colour 2 is black, colour 1 white; blue first.
  EXPECT_FLOAT_EQ(dev::realAt(w, dev::kBlue), 1.0f);
  EXPECT_FLOAT_EQ(dev::realAt(w, dev::kRed + 1), 0.0f);
  // Hatch 13 layer 2: line 5 at 180 degrees, 4 / 480.
  EXPECT_EQ(w[dev::kHatchLine - 1 + 12 + 256], 5);
  EXPECT_FLOAT_EQ(dev::realAt(w, dev::kHatchAngle + 12 + 256), 180.0f);
  EXPECT_NEAR(dev::realAt(w, dev::kHatchSep + 12 + 256), 4.0f / 480.0f, 1e-7);
  // Marker 1 names its file; its size is divided by the units.
  EXPECT_EQ(dev::textAt(w, dev::kMarkers + 3, 40).substr(0, 18), "\\TARVO\\CIRCLE.MRK ");
  EXPECT_NEAR(dev::realAt(w, dev::kMarkers + 2), 8.0f / 480.0f, 1e-7);
  EXPECT_EQ(dev::textAt(w, 1, 80).substr(0, 12), "TARVO SCREEN");
}

TEST_F(Description, SmallAndNegativeValuesAsStored) {
  text[kPlaneLine] = "         8      -256       640       480         0";
  // Both values are below 1 and are stored as 1.
  text[kFirstCell] = "         0        -3";
  // With units of 1000 the separations 5 and 99 become 0.005 and 0.099.
  text[kUnitsLine] = "1000.00000   0.00000   0.00000";
  text[kFirstHatch] = "         1   0.00000   5.00000         0   0.00000  99.00000";
  dev::Description d = read();
  ASSERT_TRUE(d.ok()) << d.message;
  // kPlanes without - 1 is the word after the planes, the LUT length, which keeps its sign.
  EXPECT_EQ(d.words[dev::kPlanes], -256);
  EXPECT_EQ(d.words[dev::kCellColours - 1], 1);
  EXPECT_EQ(d.words[dev::kCellStyles - 1], 1);
  EXPECT_NEAR(dev::realAt(d.words, dev::kHatchSep), 0.005f, 1e-7);
  // A layer without a line takes any separation.
  EXPECT_NEAR(dev::realAt(d.words, dev::kHatchSep + 256), 0.099f, 1e-6);
  // A negative LUT length does not make a type-9 workstation.
  EXPECT_EQ(d.words[28], 3);
}

TEST_F(Description, FailedRunKeepsTheExistingDeviceFile) {
  write("good.dat", text);
  run(ENTDEV, "good.dat", 1, "MINE.DEV");
  ASSERT_EQ(EXECOM.TSKOK, 1) << (dialogs.messages.empty() ? "" : dialogs.messages[0]);
  auto before = std::filesystem::file_size("MINE.DEV");
  auto bytes = lines("MINE.DEV");

  text[kFirstText] = "         2        12         2  16.00000   9.60000";
  write("bad.dat", text);
  run(ENTDEV, "bad.dat", 1, "MINE.DEV");
  EXPECT_EQ(EXECOM.TSKOK, 0);
  EXPECT_TRUE(said("ILLEGAL FONT"));
  EXPECT_TRUE(said("FAULTY DEVICE FILE  NOT USABLE"));
  // The size is compared as well as the lines, since splitting into lines could hide a difference
  // at the end of the file.
  EXPECT_EQ(std::filesystem::file_size("MINE.DEV"), before);
  EXPECT_EQ(lines("MINE.DEV"), bytes);
  EXPECT_FALSE(std::filesystem::exists("MINE.DEV.new"));
}

TEST_F(Description, MissingTextCreatesNothing) {
  run(ENTDEV, "NONE.DAT", 1, "MINE.DEV");
  EXPECT_EQ(EXECOM.TSKOK, 0);
  // A missing file gives the same message as an empty one.
  EXPECT_TRUE(said("ERROR READING START OF DATA FILE"));
  EXPECT_FALSE(std::filesystem::exists("MINE.DEV"));
}

}  // namespace
