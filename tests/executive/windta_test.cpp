// WINDTA's OP CODEs as the command sees them (the printing itself is the
// platform's, tested with the shell).
#include <gtest/gtest.h>

#include "common/execom.h"
#include "common/exstat.h"
#include "fake_dialogs.h"

void WINDTA(int32_t& op);

namespace {

TEST(Windta, OtherPlatformCodesDoNothingAndOutOfRangeIsRefused) {
  FakeDialogs dialogs;
  for (int32_t op = 3; op <= 9; ++op) {
    int32_t o = op;
    WINDTA(o);
    EXPECT_EQ(EXECOM.TSKOK, 1) << op;
  }
  EXPECT_TRUE(dialogs.messages.empty());
  for (int32_t op : {0, 10, -2}) {
    int32_t o = op;
    WINDTA(o);
    EXPECT_EQ(EXECOM.TSKOK, 0) << op;
    EXPECT_EQ(dialogs.messages.back(), "PARAM WINDTA");
  }
}

TEST(Windta, PrintingWithoutAMapPrintsNothingAndSaysSo) {
  FakeDialogs dialogs;
  state(st::MTYPE) = 0;
  int32_t op = 2;
  WINDTA(op);
  EXPECT_EQ(EXECOM.TSKOK, 0);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0], "NO MAP TO PRINT");
}

}  // namespace
