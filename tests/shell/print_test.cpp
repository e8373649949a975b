// Printing through a nested entry into the core, and regenerations the
// window asks for while an entry runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../support/scratch.h"
#include "common/execom.h"
#include "harness.h"
#include "shell/gks.h"
#include "shell/gks_device.h"
#include "shell/print.h"
#include "shell/shell.h"
#include "shell/wrappers.h"

using namespace testing_shell;
using Entries = std::vector<std::pair<int32_t, int32_t>>;

namespace {

bool contains(const std::string& hay, const std::string& needle) { return hay.find(needle) != std::string::npos; }

// Scripts name their output relatively ("page.pdf"), so each test runs inside its own scratch
// directory and finds the file at dir / "page.pdf".
struct Printing : ::testing::Test {
  void SetUp() override {
    old = std::filesystem::current_path();
    std::filesystem::current_path(dir.path);
  }
  // The old directory comes back before the member dir is destroyed, so the process is not left
  // standing in a scratch directory.
  void TearDown() override { std::filesystem::current_path(old); }
  testsupport::ScratchDir dir{"tarvo-print"};
  std::filesystem::path old;
};

// A core whose item 1 prints; the page is drawn when it is entered with 105.
int32_t lastResult = 99;
// Read by printingCore during the 105 entry. It outlives a single test, so a test that depends on
// the page being drawn sets it first.
bool drawFails = false;
// The pick enters with 1, and PRINTOPT(2) enters this same function again with 105 before it
// returns. The 105 branch must return early: falling through would show the menu node in the
// middle of drawing the page.
void printingCore(int32_t first, int32_t) {
  std::string items = fields({"Print"});
  if (first == 1) lastResult = PRINTOPT(2);
  if (first == 105) {
    WFILLRECT(0.0f, 1.0f, 0.0f, 1.0f);
    // Clearing GATEOK is how the drawing entry reports failure; PRINTOPT then gives kPrintFailed
    // although the job had started.
    if (drawFails) EXECOM.GATEOK = 0;
    return;
  }
  SHOWMENUNODE(items.data(), 1, "MAIN", 1);
}

TEST_F(Printing, PrintDrawsThePageThroughANestedEntryIntoAPdf) {
  drawFails = false;
  auto r = play("pick 1\nprint \"page.pdf\"\n", printingCore);
  EXPECT_EQ(r.status, 0) << r.transcript;
  EXPECT_EQ(lastResult, kPrinted);
  // The start-up entry is (12, -1), the pick gives (1, 0), and PRINTOPT adds (105, 0) while the
  // pick is still running.
  EXPECT_EQ(core().entries, (Entries{{12, -1}, {1, 0}, {105, 0}}));
  EXPECT_TRUE(contains(r.transcript, "PRINTSETUP\nASK \"Print\" -> \"page.pdf\"\nPRINT \"page.pdf\"\n")) << r.transcript;
  std::ifstream pdf(dir / "page.pdf", std::ios::binary);
  std::string head(5, '\0');
  pdf.read(head.data(), 5);
  EXPECT_EQ(head, "%PDF-");
  // The screen keeps its own picture: the page was drawn elsewhere.
  EXPECT_FALSE(shell::gks::printing());
}

TEST_F(Printing, CancelledDialogSaysCannotPrintAndDrawsNothing) {
  auto r = play("pick 1\ncancel\n", printingCore);
  EXPECT_EQ(r.status, 0) << r.transcript;
  EXPECT_EQ(lastResult, kPrintCancelled);
  // Without a (105, 0) entry the page was not drawn, so drawFails has no bearing here.
  EXPECT_EQ(core().entries, (Entries{{12, -1}, {1, 0}}));
  EXPECT_TRUE(contains(r.transcript, "ASK \"Print\" -> cancel\nMESSAGE 2 Cannot Print\n")) << r.transcript;
}

TEST_F(Printing, AJobThatCannotStartOrBeDrawnFails) {
  drawFails = false;
  // The directory nodir does not exist, so the job fails on opening its file and the core is not
  // entered with 105.
  auto r = play("pick 1\nprint \"nodir/page.pdf\"\n", printingCore);
  EXPECT_EQ(lastResult, kPrintFailed);
  EXPECT_TRUE(contains(r.transcript, "MESSAGE 2 Unable to start print job")) << r.transcript;
  EXPECT_EQ(core().entries, (Entries{{12, -1}, {1, 0}}));
  drawFails = true;
  r = play("pick 1\nprint \"page.pdf\"\n", printingCore);
  drawFails = false;
  EXPECT_EQ(lastResult, kPrintFailed);
  EXPECT_TRUE(contains(r.transcript, "PRINT \"page.pdf\" -> abandoned")) << r.transcript;
  // An abandoned job must not leave a partly written file behind.
  EXPECT_FALSE(std::filesystem::exists(dir / "page.pdf"));
}

TEST_F(Printing, SetUpAloneOpensNoJob) {
  auto body = [](int32_t first, int32_t) {
    // Option 1 goes through the printer set-up only. It still returns kPrinted, so that result
    // alone does not prove that a page came out.
    if (first == 1) lastResult = PRINTOPT(1);
    std::string items = fields({"Set up"});
    SHOWMENUNODE(items.data(), 1, "MAIN", 1);
  };
  auto r = play("pick 1\n", body);
  EXPECT_EQ(r.status, 0) << r.transcript;
  EXPECT_EQ(lastResult, kPrinted);
  EXPECT_TRUE(contains(r.transcript, "PRINTSETUP\n"));
  EXPECT_FALSE(contains(r.transcript, "ASK \"Print\""));
}

TEST(Regeneration, WindowEventsDuringAnEntryRegenerateOnceAfterIt) {
  static size_t during = 99;
  auto body = [](int32_t first, int32_t) {
    if (first == 1) {
      // A dialog's event loop delivers a maximise, a restore and a repaint
      // after help while the command still runs.
      shell::sizeEvent(shell::SizeKind::Maximised);
      shell::sizeEvent(shell::SizeKind::Restored);
      // Read while the command is still running: the two size events must have been put off, so
      // the count is 0 here. After the entry they merge into the single regeneration with value 4.
      during = core().regenerations.size();
    }
    std::string items = fields({"Work"});
    SHOWMENUNODE(items.data(), 1, "MAIN", 1);
  };
  auto r = play("pick 1\n", body);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(during, 0u);
  EXPECT_EQ(core().regenerations, (std::vector<int32_t>{4}));
  EXPECT_FALSE(shell::regenerationWaiting());
}

}  // namespace
