// The topology imports through the shipped menus: the world's arcs in each
// format, from the system directory, imported by tarvo-batch and
// interrogated; the TIGER/Line example also builds the countries.
#include <gtest/gtest.h>

#include <fstream>

#include "../support/scratch.h"
#include "files/geofile.h"
#include "files/wafile.h"

namespace {

// GEORHD leaves the header in the shared GEOCUR, so it is copied out before the next read replaces
// it. Closing frees unit 125 for the next call. A bad status is only recorded, as ASSERT cannot be
// used in a function that returns a value.
GEOHDR header(const std::string& path) {
  int32_t status = -1;
  GEORHD(125, -1, path, status);
  EXPECT_EQ(status, 0) << path;
  GEOHDR h = GEOCUR.HDR;
  WACLOS(125);
  return h;
}

}  // namespace

// One batch run makes seven imports, each followed by an interrogation of its new file. The
// replies are taken in the order the prompts appear, so a prompt added to or dropped from an
// import shifts all the answers behind it.
TEST(TopologyWalk, EachFormatThroughTheImportMenu) {
  testsupport::ScratchDir dir;
  const std::string top = "menu \"Import\" \"Geographic data (segments and census lines)\"\n";
  auto interrogate = [](const std::string& f) {
    return "menu \"File\" \"Interrogate a geographic file\"\nreply \"" + f + "\"\n";
  };
  const std::string script =
      top + "pick \"TIGER/Line\"\npick \"Type 3 area boundaries\"\nreply \"*WLDTGR1W\"\nreply \"W3\"\nreply \"T3\"\n" +
      interrogate("W3") + top + "pick \"TIGER/Line\"\npick \"Landmarks\"\nreply \"*WLDTGR1W\"\nreply \"W7\"\n" +
      "reply \"T7\"\nreply \"410\"\nreply \"410\"\n" + interrogate("W7") + top +
      "pick \"DIME\"\npick \"Zone level 1\"\nreply \"*WLDDIME\"\nreply \"WD\"\n" + interrogate("WD") + top +
      "pick \"GINA\"\nreply \"*WLDGINA\"\nreply \"WG\"\nreply \"\"\n" + interrogate("WG") + top +
      "pick \"AUSLIG segments\"\nreply \"*WLDAUS\"\nreply \"WA\"\n" + interrogate("WA") + top +
      "pick \"DLG-3 optional format\"\nreply \"*WLDDLG3\"\nreply \"WL\"\nreply \"TL\"\n" + interrogate("WL") + top +
      "pick \"Digital Chart of the World\"\npick \"Edges as segments\"\nreply \"*WLDDCW\"\nreply \"*WLDDCW\"\n" +
      "reply \"WC\"\nreply \"TC\"\nreply \"100\"\nreply \"0\"\n" + interrogate("WC");
  std::string transcript;
  ASSERT_EQ(testsupport::runBatch(dir.path, script, transcript), 0) << transcript;
  // The exit code alone is not relied on: a line starting with MESSAGE anywhere in the transcript
  // also fails the test.
  EXPECT_EQ(transcript.find("\nMESSAGE"), std::string::npos) << transcript;
  struct Made {
    const char* file;
    int32_t nseg, npnt, nzone;
  };
  // The same 610 arcs must come through every format listed that carries lines. The 177 appears as
  // points for the landmarks and as zones in the GINA and DLG-3 files. WD is left out because its
  // count depends on the records.
  for (const Made& m : std::vector<Made>{{"W3.GEO", 610, 0, 0}, {"W7.GEO", 0, 177, 0}, {"WG.GEO", 610, 0, 177},
                                         {"WA.GEO", 610, 0, 0}, {"WL.GEO", 610, 0, 177}, {"WC.GEO", 610, 0, 0}}) {
    GEOHDR h = header(dir / m.file);
    EXPECT_EQ(h.NSEG, m.nseg) << m.file;
    EXPECT_EQ(h.NPNT, m.npnt) << m.file;
    EXPECT_EQ(h.NZONE, m.nzone) << m.file;
  }
  // DIME: a segment per record, one record per pair of points.
  std::ifstream dime(TARVO_SOURCE_DIR "/system/topology/WLDDIME.DAT");
  // The expected number is counted from the shipped data, so it follows the file when the data
  // changes.
  int32_t records = 0;
  for (std::string l; std::getline(dime, l);) ++records;
  EXPECT_EQ(header(dir / "WD.GEO").NSEG, records);
  // The order matters here: each title must be followed by its own counts, which ties the printed
  // numbers to the right file.
  EXPECT_TRUE(testsupport::inOrder(transcript, {"  T3\n", "   SEGMENTS      =    610\n", "  T7\n",
                                                "   SITES         =    177\n", "  DIME FORMAT DATA\n"}))
      << transcript;
}

// Runs the shipped example as it stands, so a change to the script's output names or titles must
// be made here too. WORLDT holds the imported arcs and WORLDTZ the countries built from them.
TEST(TopologyWalk, WorldTigerExample) {
  testsupport::ScratchDir dir;
  std::ifstream in(TARVO_SOURCE_DIR "/examples/world-tiger.tbs");
  const std::string script((std::istreambuf_iterator<char>(in)), {});
  std::string transcript;
  ASSERT_EQ(testsupport::runBatch(dir.path, script, transcript), 0) << transcript;
  EXPECT_EQ(transcript.find("\nMESSAGE"), std::string::npos) << transcript;
  EXPECT_EQ(header(dir / "WORLDT.GEO").NSEG, 610);
  GEOHDR z = header(dir / "WORLDTZ.GEO");
  EXPECT_EQ(z.NZONE, 177);
  EXPECT_TRUE(testsupport::inOrder(transcript, {"  WORLD COUNTRIES - TIGER/LINE ARCS\n", "   SEGMENTS      =    610\n",
                                                "  WORLD COUNTRIES BUILT FROM TIGER/LINE ARCS\n",
                                                "   ZONES         =    177\n"}))
      << transcript;
}
