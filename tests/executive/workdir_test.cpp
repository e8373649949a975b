// The working directory as the program meets it on a real desk: links and
// directories at the names of its own files, a second instance, the hidden
// files of a run that was killed, and a directory or system directory it
// cannot use.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include "../support/scratch.h"
#include "shell/shell.h"

namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Outcome {
  int status = -1;
  std::string transcript, err;
};

// tarvo-batch in DIR with its script, transcript and standard error kept
// in a directory of their own, so that DIR holds only what the run made.
// PREFIX goes before the command in the shell (variables, a cd).
Outcome batch(const fs::path& dir, const std::string& script, const std::string& prefix = "",
          const std::string& sysdir = TARVO_SYSDIR_BUILD) {
  static testsupport::ScratchDir side{"tarvo-side"};
  std::ofstream(side.path / "s.txt") << script;
  std::string cmd = "cd '" + dir.string() + "' && " + prefix + " TARVO_SYSDIR='" + sysdir +
                    "' QT_QPA_PLATFORM=offscreen '" + TARVO_BINARY_DIR + "/tarvo-batch' --transcript '" +
                    (side.path / "t.txt").string() + "' '" + (side.path / "s.txt").string() + "' 2>'" +
                    (side.path / "err.txt").string() + "'";
  fs::remove(side.path / "t.txt");
  Outcome r;
  r.status = WEXITSTATUS(std::system(cmd.c_str()));
  r.transcript = slurp(side.path / "t.txt");
  r.err = slurp(side.path / "err.txt");
  return r;
}

// ---- links at the program's own names ----

struct Link {
  const char* name;
  bool hard;
};

std::ostream& operator<<(std::ostream& o, const Link& l) { return o << l.name << (l.hard ? " hard" : " symbolic"); }

class OwnFileLinks : public ::testing::TestWithParam<Link> {
 protected:
  testsupport::ScratchDir work{"tarvo-links"}, elsewhere{"tarvo-keep"};
};

// The run replaces the entry by a file of its own; what the link led to,
// wherever it lies, keeps its bytes.
TEST_P(OwnFileLinks, LeaveTheirTargetAlone) {
  const Link& l = GetParam();
  testsupport::ownMenuFile(work.path);
  const fs::path keep = elsewhere.path / "keep";
  std::ofstream(keep) << "keep\n";
  const fs::path at = work.path / l.name;
  if (l.hard)
    fs::create_hard_link(keep, at);
  else
    fs::create_symlink(keep, at);
  // The help of the menu bar is a list: it writes the list file.
  Outcome r = batch(work.path, "enter 101\n");
  ASSERT_EQ(r.status, 0) << r.transcript << r.err;
  EXPECT_NE(r.transcript.find("LIST"), std::string::npos) << r.transcript;
  EXPECT_EQ(slurp(keep), "keep\n");
  EXPECT_EQ(fs::hard_link_count(keep), 1u);
  EXPECT_FALSE(fs::is_symlink(at));
}

INSTANTIATE_TEST_SUITE_P(Names, OwnFileLinks,
                         ::testing::Values(Link{"TARVO.OUT", false}, Link{"TARVO.OUT", true},
                                           Link{"windows.out", false}, Link{"windows.out", true},
                                           Link{"SAVE.TMP", false}, Link{"SAVE.TMP", true},
                                           Link{"LISTDLG.TMP", false}, Link{"LISTDLG.TMP", true}));

struct Blocked {
  const char* name;
  int status;
  const char* message;  // after "MESSAGE 1 "
};

std::ostream& operator<<(std::ostream& o, const Blocked& b) { return o << b.name; }

class OwnFileDirectories : public ::testing::TestWithParam<Blocked> {
 protected:
  testsupport::ScratchDir work{"tarvo-dirs"};
};

// A directory at one of the names is refused with a message and left as
// it is; only the checkpoint is one the run cannot do without.
TEST_P(OwnFileDirectories, AreRefusedWithAMessage) {
  const Blocked& b = GetParam();
  testsupport::ownMenuFile(work.path);
  fs::create_directory(work.path / b.name);
  std::ofstream(work.path / b.name / "inside") << "mine\n";
  Outcome r = batch(work.path, "enter 101\n");
  EXPECT_EQ(r.status, b.status) << r.transcript;
  std::string message = b.message;
  if (message.rfind("CANNOT WORK IN", 0) == 0)
    message = "CANNOT WORK IN " + fs::canonical(work.path).string() + ": " + message.substr(15);
  EXPECT_NE(r.transcript.find("MESSAGE 1 " + message), std::string::npos) << r.transcript;
  EXPECT_EQ(slurp(work.path / b.name / "inside"), "mine\n");
}

INSTANTIATE_TEST_SUITE_P(Names, OwnFileDirectories,
                         ::testing::Values(Blocked{"TARVO.OUT", 0, "CANNOT WRITE TARVO.OUT: Is a directory"},
                                           Blocked{"windows.out", 0, "CANNOT WRITE windows.out: Is a directory"},
                                           Blocked{"LISTDLG.TMP", 0, "CANNOT WRITE LISTDLG.TMP: Is a directory"},
                                           Blocked{"SAVE.TMP", 1, "CANNOT WORK IN SAVE.TMP: Is a directory"}));

// ---- one instance to a working directory ----

// A process started at once, waited for by the test.
struct Child {
  pid_t pid = -1;
  explicit Child(const std::string& cmd) {
    pid = fork();
    if (pid == 0) {
      execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  int wait() {
    int st = 0;
    waitpid(pid, &st, 0);
    return WEXITSTATUS(st);
  }
};

bool lockHeld(const fs::path& dir) {
  int fd = ::open((dir / "TARVO.LCK").c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
  ::close(fd);
  return held;
}

// Two instances started together in one directory: the first to take the
// working directory keeps it; the second names it on standard error, says
// where to go, exits with 2 and changes nothing there.
TEST(OneInstance, TheSecondInDirectoryChangesNothing) {
  testsupport::ScratchDir work{"tarvo-twice"}, side{"tarvo-twice-side"};
  testsupport::ownMenuFile(work.path);
  // The first reads its script from a pipe: it holds the directory until
  // the script comes.
  const fs::path fifo = side.path / "first.txt";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  Child first("cd '" + work.path.string() + "' && TARVO_SYSDIR='" + TARVO_SYSDIR_BUILD +
              "' QT_QPA_PLATFORM=offscreen exec '" + TARVO_BINARY_DIR + "/tarvo-batch' --transcript '" +
              (side.path / "first.out").string() + "' '" + fifo.string() + "' 2>/dev/null");
  for (int i = 0; i < 600 && !lockHeld(work.path); ++i) usleep(10000);
  ASSERT_TRUE(lockHeld(work.path));
  std::ofstream(work.path / "SAVE.TMP") << "the first's\n";
  const auto before = testsupport::snapshot(work.path);

  Outcome second = batch(work.path, "enter 101\n");
  EXPECT_EQ(second.status, 2);
  EXPECT_NE(second.err.find("Another Tarvo is running in " + fs::canonical(work.path).string()), std::string::npos)
      << second.err;
  EXPECT_NE(second.err.find("TARVO_WORK=DIR scripts/run"), std::string::npos) << second.err;
  EXPECT_TRUE(second.transcript.empty());
  EXPECT_EQ(testsupport::snapshot(work.path), before);

  std::ofstream(fifo) << "enter 101\n";
  EXPECT_EQ(first.wait(), 0);
  EXPECT_NE(slurp(side.path / "first.out").find("END 0"), std::string::npos);
}

// The lock belongs to the process: taking it again (the core started
// afresh in the same process) keeps it.
TEST(OneInstance, TheProcessKeepsItsLock) {
  testsupport::ScratchDir work{"tarvo-own"};
  const fs::path was = fs::current_path();
  fs::current_path(work.path);
  std::string message;
  EXPECT_TRUE(shell::claimWorkingDirectory(message));
  EXPECT_TRUE(lockHeld(work.path));
  EXPECT_TRUE(shell::claimWorkingDirectory(message));
  EXPECT_TRUE(lockHeld(work.path));
  EXPECT_TRUE(message.empty());
  fs::current_path(was);
}

// A process that has ended, for a PID no process holds.
pid_t endedProcess() {
  pid_t pid = fork();
  if (pid == 0) _exit(0);
  waitpid(pid, nullptr, 0);
  return pid;
}

// Under the lock, the hidden temporary files of ended processes go; those
// of running ones and every other name stay.
TEST(OneInstance, RemovesOnlyTheTemporariesOfEndedProcesses) {
  testsupport::ScratchDir work{"tarvo-stale"};
  testsupport::ownMenuFile(work.path);
  const std::string dead = std::to_string(endedProcess()), alive = std::to_string(getpid());
  const std::vector<std::string> gone = {".NC.GEO~" + dead + "-3", ".LISTS.ATT~" + dead + "-12"};
  const std::vector<std::string> kept = {".NC.GEO~" + alive + "-3", ".NC.GEO~" + dead + "-3.BAK", "NC.GEO~" + dead + "-3",
                                         ".NC.GEO~" + dead + "-", ".NC.GEO~x" + dead + "-3", ".~" + dead + "-3",
                                         ".NC.GEO-" + dead + "~3"};
  for (const auto& n : gone) std::ofstream(work.path / n) << "stale\n";
  for (const auto& n : kept) std::ofstream(work.path / n) << "mine\n";
  Outcome r = batch(work.path, "enter 101\n");
  ASSERT_EQ(r.status, 0) << r.transcript;
  for (const auto& n : gone) EXPECT_FALSE(fs::exists(work.path / n)) << n;
  for (const auto& n : kept) EXPECT_EQ(slurp(work.path / n), "mine\n") << n;
}

// ---- directories the run cannot use ----

struct Unusable {
  const char* what;
  std::string (*setUp)(const fs::path& work, const fs::path& sys);  // the shell prefix
  const char* sysdir;  // "" the built one, "empty" or "missing" below SYS
  const char* says;    // with <DIR> and <SYS> put in
};

std::ostream& operator<<(std::ostream& o, const Unusable& u) { return o << u.what; }

class UnusableDirectory : public ::testing::TestWithParam<Unusable> {};

// Each names the directory and the system's reason, on standard error and
// in the message, and the run ends with status 1 as before.
TEST_P(UnusableDirectory, IsNamedWithTheReason) {
  const Unusable& u = GetParam();
  if (std::string(u.what) == "read-only working directory" && geteuid() == 0)
    GTEST_SKIP() << "the superuser writes into a read-only directory";
  testsupport::ScratchDir work{"tarvo-unusable"}, sys{"tarvo-sys"};
  std::string sysdir = TARVO_SYSDIR_BUILD;
  if (std::string(u.sysdir) == "empty") sysdir = sys.path.string();
  if (std::string(u.sysdir) == "missing") sysdir = (sys.path / "none").string();
  if (std::string(u.sysdir).empty()) testsupport::ownMenuFile(work.path);
  const std::string dir = fs::canonical(work.path).string();  // before a set-up removes it
  std::string says = u.says;
  for (auto [key, value] : {std::pair<std::string, std::string>{"<DIR>", dir}, {"<SYS>", sysdir}})
    if (auto at = says.find(key); at != std::string::npos) says.replace(at, key.size(), value);
  Outcome r = batch(work.path, "enter 101\n", u.setUp(work.path, sys.path), sysdir);
  EXPECT_EQ(r.status, 1) << r.transcript << r.err;
  EXPECT_NE(r.err.find(says), std::string::npos) << r.err;
  // A message shows 70 characters: a long directory gives way to the reason.
  const std::string shown = says.size() <= 70 ? says : "..." + says.substr(says.size() - 67);
  EXPECT_NE(r.transcript.find("MESSAGE 1 " + shown), std::string::npos) << r.transcript;
  std::error_code ec;
  fs::permissions(work.path, fs::perms::owner_all, fs::perm_options::add, ec);
}

std::string nothing(const fs::path&, const fs::path&) { return ""; }
std::string readOnly(const fs::path& work, const fs::path&) {
  fs::permissions(work, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  return "";
}
std::string removed(const fs::path& work, const fs::path&) { return "rmdir '" + work.string() + "' &&"; }

INSTANTIATE_TEST_SUITE_P(
    Table, UnusableDirectory,
    ::testing::Values(
        Unusable{"system directory without system files", nothing, "empty",
                 "NO TARVO.MEN IN <SYS>: No such file or directory"},
        Unusable{"missing system directory", nothing, "missing", "SYSTEM DIRECTORY <SYS>: No such file or directory"},
        Unusable{"read-only working directory", readOnly, "", "CANNOT WORK IN <DIR>: SAVE.TMP: Permission denied"},
        Unusable{"missing working directory", removed, "empty",
                 "CANNOT WORK IN <DIR>: SAVE.TMP: No such file or directory"}));

}  // namespace
