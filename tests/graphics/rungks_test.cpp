// Device set-up from the shipped device files, and its failures.
#include <cmath>
#include <cstring>
#include <filesystem>

#include "common/prompts.h"
#include "graphics/devfile.h"
#include "graphics/rungks.h"
#include "support.h"

void RUNGKS(int32_t&);
void ENTDEV(int32_t&);

namespace {

using namespace gtest_graphics;
namespace dev = graphics::dev;

class Setup : public Scratch {
 protected:
  // The shipped files are copied so that tests can remove or damage them freely. The base SetUp
  // goes first because the copies are put in dir_.
  void SetUp() override {
    Scratch::SetUp();
    for (const auto& e : std::filesystem::directory_iterator(TARVO_SYSDIR_BUILD))
      std::filesystem::copy_file(e.path(), dir_ / e.path().filename());
  }
  // Reads a device file and applies it without going through RUNGKS. An empty string means
  // success; otherwise it is the message of the step that failed, and a file that cannot be read
  // is never applied.
  std::string load(const std::string& name) {
    dev::Image im;
    std::string message;
    if (!graphics::readDeviceFile(name, im, message)) return message;
    return graphics::applyDevice(im);
  }
};

TEST_F(Setup, ShippedScreenFillsTheDeviceTables) {
  ASSERT_EQ(load("\\TARVO\\DEFAULT.DEV"), "");
  EXPECT_EQ(CURDEV.WKID, 1);
  EXPECT_EQ(CURDEV.DEVWSS, 9);
  EXPECT_EQ(CURDEV.NPIXEL, 640);
  EXPECT_NEAR(CURDEV.WSWIN[1], 1.33403f, 1e-5);
  EXPECT_NEAR(CURDEV.DSPRCT[1], 1.33403f, 1e-5);
  EXPECT_FLOAT_EQ(CURDEV.DSPRCT[3], 1.0f);
  // The view ends at the last pixel, one less than the 640 by 480 size.
  EXPECT_FLOAT_EQ(CURDEV.WSVIEW[1], 639.0f);
  EXPECT_FLOAT_EQ(CURDEV.WSVIEW[3], 479.0f);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(CURDEV.PLMASK[k], 0);
  EXPECT_EQ(state(st::DEVICE), 1);
  EXPECT_EQ(state(st::FILTYP), 1);
  EXPECT_EQ(state(st::FAST), 2);
  EXPECT_EQ(state(st::LOCDEV), 1);
  EXPECT_EQ(state(76), 1);
  // Text heights are divided by the pixels per line.
  EXPECT_FLOAT_EQ(CURDEV.TXHGT[4], 14.0f / 640.0f);
  // Marker 1 is the 33-point circle; record 10 is symbol 12 at entry 18 + 11.
  EXPECT_EQ(CURDEV.SYMN[0], 33);
  EXPECT_NEAR(CURDEV.SYMY[0][0], 0.5f, 1e-6);
  EXPECT_EQ(std::string(CURDEV.MRKFIL[11], 18), "\\TARVO\\DEFAULT.MRK");
  EXPECT_EQ(std::string(CURDEV.MRKFIL[9], 7), "NOT-SET");
  EXPECT_EQ(WSLUT.COLIDX[29 - 1], 11);
  // The ramp at word 11 (50): class 1 is colour 21.
  EXPECT_EQ(WSLUT.COLIDX[50 - 1], 21);
  // Entry 170 less 141 is 29, as is 50 less 21 above, so the end of the ramp keeps step with its
  // start.
  EXPECT_EQ(WSLUT.COLIDX[170 - 1], 141);
  // Underlays sit above the ramp, apart from the class entries 41 + class.
  EXPECT_EQ(KCOLOR[5], 171);
  EXPECT_EQ(WSLUT.COLIDX[171 - 1], 14);
  EXPECT_EQ(KCOLOR[11], 257);
  EXPECT_EQ(WSLUT.HATLAY[12], 2);
  EXPECT_EQ(WSLUT.HATLAY[0], 1);
  EXPECT_EQ(WSLUT.HATLAY[30], 0);
  EXPECT_FLOAT_EQ(WSLUT.DEVBLU[0], 1.0f);
}

TEST_F(Setup, WindowSizeReplacesTheFilesAndDefaultsStayAboveTheColours) {
  EXECOM.MPIXELS = 1024, EXECOM.MLINES = 768, EXECOM.MNOLUT = 16;
  state(st::MTPROG) = 12;  // more colours than the board: allowed for code 12
  ASSERT_EQ(load("\\TARVO\\DEFHARD.DEV"), "");
  // The width set above wins over the 640 in the file, and the text heights must then be divided
  // by 1024 too.
  EXPECT_EQ(CURDEV.NPIXEL, 1024);
  EXPECT_FLOAT_EQ(CURDEV.TXHGT[4], 14.0f / 1024.0f);
  EXPECT_EQ(state(st::FILTYP), 4);
  EXPECT_EQ(state(st::LOCDEV), 0);
  EXPECT_EQ(state(76), 2);
  // Above the device's 16 colours the defaults stand.
  EXPECT_FLOAT_EQ(WSLUT.DEVBLU[100], 101.0f / 256.0f);
  EXPECT_FLOAT_EQ(WSLUT.DEVRED[100], 1.0f);
}

TEST_F(Setup, TooManyColoursForTheBoard) {
  EXECOM.MNOLUT = 16;
  // The same 16-colour board as in the test before, but code 7 does not have the allowance that
  // code 12 has.
  state(st::MTPROG) = 7;
  EXPECT_EQ(load("\\TARVO\\DEFAULT.DEV"), "TOO MANY COLOURS IN DEVICE FILE");
}

TEST_F(Setup, TwelvePlanesGiveMasks) {
  dev::Image im;
  std::string message;
  ASSERT_TRUE(graphics::readDeviceFile("\\TARVO\\DEFAULT.DEV", im, message));
  // Only the plane count in the loaded image is changed. Twelve planes give masks for the top
  // four, from 2048, which is bit 11, down to 256, bit 8; the shipped file leaves all four at 0.
  im[dev::kPlanes - 1] = 12;
  ASSERT_EQ(graphics::applyDevice(im), "");
  EXPECT_EQ(CURDEV.PLMASK[0], 2048);
  EXPECT_EQ(CURDEV.PLMASK[3], 256);
  im[dev::kPlanes - 1] = 17;
  EXPECT_EQ(graphics::applyDevice(im), "ILLEGAL NO BIT PLANES");
}

TEST_F(Setup, MarkerFailures) {
  std::filesystem::remove("STAR.MRK");
  EXPECT_EQ(load("\\TARVO\\DEFAULT.DEV").substr(0, 22), "MARKER FILE NOT FOUND ");
  // A marker of another version, then one with a vertex count past its table.
  std::filesystem::copy_file("CIRCLE.MRK", "STAR.MRK");
  // Word 26 counts from 1 and holds the version, so a good marker file is spoiled in this one
  // word.
  int32_t bad = 2, wa = 26;
  WAOPEN(130, "STAR.MRK", 1);
  WAPUTI(130, &bad, 1, wa);
  WACLOS(130);
  EXPECT_EQ(load("\\TARVO\\DEFAULT.DEV"), "MARKER FILE FORMAT SUPERSEDED");
  // The version goes back to 1, or the check on it would refuse the file before the vertex count
  // in word 28 is looked at.
  int32_t one = 1, many = 5000;
  wa = 26;
  WAOPEN(130, "STAR.MRK", 1);
  WAPUTI(130, &one, 1, wa);
  wa = 28;
  WAPUTI(130, &many, 1, wa);
  WACLOS(130);
  EXPECT_EQ(load("\\TARVO\\DEFAULT.DEV"), "FAULTY MARKER FILE  NOT USABLE");
}

TEST_F(Setup, MissingOrShortDeviceFileFailsTheCommand) {
  setInput(1, "\\TARVO\\NONE.DEV");
  int32_t op = 11;
  RUNGKS(op);
  EXPECT_EQ(EXECOM.TSKOK, 0);
  EXPECT_TRUE(said("DEVICE FILE NOT READABLE"));
  // A file cut short after its first data record.
  std::filesystem::copy_file("DEFAULT.DEV", "SHORT.DEV");
  // 2048 bytes are the header and one data record of 1024 bytes each.
  std::filesystem::resize_file("SHORT.DEV", 2048);
  setInput(1, "SHORT.DEV");
  RUNGKS(op);
  EXPECT_EQ(EXECOM.TSKOK, 0);
}

TEST_F(Setup, OtherVersionIsSuperseded) {
  std::filesystem::copy_file("DEFAULT.DEV", "OLD.DEV");
  int32_t three = 3, wa = 26;
  WAOPEN(130, "OLD.DEV", 1);
  WAPUTI(130, &three, 1, wa);
  WACLOS(130);
  // Option 12 takes its device file from slot 2, where option 11 in the test above takes it from
  // slot 1.
  setInput(2, "OLD.DEV");
  int32_t op = 12;
  RUNGKS(op);
  EXPECT_EQ(EXECOM.TSKOK, 0);
  EXPECT_TRUE(said("DEVICE FILE FORMAT SUPERSEDED"));
}

TEST_F(Setup, OptionsOpenAndRefuse) {
  int32_t op = 1;
  RUNGKS(op);
  EXPECT_EQ(EXECOM.TSKOK, 1);
  // Option 1 opens without choosing a device: -99 differs from the 1 of a loaded screen device and
  // from the -1 that NEWMAP leaves at start-up.
  EXPECT_EQ(CURDEV.WKID, -99);
  op = 77;
  RUNGKS(op);
  EXPECT_EQ(EXECOM.TSKOK, 0);
  EXPECT_TRUE(said("PARAM RUNGKS"));
}

}  // namespace
