// The Map menu's display nodes walked by tarvo-batch over the shipped world.
#include <gtest/gtest.h>

#include <string>

#include "../support/scratch.h"

namespace {

// Googletest builds a new fixture for each test, so each walk has its own scratch directory and
// transcript.
class MapWalk : public ::testing::Test {
 protected:
  int run(const std::string& script) { return testsupport::runBatch(scratch.path, script, transcript); }
  bool has(const std::string& s) const { return transcript.find(s) != std::string::npos; }
  testsupport::ScratchDir scratch{"tarvo-map-walk"};
  std::string transcript;
};

// Both walks begin with this prefix. It is a plain character pointer, so it has to be made a
// std::string before more script text can be added to it.
const char* kStart =
    "menu \"Map\" \"New map\"\npick \"Boundaries only\"\n"
    "menu \"Map\" \"Geographic file\"\nreply \"*WORLD\"\n";

}  // namespace

TEST_F(MapWalk, ItemsLayoutWindowAndDigitising) {
  // The typed window runs from -20 to 55 across and from -40 to 40 upwards. The order of steps
  // counts: zones are listed by that window before the window is fitted around them, and the
  // snapshot is taken before the second drawing. A blank reply ends the typed names.
  std::string script = std::string(kStart) +
                       // Africa and around, by typed window; the zones inside it.
                       "menu \"Map\" \"Window\"\npick \"Typed, over the present window\"\n"
                       "reply \"-20\"\nreply \"55\"\nreply \"-40\"\nreply \"40\"\n"
                       "menu \"Map\" \"Items\"\npick \"Zones inside the window\"\n"
                       "menu \"Map\" \"Window\"\npick \"Around the listed zones\"\n"
                       "menu \"Map\" \"Layout\"\npick \"One region of zones\"\n"
                       "menu \"Map\" \"Layout\"\npick \"Base zones underneath\"\nreply \"2\"\nreply \"BASE\"\nyes\n"
                       "menu \"Map\" \"Layout\"\npick \"Marker overlay\"\nreply \"1\"\nreply \"SITES\"\n"
                       "menu \"Map\" \"Layout\"\npick \"Names overlay\"\nreply \"1\"\nreply \"NAMES\"\n"
                       "menu \"Map\" \"Draw map\"\nsnapshot \"africa.png\"\n"
                       "menu \"Map\" \"Window\"\npick \"Move and zoom\"\nreply \"I\"\nreply \"50\"\nreply \"X\"\n"
                       "menu \"Map\" \"Digitise\"\npick \"Circle\"\ndrag 320 240 360 260\n"
                       "menu \"Map\" \"Items\"\npick \"Zone at the digitised point\"\n"
                       "menu \"Map\" \"Items\"\npick \"Names typed\"\nreply \"ZA\"\nreply \"LS\"\nreply \" \"\n"
                       "menu \"Map\" \"Window\"\npick \"Whole file\"\n"
                       "menu \"Map\" \"Layout\"\npick \"Another region of zones\"\n"
                       "menu \"Map\" \"Draw map\"\n";
  EXPECT_EQ(run(script), 0) << transcript;
  // A step that fails leaves a MESSAGE line while the batch can still return 0, as the next test
  // shows, so the return value alone would miss it.
  EXPECT_FALSE(has("MESSAGE")) << transcript;
  // The map title is wanted on both sides of the circle, which proves a second drawing after the
  // digitising; a single drawing would not match.
  EXPECT_TRUE(testsupport::inOrder(transcript, {"ASK \"LEGEND TEXT:\" -> \"BASE\"", "TITLE DISPLAY MAP",
                                                "LOCATOR circle", "TITLE DISPLAY MAP", "END 0"}))
      << transcript;
  EXPECT_TRUE(std::filesystem::exists(scratch.path / "africa.png"));
}

TEST_F(MapWalk, DrawingWithoutItemsFailsAndTheMenuStays) {
  // A layout of zones whose file is not the window's: all items, then a
  // window around none.
  std::string script = std::string(kStart) +
                       "menu \"Map\" \"Items\"\npick \"Names typed\"\nreply \"NOWHERE\"\nreply \" \"\n"
                       "menu \"Map\" \"Window\"\npick \"Around the listed zones\"\n";
  // No zone bears the typed name, so the list stays empty and the window has nothing to fit
  // around. The batch nevertheless runs to its end and returns 0; the failure shows in the
  // transcript.
  EXPECT_EQ(run(script), 0) << transcript;
  EXPECT_TRUE(has("MESSAGE 1 NO ZONES FOUND FOR WINDOW")) << transcript;
}
