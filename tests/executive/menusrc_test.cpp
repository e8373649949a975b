/*
 * Checks the menu compiler, the readers of the compiled file and the dump that turns such a file
 * back into source. Bad sources must fail with an exact message and leave no file behind. A good
 * source is compiled and read back record by record through unit 98, following the word addresses
 * stored in the nodes. Another goes through compile, dump and compile again and must give the same
 * bytes, and a damaged file must make the dump throw. Unit 98 is shared by the tests, so each has
 * to leave it closed.
 */
#include "executive/menusrc.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>

#include "executive/menufile.h"
#include "files/wafile.h"

namespace fs = std::filesystem;

namespace {

// The process number keeps test programs running at the same time apart; within one run the name
// must do so. Nothing is created here, and the tests remove what they write.
fs::path scratch(const std::string& name) {
  return fs::temp_directory_path() / ("tarvo-menusrc-" + std::to_string(::getpid()) + "-" + name);
}

// Binary mode keeps the bytes as they are for comparison. A file that cannot be opened reads as an
// empty string.
std::string slurp(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

struct BadSource {
  const char* source;
  // The whole message, line number included, as the comparison is for equality.
  const char* error;
};

// GoogleTest prints a parameter through this operator, so a failing case is named by its expected
// message.
std::ostream& operator<<(std::ostream& o, const BadSource& c) { return o << '"' << c.error << '"'; }

class CompileErrors : public ::testing::TestWithParam<BadSource> {};

// All cases use the same output path, so a file left by one would also fail those after it.
TEST_P(CompileErrors, NameTheLine) {
  std::string error;
  fs::path out = scratch("bad.men");
  EXPECT_FALSE(menu::compile(GetParam().source, out.string(), error));
  EXPECT_EQ(error, GetParam().error);
  EXPECT_FALSE(fs::exists(out));
}

INSTANTIATE_TEST_SUITE_P(
    Table, CompileErrors,
    ::testing::Values(
        BadSource{"", "line 0: no nodes"},
        BadSource{"node a 2 1 \"X\"\nend\n", "line 1: the first node is the root and must be number 1"},
        BadSource{"node a 1 1 \"X\"\n", "line 1: node \"a\" has no \"end\""},
        BadSource{"task STEP 1\n", "line 1: \"task\" outside a node"},
        BadSource{"node a 1 1 \"X\"\n  frob 1\nend\n", "line 2: unknown keyword \"frob\""},
        BadSource{"node a 1 1 \"X\"\n  item \"Y\" -> b\nend\n", "line 1: node \"a\" names \"b\", which is no node"},
        BadSource{"node a 1 1 \"X\"\nend\nnode a 2 0 \"Y\"\nend\n", "line 3: node label \"a\" used twice"},
        BadSource{"node a 1 1 \"X\n", "line 1: unclosed text"},
        BadSource{"node a 1 1 \"X\"\n  task LONGCODE 1\nend\n",
                  "line 2: command code \"LONGCODE\" longer than 6 characters"},
        BadSource{"node a 1 1 \"X\"\n  task dspmap 1\nend\n", "line 2: command code \"dspmap\" is not in capitals"},
        BadSource{"node a 1 1 \"X\"\n  task STEP x\nend\n", "line 2: expected an OP CODE, not \"x\""},
        BadSource{"node a 1 1 \"X\"\n  task STEP 1 if 1=1 2=2 3=3 4=4 5=5\nend\n", "line 2: more than 4 conditions"},
        BadSource{"node a 1 1 \"X\"\n  task STEP 1 if 101=1\nend\n", "line 2: state word 101 outside 1 to 100"},
        BadSource{"node a 1 1 \"X\"\n  task STEP 1 if 5\nend\n",
                  "line 2: condition \"5\" is not FLAG=VALUE or FLAG!=VALUE"},
        BadSource{"node a 1 1 \"X\"\n  go a if 1=1 2=2\nend\n", "line 2: more than 1 conditions"},
        BadSource{"node a 1 1 \"X\"\n  option ab \"Y\"\nend\n", "line 2: key letter \"ab\" is not one capital letter or _"},
        BadSource{"node a 1 1 \"X\"\n  item \"Y\" a\nend\n",
                  "line 2: expected \"->\" and the label of the node the item leads to"},
        BadSource{"node a 1 1 \"0123456789012345678901234567890123456789012345678901234567890\"\nend\n",
                  "line 1: a title longer than 60 characters"}));

// The root holds one or more of each kind of list entry, so a change in the size or order of any
// record moves an address checked below.
TEST(MenuSource, LayoutIsTheFilesFormat) {
  fs::path out = scratch("layout.men");
  std::string error;
  ASSERT_TRUE(menu::compile(R"(node root 1 1 "TOP"   # the root
  task NEWMAP 1000
  task RUNGKS 1 if 70!=1 2=3
  item "Go ""on""" -> leaf returnto root if 5=2
  help "Help line"
  option E "Exit" run ENDMAP 0 jump leaf return -1
  go leaf return 2 if 9!=0
  subtask REGDSP 4
end
node leaf 7 0 "LEAF"
end
)", out.string(), error)) << error;
  WAOPEN(98, out.string(), -1);
  menu::Node n;
  // Word addresses count from 1, and the root is the first record.
  menu::readNode(98, 1, n);
  EXPECT_EQ(n.h[menu::NODENO], 1);
  EXPECT_EQ(n.h[menu::NODELV], 1);
  EXPECT_EQ(n.h[menu::WATASK], 32);  // lists follow the node's 31 words
  EXPECT_EQ(n.h[menu::NUMTSK], 2);
  // Two tasks of 11 words each follow the node: 32 + 22 = 54.
  EXPECT_EQ(n.h[menu::WAMENU], 32 + 22);
  EXPECT_EQ(n.title.substr(0, 4), "TOP ");
  // The subtask is kept in the node itself, which is why NUMTSK above is 2 and not 3.
  EXPECT_EQ(n.extask, "REGDSP");
  EXPECT_EQ(n.h[menu::SUBOPT], 4);
  // Steps over the first task to the second, the one with conditions: 32 + 11 = 43.
  int32_t wa = n.h[menu::WATASK] + 11;
  menu::Task t;
  menu::readTask(98, wa, t);
  EXPECT_EQ(t.code, "RUNGKS");
  // The sign of the flag holds the comparison: "70!=1" is stored as -70, while "2=3" keeps a
  // positive 2.
  EXPECT_EQ(t.cond[0].flag, -70);
  EXPECT_EQ(t.cond[1].flag, 2);
  EXPECT_EQ(t.cond[1].value, 3);
  menu::Item it;
  wa = n.h[menu::WAMENU];
  menu::readItem(98, wa, it);
  EXPECT_EQ(it.text.substr(0, 10), "Go \"on\"   ");
  EXPECT_EQ(it.watran, wa + 4 + 8 + 4);  // the help line, the option and the go entry lie between
  // "returnto root" has become the root's word address.
  EXPECT_EQ(it.waretn, 1);
  // The item, the option's jump and the go entry all name the leaf, so all three must hold this
  // one address.
  int32_t leaf = it.watran;
  wa = n.h[menu::WAOPT];
  menu::Option o;
  menu::readOption(98, wa, o);
  EXPECT_EQ(o.key, 'E');
  EXPECT_EQ(o.code, "ENDMAP");
  EXPECT_EQ(o.wajump, leaf);
  EXPECT_EQ(o.iretn, -1);
  menu::GoEntry g;
  wa = n.h[menu::WAGO];
  menu::readGo(98, wa, g);
  EXPECT_EQ(g.wagoto, leaf);
  EXPECT_EQ(g.iretn, 2);
  EXPECT_EQ(g.cond.flag, -9);
  // The leaf is defined after the root that names it, so reading node 7 here proves that forward
  // labels are resolved.
  menu::readNode(98, leaf, n);
  EXPECT_EQ(n.h[menu::NODENO], 7);
  EXPECT_EQ(n.h[menu::NUMITM], 0);
  WACLOS(98);
  fs::remove(out);
}

// Covers forms the layout test leaves out: a heading, an empty help line, the key "_" and an
// option without a run. The compiled files are compared, not the dump with the source, so the dump
// may lay its lines out differently.
TEST(MenuSource, DumpCompilesBackToTheSameFile) {
  fs::path a = scratch("a.men"), b = scratch("b.men");
  std::string error;
  ASSERT_TRUE(menu::compile(R"(node root 1 1 "TOP"
  item "A" -> a if 1=1
  title "Heading"
  help ""
end
node a 2 0 "A"
  task STEP 1 if 3!=4
  option _ "Plain" jump root
  option T "Bar" run STEP 2
  go root return -1 if 2=2
end
)", a.string(), error)) << error;
  std::string text = menu::dump(a.string());
  // The dumped text is printed on failure because the line number in the error refers to it.
  ASSERT_TRUE(menu::compile(text, b.string(), error)) << error << "\n" << text;
  EXPECT_EQ(slurp(a), slurp(b));
  EXPECT_EQ(menu::dump(b.string()), text);
  fs::remove(a);
  fs::remove(b);
}

TEST(MenuSource, DumpRefusesABrokenFile) {
  fs::path a = scratch("broken.men");
  std::string error;
  ASSERT_TRUE(menu::compile("node root 1 1 \"TOP\"\n  item \"A\" -> root\nend\n", a.string(), error));
  // Point the item list far beyond the end of the file.
  WAOPEN(98, a.string(), 1);
  // Header words are indexed from 0 and the root starts at word 1, so h[WAMENU] lies at word 1 +
  // WAMENU.
  int32_t bad = 99999, wa = 1 + menu::WAMENU;
  WAPUTI(98, &bad, 1, wa);
  WACLOS(98);
  EXPECT_THROW(menu::dump(a.string()), std::runtime_error);
  // The throw must not leave the unit open, as other tests open the same one.
  EXPECT_FALSE(wafile::isOpen(98));
  fs::remove(a);
}

}  // namespace
