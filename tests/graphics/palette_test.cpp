// Palettes built through the shipped menus with scripted picks, the palette
// file read back from its bytes, and the screen raster decoded on its own.
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "../support/scratch.h"
#include "golden.h"

void GENRAS(int32_t&);
void DSPPAL(int32_t&);
void DEFPAL(int32_t&);

namespace {

using namespace gtest_graphics;

// The data words of a word-addressed file (records after the header).
std::vector<int32_t> dataWords(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  std::vector<int32_t> w;
  // The header record is 256 words, 1024 bytes, so w[0] is the first data word. A missing or short
  // file gives an empty vector, which expectColours catches by its size check.
  for (size_t at = 1024; at + 4 <= bytes.size(); at += 4) {
    int32_t v;
    std::memcpy(&v, bytes.data() + at, 4);
    w.push_back(v);
  }
  return w;
}

float real(int32_t w) {
  float f;
  // The word holds the bits of a float, so they are copied over; a cast would convert the
  // integer's value instead.
  std::memcpy(&f, &w, 4);
  return f;
}

struct Colour {
  float b, g, r;
};

// A palette file of the given colours, written from the layout alone.
void writePalette(const std::filesystem::path& path, const std::vector<Colour>& colours, int32_t version = 1,
                  int32_t nocol = -1) {
  // One header record and one data record of 256 words each.
  std::vector<int32_t> words(256 * 2, 0);
  words[0] = 2;
  int32_t* d = &words[256];
  const char title[] = "FIXTURE PALETTE";
  for (int i = 0; i < 100; ++i) {
    char c = i < static_cast<int>(sizeof title) - 1 ? title[i] : ' ';
    d[i / 4] |= static_cast<int32_t>(static_cast<unsigned char>(c)) << (8 * (3 - i % 4));
  }
  d[25] = version;
  // A caller can state a count that disagrees with the colours written, as BIG.PAL does with 65
  // for twenty.
  d[27] = nocol < 0 ? static_cast<int32_t>(colours.size()) : nocol;
  // The components lie in separate blocks of 64 words: blue from 28, green from 92, red from 156.
  // Stopping at 64 keeps one block from running into the next.
  for (size_t i = 0; i < colours.size() && i < 64; ++i) {
    std::memcpy(&d[28 + i], &colours[i].b, 4);
    std::memcpy(&d[92 + i], &colours[i].g, 4);
    std::memcpy(&d[156 + i], &colours[i].r, 4);
  }
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(words.data()), words.size() * 4);
}

// Colour of cell n, 1 to 64, in set k, 1 to 8. The set fixes blue, the row green and the column
// red. Cell 10 of set 1 is row 2, column 2, which gives 31/255, 63/255 and 63/255; step 8 gives
// exactly 1.
Colour setColour(int k, int n) {
  int g = (n - 1) / 8 + 1, r = (n - 1) % 8 + 1;
  return {(32.0f * k - 1) / 255, (32.0f * g - 1) / 255, (32.0f * r - 1) / 255};
}

// Centre pixel of cell N of the palette (x0 0) or colour-set (x0 240) area
// on the 640 x 480 screen.
std::string at(int x0, int n) {
  // Cells are 36 wide and 30 high, four to a row. Cell 10 at x0 240 is column 1, row 2, so the
  // point is 294 405. The top row lies at y 465, and later rows have smaller y.
  int col = (n - 1) % 4, row = (n - 1) / 4;
  return std::to_string(x0 + 36 * col + 18) + " " + std::to_string(480 - (30 * row + 15));
}

// Runs scripted sessions in a scratch directory. The palettes they write are checked from their
// bytes, so a mistake shared by the program's own reader and writer cannot hide.
struct PaletteWalk : testing::Test {
  testsupport::ScratchDir dir{"tarvo-palette"};
  std::string transcript;
  int run(const std::string& script) { return testsupport::runBatch(dir.path, script, transcript); }
  bool has(const std::string& s) const { return transcript.find(s) != std::string::npos; }
  // The snapshot NAME.png against the committed picture defpal_NAME.png
  // (TARVO_UPDATE_GOLDENS=1 rewrites it).
  void samePicture(const std::string& name) {
    const std::string golden = std::string(TARVO_SOURCE_DIR) + "/tests/graphics/goldens/defpal_" + name + ".png";
    QImage got(QString::fromStdString((dir.path / (name + ".png")).string()));
    ASSERT_FALSE(got.isNull()) << name;
    // Being set is enough, whatever the value. The picture is then overwritten and nothing is
    // compared, so such a run proves nothing about the drawing.
    if (std::getenv("TARVO_UPDATE_GOLDENS")) {
      got.save(QString::fromStdString(golden));
      return;
    }
    QImage want(QString::fromStdString(golden));
    // Has to stop the function here, because the loop below reads both images at the coordinates
    // of the new one.
    ASSERT_EQ(want.size(), got.size()) << golden;
    // Both images go to one format, so a difference in how the PNG files store their pixels does
    // not count as a difference in the picture.
    got = got.convertToFormat(QImage::Format_RGB32);
    want = want.convertToFormat(QImage::Format_RGB32);
    int differ = 0;
    for (int y = 0; y < got.height(); ++y)
      for (int x = 0; x < got.width(); ++x) differ += got.pixel(x, y) != want.pixel(x, y);
    EXPECT_EQ(differ, 0) << name;
  }
  std::vector<int32_t> palette(const std::string& name) { return dataWords(dir.path / name); }
  void expectColours(const std::vector<int32_t>& w, const std::vector<Colour>& want) {
    // The last red word is 156 + 63 = 219, so 220 words make every index below valid for up to 64
    // colours.
    ASSERT_GE(w.size(), 220u);
    EXPECT_EQ(w[25], 1);
    EXPECT_EQ(w[26], 0);
    ASSERT_EQ(w[27], static_cast<int32_t>(want.size()));
    for (size_t i = 0; i < want.size(); ++i) {
      EXPECT_FLOAT_EQ(real(w[28 + i]), want[i].b) << i;
      EXPECT_FLOAT_EQ(real(w[92 + i]), want[i].g) << i;
      EXPECT_FLOAT_EQ(real(w[156 + i]), want[i].r) << i;
    }
  }
};

TEST_F(PaletteWalk, PicksDeletesAndWrites) {
  // Set 1 gives cells 10, 1 and 3, and set 8 gives cell 60. The point 500 200 lies right of the
  // set, which ends at x 384. Deleting palette cell 2 removes cell 1's colour, and pointing at
  // palette cell 1 then adds the colour of cell 10 again, so four colours are written.
  const std::string script =
      "menu \"Settings\" \"Palette\"\npick \"New palette\"\n"
      "pick \"Pick from colour sets\"\nyes\npoint " + at(240, 10) + "\nyes\npoint " + at(240, 1) +
      "\n"
      // A pick beside the set is asked again.
      "yes\npoint 500 200\npoint " + at(240, 3) + "\nno\nreply \"8\"\nyes\npoint " + at(240, 60) +
      "\nno\nreply \"0\"\nsnapshot \"sets.png\"\n"
      "pick \"Delete colours\"\npoint " + at(0, 2) + "\nno\nsnapshot \"deleted.png\"\n"
      // Pointing at a palette colour takes it from the look-up table.
      "pick \"By colour mode\"\npoint " + at(0, 1) + "\nno\n"
      "pick \"Write the palette\"\nreply \"MYPAL\"\nreply \"MY COLOURS\"\nprevious\n";
  ASSERT_EQ(run(script), 0) << transcript;
  EXPECT_TRUE(has("MESSAGE 1 OUTSIDE AREA")) << transcript;
  samePicture("sets");
  samePicture("deleted");
  auto w = palette("MYPAL.PAL");
  EXPECT_EQ(w.size(), 256u);  // one record: 220 words whatever the count
  expectColours(w, {setColour(1, 10), setColour(1, 3), setColour(8, 60), setColour(1, 10)});
}

TEST_F(PaletteWalk, FilesAddUpToSixtyFourColours) {
  std::vector<Colour> fifty, twenty;
  for (int i = 0; i < 50; ++i) fifty.push_back({i / 50.0f, 0.5f, 1 - i / 50.0f});
  for (int i = 0; i < 20; ++i) twenty.push_back({0.25f, i / 20.0f, 0.75f});
  writePalette(dir.path / "P50.PAL", fifty);
  writePalette(dir.path / "P20.PAL", twenty);
  // OLD has another version and BIG claims 65 colours. Both are tried before the good files, so
  // anything they added would shift the colours compared at the end.
  writePalette(dir.path / "OLD.PAL", twenty, 2);
  writePalette(dir.path / "BIG.PAL", twenty, 1, 65);
  ASSERT_EQ(run("menu \"Settings\" \"Palette\"\npick \"New palette\"\n"
                "pick \"Add a palette file\"\nreply \"OLD\"\n"
                "pick \"Add a palette file\"\nreply \"BIG\"\n"
                "pick \"Add a palette file\"\nreply \"P50\"\n"
                "pick \"Add a palette file\"\nreply \"P20\"\nsnapshot \"added.png\"\n"
                "pick \"Write the palette\"\nreply \"FULL\"\nreply \"FULL\"\n"),
            0)
      << transcript;
  EXPECT_TRUE(has("MESSAGE 1 FILE FORMAT SUPERSEDED")) << transcript;
  EXPECT_TRUE(has("COLOURS - NOT 0 TO 64")) << transcript;
  samePicture("added");
  std::vector<Colour> want = fifty;
  // 50 and 20 make 70, six too many: the first 14 of the second file fill the palette to 64 and
  // the rest are dropped.
  want.insert(want.end(), twenty.begin(), twenty.begin() + 14);
  expectColours(palette("FULL.PAL"), want);
}

TEST_F(PaletteWalk, RefusalsLeaveNoFile) {
  ASSERT_EQ(run("menu \"Settings\" \"Palette\"\npick \"New palette\"\n"
                "pick \"Delete colours\"\n"
                "pick \"Write the palette\"\nreply \"NONE\"\n"
                "pick \"Pick from colour sets\"\nyes\npoint " + at(240, 5) + "\nno\nreply \"0\"\n"
                // An empty cell is background: the pick is asked again.
                "pick \"Delete colours\"\npoint " + at(0, 2) + "\npoint " + at(0, 1) + "\nno\n"
                "pick \"Delete colours\"\n"),
            0)
      << transcript;
  // The first two refusals are the delete and the write on an empty palette. BACKGROUND answers
  // the point at empty cell 2, and the last refusal follows once the single colour has been
  // deleted.
  EXPECT_TRUE(testsupport::inOrder(transcript, {"MESSAGE 1 NO COLOURS IN PALETTE", "MESSAGE 1 NO COLOURS IN PALETTE",
                                                "MESSAGE 1 BACKGROUND", "MESSAGE 1 NO COLOURS IN PALETTE"}))
      << transcript;
  EXPECT_FALSE(std::filesystem::exists(dir.path / "NONE.PAL"));
}

// Checks GENRAS with a decoder written here from the file layout, not with code of the program.
class Raster : public Golden {
 protected:
  // The file decoded from its layout: 16 colours of each component, then
  // runs of (count, value) making 480 lines of 640.
  struct Decoded {
    float red[16], green[16], blue[16];
    std::vector<std::vector<int>> lines;
    // Must be tested before lines is indexed, since a faulty file can leave fewer than 480 lines
    // or lines of the wrong length.
    bool ok = true;
  };
  Decoded decode(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::string b((std::istreambuf_iterator<char>(in)), {});
    Decoded d;
    // Three tables of 16 four-byte floats take 192 bytes. They come red first, unlike the palette
    // file, which starts with blue.
    if (b.size() < 192) {
      d.ok = false;
      return d;
    }
    std::memcpy(d.red, b.data(), 64);
    std::memcpy(d.green, b.data() + 64, 64);
    std::memcpy(d.blue, b.data() + 128, 64);
    size_t at = 192;
    for (int y = 0; y < 480 && d.ok; ++y) {
      std::vector<int> line;
      while (line.size() < 640) {
        if (at + 2 > b.size()) {
          d.ok = false;
          break;
        }
        int count = static_cast<unsigned char>(b[at]), value = static_cast<unsigned char>(b[at + 1]);
        at += 2;
        // A run may not be empty or cross a line end. Decoding still goes on to the end of this
        // line, and as each pass moves on two bytes, even zero counts run out of file in the end.
        if (count < 1 || line.size() + count > 640) d.ok = false;
        line.insert(line.end(), count, value);
      }
      d.lines.push_back(line);
    }
    // Bytes left over after the last line are a fault too.
    if (at != b.size()) d.ok = false;
    return d;
  }
  void raster(const std::string& name) {
    setOutput(25, name);
    EXECOM.TSKOK = 1;
    int32_t op = 0;
    GENRAS(op);
  }
};

TEST_F(Raster, DecodesToThePlaneWithItsColourTable) {
  world();
  const float box[4] = {10, 60, 20, 70};
  HIFBOX(box, 13);  // palette index 12
  float x[4] = {70, 120, 95, 70}, y[4] = {10, 10, 90, 10};
  HIPOLY(x, y, 4, 8);
  // GENRAS works from these sizes, so they are set to those of the drawn surface before the file
  // is made.
  EXECOM.MPIXELS = kW, EXECOM.MLINES = kH;
  raster("R.HRD");
  ASSERT_EQ(EXECOM.TSKOK, 1);
  Decoded d = decode("R.HRD");
  ASSERT_TRUE(d.ok);
  // Entry i of the file's colour table is look-up entry table[i], for instance entry 1 is look-up
  // colour 12. Only the colour tables are reordered in this way.
  const int table[16] = {0, 12, 4, 14, 6, 10, 2, 11, 3, 9, 1, 13, 5, 15, 7, 8};
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(d.red[i], WSLUT.LUTRED[table[i]]) << i;
    EXPECT_EQ(d.green[i], WSLUT.LUTGRN[table[i]]) << i;
    EXPECT_EQ(d.blue[i], WSLUT.LUTBLU[table[i]]) << i;
  }
  int differ = 0, twelve = 0;
  for (int yy = 0; yy < 480; ++yy)
    for (int xx = 0; xx < 640; ++xx) {
      int32_t want = 0;
      // The drawn surface may be smaller than the raster, and pixels beyond it are expected to be
      // 0.
      if (xx < kW && yy < kH) WGETPIXEL(xx, yy, want);
      differ += d.lines[yy][xx] != want;
      twelve += d.lines[yy][xx] == 12;
    }
  EXPECT_EQ(differ, 0);
  EXPECT_GT(twelve, 100);  // indexes are written as they are
}

TEST_F(Raster, RunsStopAt255AndAtEachLineEnd) {
  // Nothing is drawn, so each line is one colour: 255 + 255 + 130 = 640. Three pairs make 6 bytes
  // a line, and a run is not carried into the next line though the value stays the same.
  EXECOM.MPIXELS = kW, EXECOM.MLINES = kH;
  raster("R.HRD");
  std::ifstream in("R.HRD", std::ios::binary);
  std::string b((std::istreambuf_iterator<char>(in)), {});
  // A blank screen: every line is (255, 0) (255, 0) (130, 0).
  ASSERT_EQ(b.size(), 192u + 480 * 6);
  const unsigned char line[6] = {255, 0, 255, 0, 130, 0};
  EXPECT_EQ(std::memcmp(b.data() + 192, line, 6), 0);
  EXPECT_EQ(std::memcmp(b.data() + b.size() - 6, line, 6), 0);
}

TEST_F(Raster, LargeSurfaceWarnsAndUnwritableFileFails) {
  EXECOM.MPIXELS = 800, EXECOM.MLINES = 600;
  raster("R.HRD");
  EXPECT_EQ(EXECOM.TSKOK, 1);
  EXPECT_TRUE(said("WARNING - NOT STANDARD VGA"));
  // The missing directory must not be created on the way, so the failure leaves nothing behind.
  raster("NODIR/R.HRD");
  EXPECT_EQ(EXECOM.TSKOK, 0);
  EXPECT_TRUE(said("RASTER FILE CANNOT BE WRITTEN"));
  EXPECT_FALSE(std::filesystem::exists("NODIR"));
}

TEST_F(Raster, PaletteCommandsRefuseWhatTheyCannotDo) {
  int32_t op = 0;
  EXECOM.TSKOK = 1;
  DSPPAL(op);
  EXPECT_EQ(EXECOM.TSKOK, 0);
  EXPECT_TRUE(said("NOT FAST INTERACTIVE MODE"));
  op = 5;
  EXECOM.TSKOK = 1;
  DEFPAL(op);
  EXPECT_EQ(EXECOM.TSKOK, 0);
  EXPECT_TRUE(said("PARAM DEFPAL INVALID"));
  // Without a locator nothing is picked.
  struct Yes : ScriptedDialogs {
    void askYesNo(const std::string&, int32_t& answer) override { answer = 1; }
  } yes;
  ui::setDialogs(&yes);
  state(st::LOCDEV) = 0;
  op = 1;
  DEFPAL(op);
  op = 3;
  EXECOM.TSKOK = 1;
  DEFPAL(op);
  EXPECT_EQ(EXECOM.TSKOK, 0);
  // The whole list is compared, so the two DEFPAL calls together may give this one message and no
  // other.
  EXPECT_EQ(yes.messages, std::vector<std::string>{"NO LOCATOR DEVICE"});
  // Put back before yes goes out of scope, or the dialogs would be left pointing at a dead object.
  ui::setDialogs(&dialogs);
}

}  // namespace

namespace {

TEST_F(PaletteWalk, ShippedDefaultPaletteHoldsItsPicks) {
  auto w = dataWords(std::filesystem::path(TARVO_SYSDIR_BUILD) / "DEFAULT.PAL");
  std::vector<Colour> want;
  // Cells 1, 8, 57 and 64 are the corners of the 8 by 8 set. The file holds 13 colours, and their
  // order counts as well.
  for (int n : {1, 8, 57, 64}) want.push_back(setColour(1, n));
  for (int n : {28, 4, 25, 60, 32}) want.push_back(setColour(4, n));
  for (int n : {1, 8, 57, 64}) want.push_back(setColour(8, n));
  expectColours(w, want);
  // Adding the shipped file to an empty palette and writing it out again must give back the same
  // colours in the same order.
  ASSERT_EQ(run("menu \"Settings\" \"Palette\"\npick \"New palette\"\npick \"Add a palette file\"\nreply \"*DEFAULT\"\n"
                "pick \"Write the palette\"\nreply \"COPY\"\nreply \"COPY\"\n"),
            0)
      << transcript;
  expectColours(palette("COPY.PAL"), want);
}

}  // namespace

void SHWDEV(int32_t&);

namespace {

class Chart : public Golden {
 protected:
  void chart() {
    int32_t op = 0;
    EXECOM.TSKOK = 1;
    SHWDEV(op);
    EXPECT_EQ(EXECOM.TSKOK, 1);
    EXPECT_EQ(MAPCOM.OVLCUR.LINNUM, 1);
  }
};

TEST_F(Chart, ScreenDevice) {
  chart();
  compare("shwdev");
}

TEST_F(Chart, HardCopyDeviceTakesTheStyleTables) {
  run(12);
  // Stops the test if the hard copy device was not set up, as the chart would then be compared for
  // the wrong device.
  ASSERT_EQ(state(st::FILTYP), 4);
  chart();
  compare("shwdevhard");
}

}  // namespace
