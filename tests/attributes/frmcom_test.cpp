// FRMCOM's dialogue by scripted replies, and the file it writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "../executive/fake_dialogs.h"
#include "attrfix.h"
#include "common/execom.h"
#include "files/attfile.h"
#include "files/wafile.h"

// Drives FRMCOM over a small input file and checks the attribute file that results, or its
// absence. The fixture writes the input and names both files before a test starts; run queues the
// replies and calls the command, and readBack then loads header, names and records into the
// fixture. Success or failure is passed through EXECOM.TSKOK, and the file contents come back
// through the shared ATTCOM, so a readBack has to follow the run it checks.
void FRMCOM(int32_t&);

namespace {

// Three attributes over five items, M being a missing value. The fifth item lacks its first value,
// so a sum using #1 is missing there, and its 4000 lies above the 60 to 75 range.
const std::vector<attrfix::Column> kColumns = {
    attrfix::parse("10 20 0 -5 M"),
    attrfix::parse("4 0 8 2 3"),
    attrfix::parse("100 250 60 75 4000"),
};

struct FrmCom : testing::Test, InScratch {
  FakeDialogs ui;
  void SetUp() override {
    attrfix::writeFile("FIX.ATT", kColumns);
    attrfix::nameInput(3, "FIX.ATT");
    attrfix::nameOutput(3, "OUT.ATT");
  }
  void run(std::initializer_list<const char*> replies) {
    for (const char* r : replies) ui.replies.push_back(r);
    // Set before the call, so that a 0 found afterwards was put there by this command.
    EXECOM.TSKOK = 1;
    int32_t op = 0;
    FRMCOM(op);
  }
  // The output's header, names and records.
  ATTHDR header;
  std::vector<std::string> names, descs;
  std::vector<std::vector<float>> records;
  // Appends to names, descs and records, so it suits one call per test. ATTRRC leaves the
  // descriptor of the attribute just read in ATTCOM, which is why it is copied inside the loop
  // before the next read.
  void readBack(const std::string& name = "OUT.ATT") {
    int32_t unit = EXECOM.LUNDAT[4], status = -1;
    ATTRHD(unit, name, status);
    ASSERT_EQ(status, 0);
    header = ATTCOM.HDR;
    int32_t wa = header.ATWNAM;
    for (int i = 0; i < header.NITEMS; ++i) {
      char n[16];
      WAGETC(unit, n, 16, wa);
      names.emplace_back(n, 16);
    }
    for (int k = 1; k <= header.NATTR; ++k) {
      std::vector<float> v(header.NITEMS);
      ATTRRC(unit, k, v.data());
      descs.emplace_back(ATTCOM.ATDESC, 30);
      records.push_back(v);
    }
    WACLOS(unit);
  }
};

TEST_F(FrmCom, FormsEachExpressionInTurnAndCountsThemAtTheEnd) {
  // SUM is below the five-character minimum and the empty string is no unit, so both prompts come
  // twice. E ends the list of expressions, and only then is the title COMPOSITE asked for.
  run({"#1+#2", "SUM", "SUM OF ONE AND TWO", "", "PERSONS", "H", "L", "#9", "#3 >60 <75", "RANGE", "U", "E",
       "COMPOSITE"});
  ASSERT_EQ(EXECOM.TSKOK, 1);
  readBack();
  EXPECT_EQ(header.NATTR, 2);
  EXPECT_EQ(header.NITEMS, 5);
  EXPECT_EQ(header.ATWNAM, 33);
  // A name takes four words of four characters, so five names starting at word 33 end at 52 and
  // the first record starts at 53. A record is 16 words, 11 ahead of the five values: the second
  // starts at 69 and its values at 80.
  EXPECT_EQ(header.ATWREC, 33 + 4 * 5);
  EXPECT_EQ(header.ATSIZE, 16);
  EXPECT_EQ(std::string(ATTCOM.ATTTTL, 9), "COMPOSITE");
  EXPECT_EQ(names[4].substr(0, 2), "I5");
  EXPECT_EQ(descs[0].substr(0, 18), "SUM OF ONE AND TWO");
  EXPECT_EQ(descs[1].substr(0, 6), "RANGE ");
  const float m = EXECOM.RMISS;
  // Item 4 gives -5 + 2 = -3. In the next record 100, 250 and 4000 fall outside the range, while
  // 60 and 75 count as inside.
  EXPECT_EQ(records[0], (std::vector<float>{14, 20, 8, -3, m}));
  EXPECT_EQ(records[1], (std::vector<float>{m, m, 60, 75, m}));
  // The independent reader sees the same words: header, names, records.
  std::string cmd = std::string("python3 ") + TARVO_SOURCE_DIR + "/tools/wacheck/wacheck.py OUT.ATT " +
                    "i:26=2,0,16,53,33,2,5 'c:33=I1' 'c:49=I5' 'c:53=SUM OF ONE AND TWO' f:64=14,20,8,-3 " +
                    "'c:69=RANGE' f:80=1.7e38,1.7e38,60,75,1.7e38 >/dev/null";
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  // The short descriptor and the empty units were asked again; help and
  // list went to the list dialog; the bad number was refused.
  EXPECT_EQ(std::count(ui.asked.begin(), ui.asked.end(), "DESCRIPTOR FOR NEW ATTRIBUTE [5-30chars]:"), 3);
  EXPECT_EQ(ui.lists, 2);
  EXPECT_NE(std::find(ui.messages.begin(), ui.messages.end(), "INVALID ARITHMETIC EXPRESSION"), ui.messages.end());
}

TEST_F(FrmCom, AnEscapeAtOnceWritesTheNamesAndNoAttribute) {
  run({"E", "EMPTY"});
  ASSERT_EQ(EXECOM.TSKOK, 1);
  readBack();
  EXPECT_EQ(header.NATTR, 0);
  EXPECT_EQ(names.size(), 5u);
}

TEST_F(FrmCom, ExpFunctionIsAnExpressionNotAnEscape) {
  // The first E after the descriptor is taken as the units; the second one ends the dialogue. The
  // first item has #1 = 10, so its value is exp(1).
  run({"EXP(#1/10)", "EXPONENTIAL", "E", "E", "X"});
  ASSERT_EQ(EXECOM.TSKOK, 1);
  readBack();
  ASSERT_EQ(header.NATTR, 1);
  EXPECT_NEAR(records[0][0], 2.7182817f, 1e-6);
}

// 74 characters cut to 70 would compute #1+1: the reply is refused whole
// and the next one is formed.
TEST_F(FrmCom, AnExpressionLongerThanItsFieldIsAskedAgain) {
  // 2 + 33 * 2 + 6 = 74 characters.
  std::string longSum = "#1";
  for (int i = 0; i < 33; ++i) longSum += "+0";
  longSum += "+12345";
  run({longSum.c_str(), "#1*2", "TWICE THE FIRST", "E", "E", "X"});
  ASSERT_EQ(EXECOM.TSKOK, 1);
  EXPECT_NE(std::find(ui.messages.begin(), ui.messages.end(), "REPLY TOO LONG - AT MOST 70 CHARACTERS"),
            ui.messages.end());
  readBack();
  ASSERT_EQ(header.NATTR, 1);
  EXPECT_EQ(records[0][0], 20);
}

TEST_F(FrmCom, AnOutputThatIsItsInputIsRefusedBeforeAnythingOpens) {
  auto before = std::filesystem::file_size("FIX.ATT");
  // Another spelling of the same file, so comparing the two names as text would not catch it.
  attrfix::nameOutput(3, "./FIX.ATT");
  run({});
  EXPECT_EQ(EXECOM.TSKOK, 0);
  EXPECT_EQ(ui.messages, std::vector<std::string>{"OUTPUT FILE IS THE INPUT FILE - NOTHING FORMED"});
  EXPECT_EQ(std::filesystem::file_size("FIX.ATT"), before);
}

TEST_F(FrmCom, AMissingInputFailsAndWritesNothing) {
  attrfix::nameInput(3, "NONE.ATT");
  run({});
  EXPECT_EQ(EXECOM.TSKOK, 0);
  EXPECT_FALSE(std::filesystem::exists("OUT.ATT"));
}

}  // namespace
