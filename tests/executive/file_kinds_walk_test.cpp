// Files of every kind through the File menu: listed, interrogated and
// deleted (after asking), each kind in its own row; a system file is never
// deleted.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "../support/scratch.h"

namespace fs = std::filesystem;

namespace {

// Runs a batch script in a scratch directory for each row of a table of file kinds. A row gives
// the menu item, the extension, how to make the file MINE and a line its interrogation must show;
// the test makes the file, plays the script through runBatch, then checks the transcript and that
// the file is gone. A separate test aims the same deletion at a system file and expects a refusal
// before any question is asked.
enum class Holds { Copy, Titled, Text, Untitled };

struct Kind {
  const char* item;   // the item of each of the three popups
  const char* ext;
  Holds holds;
  // For the Untitled kinds this is the notice that there is no title, not something read from the
  // file.
  const char* shown;  // a line the interrogation shows
  const char* copy = "";  // the system file copied, for Holds::Copy
};

// GoogleTest finds this by argument-dependent lookup, so a failing row is reported by its
// extension instead of as raw bytes.
void PrintTo(const Kind& k, std::ostream* os) { *os << k.ext; }

// A word-addressed file of two records that holds only a title and a stamp:
// characters four to a word, the first in the high byte.
void writeTitled(const fs::path& p, const std::string& title) {
  // Two records of 1024 bytes each; the first carries the mark and the text starts at byte 1024,
  // in the second.
  std::string bytes(2048, '\0');
  bytes[0] = 2;  // the high-water mark, in records
  std::string text = title;
  // Padding or cutting to 80 puts the stamp at character 80 whatever the title's length. With the
  // stamp's 20 characters the text is 100 long, exactly 25 words, so the division below drops
  // nothing.
  text.resize(80, ' ');
  text += "29/12/26 12:00:00   ";
  // The index 3 - b reverses each group of four, which puts the first character in the high byte
  // of a little-endian word: "A TI" is stored as the bytes I, T, blank, A.
  for (size_t w = 0; w < text.size() / 4; ++w)
    for (int b = 0; b < 4; ++b) bytes[1024 + 4 * w + (3 - b)] = text[4 * w + b];
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // batch run opens it.
  std::ofstream(p, std::ios::binary) << bytes;
}

class FileKinds : public ::testing::TestWithParam<Kind> {};

TEST_P(FileKinds, ListedInterrogatedAndDeleted) {
  const Kind& k = GetParam();
  testsupport::ScratchDir dir{"tarvo-file-kinds"};
  const fs::path mine = dir.path / (std::string("MINE") + k.ext);
  switch (k.holds) {
    case Holds::Copy: fs::copy_file(fs::path(TARVO_SYSDIR_BUILD) / k.copy, mine); break;
    case Holds::Titled: writeTitled(mine, "A TITLED FILE"); break;
    case Holds::Text: std::ofstream(mine) << "A FIRST LINE\nA SECOND LINE\n"; break;
    case Holds::Untitled: std::ofstream(mine) << "NO TITLE HERE"; break;
  }
  // One string serves all the popups, so each has to offer the item with the same wording.
  const std::string item = std::string("pick \"") + k.item + "\"\n";
  // Listing needs no file name, but the other commands are given MINE without its extension. The
  // deletion answered "no" comes before the one answered "yes", since in the other order there
  // would be no file left to refuse.
  const std::string script = "menu \"File\" \"List files of a kind\"\n" + item +
                             "menu \"File\" \"Interrogate a file of a kind\"\n" + item + "reply \"MINE\"\n" +
                             "menu \"File\" \"Delete a file of a kind\"\n" + item + "reply \"MINE\"\nno\n" +
                             "menu \"File\" \"Delete a file of a kind\"\n" + item + "reply \"MINE\"\nyes\n";
  std::string transcript;
  ASSERT_EQ(testsupport::runBatch(dir.path, script, transcript), 0) << transcript;
  // MINE is expected between the user heading and the system heading, which shows it was listed as
  // the user's own file. The delete title appears twice because each answer belongs to its own run
  // of the command.
  EXPECT_TRUE(testsupport::inOrder(transcript, {"TITLE AUDIT FILES", "LIST", " User files of the required type are:",
                                                std::string("  MINE") + k.ext, " System files of the required type are:",
                                                "TITLE INTERROGATE FILE", k.shown, "TITLE DELETE FILES",
                                                "ASK \"DELETE MINE", "-> no", "TITLE DELETE FILES", "-> yes"}))
      << transcript;
  EXPECT_FALSE(fs::exists(mine));
}

// The name generator skips the dot, as GoogleTest names allow only letters, digits and
// underscores: ".GEO" becomes GEO. Names must also be unique, so a new row needs an extension no
// other row has.
INSTANTIATE_TEST_SUITE_P(
    ShippedMenus, FileKinds,
    ::testing::Values(Kind{"Geographic files (.GEO)", ".GEO", Holds::Copy, " ZONES         =", "WORLD.GEO"},
                      Kind{"Attribute files (.ATT)", ".ATT", Holds::Copy, "     1 = ", "WORLD.ATT"},
                      Kind{"Names files (.NAM)", ".NAM", Holds::Titled, "A TITLED FILE"},
                      Kind{"Areas files (.CMB)", ".CMB", Holds::Titled, "A TITLED FILE"},
                      Kind{"Catchment files (.CAT)", ".CAT", Holds::Titled, "A TITLED FILE"},
                      Kind{"Location-allocation registers (.LOC)", ".LOC", Holds::Text, "A FIRST LINE"},
                      Kind{"Saved maps (.SAV)", ".SAV", Holds::Titled, "A TITLED FILE"},
                      Kind{"Text attribute files (.TXT)", ".TXT", Holds::Titled, "A TITLED FILE"},
                      Kind{"Worksheets (.WK1)", ".WK1", Holds::Untitled, "THIS KIND OF FILE HOLDS NO TITLE"},
                      Kind{"Data texts (.DAT)", ".DAT", Holds::Text, "A FIRST LINE"},
                      Kind{"Parameter files (.PRM)", ".PRM", Holds::Untitled, "THIS KIND OF FILE HOLDS NO TITLE"},
                      Kind{"Palettes (.PAL)", ".PAL", Holds::Titled, "A TITLED FILE"},
                      Kind{"Marker files (.MRK)", ".MRK", Holds::Titled, "A TITLED FILE"},
                      Kind{"Colour names files (.CNM)", ".CNM", Holds::Titled, "A TITLED FILE"},
                      Kind{"Device files (.DEV)", ".DEV", Holds::Titled, "A TITLED FILE"},
                      Kind{"Screen rasters (.HRD)", ".HRD", Holds::Untitled, "THIS KIND OF FILE HOLDS NO TITLE"}),
    [](const ::testing::TestParamInfo<Kind>& i) { return std::string(i.param.ext + 1); });

TEST(FileKinds, SystemFilesAreNotDeleted) {
  testsupport::ScratchDir dir{"tarvo-file-kinds-system"};
  const fs::path shipped = fs::path(TARVO_SYSDIR_BUILD) / "WORLD.GEO";
  // Taken before the run, so the comparison at the end also catches a file that was rewritten or
  // replaced, not just one removed.
  const auto before = fs::last_write_time(shipped);
  std::string transcript;
  // The script holds no yes or no after "*WORLD", because the refusal has to come before the
  // confirming question.
  ASSERT_EQ(testsupport::runBatch(dir.path,
                                  "menu \"File\" \"Delete a file of a kind\"\npick \"Geographic files (.GEO)\"\n"
                                  "reply \"*WORLD\"\n",
                                  transcript),
            0)
      << transcript;
  EXPECT_NE(transcript.find("MESSAGE 1 SYSTEM FILES CANNOT BE DELETED"), std::string::npos) << transcript;
  EXPECT_EQ(transcript.find("ASK \"DELETE"), std::string::npos) << transcript;
  EXPECT_TRUE(fs::exists(shipped));
  EXPECT_EQ(fs::last_write_time(shipped), before);
}

}  // namespace
