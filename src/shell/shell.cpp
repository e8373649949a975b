/*
 * Drives the main window's traffic with the core. Window events arrive through calls such as
 * menuCommand, sizeEvent and closeRequest, and reach the core through COREENTRY, which counts its
 * depth in g_depth and holds the drawing context for the length of the entry. Inside an entry the
 * core fills the shared menu record and asks for popups, pull-downs or the end of the run.
 * Regenerations and the end asked for meanwhile are only noted in flags, and the outermost
 * COREENTRY acts on them once the core is out. The backend must be set before anything else here
 * is used, since backend() dereferences the pointer unchecked.
 */
#include "shell/shell.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <streambuf>

#include "common/hostio.h"
#include "executive/exentr.h"
#include "shell/gks.h"
#include "shell/gks_device.h"
#include "shell/wrappers.h"

namespace shell {

namespace {

Backend* g_backend = nullptr;
CoreEntryFn g_core = nullptr;
RegenerateFn g_regen = nullptr;
// A count, not a flag, so that a nested entry returning does not make the core look idle while the
// outer one still runs.
int g_depth = 0;
bool g_busy = false;
bool g_endRequested = false;
int g_endCode = 0;
// The log's stream over a file of its own (common/hostio.h).
class LogBuf : public std::streambuf {
 public:
  // 0 or the system's status.
  int open(const std::string& path) {
    // Reopening gives up the earlier descriptor first; close() resets fd_ to -1, so calling it
    // twice does no harm.
    close();
    fd_ = hostio::createFresh(path);
    return fd_ < 0 ? -fd_ : 0;
  }
  void close() {
    if (fd_ >= 0) hostio::closeChecked(fd_);
    fd_ = -1;
  }
  ~LogBuf() override { close(); }

 protected:
  // The buffer sets up no put area, so single characters come here one by one and go straight to
  // the file.
  int_type overflow(int_type c) override {
    if (c == traits_type::eof()) return traits_type::not_eof(c);
    char ch = traits_type::to_char_type(c);
    return xsputn(&ch, 1) == 1 ? c : traits_type::eof();
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    // With no file open, or after a failed write, 0 is returned; the stream then turns bad and
    // drops further output until openLog clears it.
    if (fd_ < 0 || hostio::writeAll(fd_, s, static_cast<size_t>(n)) != 0) return 0;
    return n;
  }

 private:
  int fd_ = -1;
};
// Declared ahead of g_log, which keeps a pointer to it: construction follows this order and
// destruction reverses it.
LogBuf g_logBuf;
std::ostream g_log(&g_logBuf);
Locat g_locat;
// 73 entries: 360 / 5 steps plus the closing one, so index i stands for 5 x i degrees.
std::array<float, 73> g_cos{}, g_sin{};

std::string trimRight(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
  return s;
}

// A 60-character field of the core, ended at a NUL and at its last blank.
std::string field(const char* p) {
  // Always reads 60 characters, NUL or not, so the source must hold the full field.
  std::string s(p, 60);
  auto nul = s.find('\0');
  if (nul != std::string::npos) s.resize(nul);
  return trimRight(s);
}

}  // namespace

Backend& backend() { return *g_backend; }
void setBackend(Backend* b) { g_backend = b; }

Menust& menust() {
  static Menust m;
  return m;
}

void setCoreEntry(CoreEntryFn fn) { g_core = fn; }
void setRegenerate(RegenerateFn fn) { g_regen = fn; }
void regenerate(int32_t mode) { (g_regen ? g_regen : &EXREGN)(mode); }

namespace {
// One flag for any number of requests: several during one entry end in a single regeneration.
bool g_regenWanted = false;

// A regeneration the window asks for while an entry runs waits for its end.
void regenerateNowOrLater() {
  if (coreRunning()) {
    g_regenWanted = true;
    return;
  }
  BUSYCURSOR();
  REPAINTHOOK();
  IDLECURSOR();
}
}  // namespace

bool regenerationWaiting() { return g_regenWanted; }

bool coreRunning() { return g_depth > 0; }

std::ostream& log() { return g_log; }
int openLog(const std::string& path) {
  // Error bits left by writes made before a file was open would otherwise silence the new log.
  g_log.clear();
  return g_logBuf.open(path);
}

Locat& locat() { return g_locat; }
const std::array<float, 73>& cosTable() { return g_cos; }
const std::array<float, 73>& sinTable() { return g_sin; }

std::string systemDir() {
  const char* d = std::getenv("TARVO_SYSDIR");
  // An empty variable counts as unset, and the current directory then serves.
  return d && *d ? std::string(d) : std::string(".");
}

bool locateSystemDirectory(std::string& message) {
  const char* set = std::getenv("TARVO_SYSDIR");
  if (set && *set) return true;
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // If the link to the running program cannot be read, "sysdir" is looked for under the current
  // directory instead.
  fs::path beside = ec ? fs::path("sysdir") : exe.parent_path() / "sysdir";
  if (fs::is_regular_file(beside / "TARVO.MEN", ec)) {
    ::setenv("TARVO_SYSDIR", beside.c_str(), 1);
    return true;
  }
  message = "no system directory: TARVO_SYSDIR is not set and " + beside.string() +
            " holds no TARVO.MEN.\nName the directory that holds the shipped files in TARVO_SYSDIR, "
            "for example TARVO_SYSDIR=build/sysdir.";
  return false;
}

namespace {

// A hidden temporary of a whole-file output: ".NAME~PID-N" exactly.
bool temporaryOf(const std::string& name, pid_t& pid) {
  // ".OUT~123-4" has its tilde at 4 and its dash at 8, giving process 123 and number 4. Searching
  // from the right lets NAME itself hold either mark; the distance tests demand at least one
  // character of NAME and one digit of PID.
  size_t tilde = name.rfind('~'), dash = name.rfind('-');
  if (name.size() < 2 || name[0] != '.' || tilde == std::string::npos || tilde < 2 || dash == std::string::npos ||
      dash < tilde + 2 || dash + 1 >= name.size())
    return false;
  auto digits = [](const std::string& t) {
    // Nine digits at most keep the number within a 32-bit pid_t and keep std::stol from throwing.
    return !t.empty() && t.size() <= 9 && t.find_first_not_of("0123456789") == std::string::npos;
  };
  std::string p = name.substr(tilde + 1, dash - tilde - 1);
  if (!digits(p) || !digits(name.substr(dash + 1))) return false;
  pid = static_cast<pid_t>(std::stol(p));
  // Process 0 is refused because kill(0, 0) asks about the caller's own process group, not about
  // one process.
  return pid > 0;
}

void removeStaleTemporaries() {
  namespace fs = std::filesystem;
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(".", ec)) {
    pid_t pid = 0;
    if (!temporaryOf(e.path().filename().string(), pid)) continue;
    // Signal 0 only probes. ESRCH alone proves the process gone; EPERM, for one, means it exists
    // under another user, so its file stays.
    if (::kill(pid, 0) == 0 || errno != ESRCH) continue;  // its process runs
    if (e.is_symlink(ec) || e.is_regular_file(ec)) ::unlink(e.path().c_str());
  }
}

}  // namespace

bool claimWorkingDirectory(std::string& message) {
  // The descriptor is kept open on purpose: closing it would drop the lock.
  static int held = -1;
  if (held >= 0) return true;
  // Made when absent, never truncated: a second instance changes nothing.
  int fd = ::open(kLockFile, O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return true;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved at once, since close() may change errno.
    int err = errno;
    ::close(fd);
    // Only a lock held elsewhere stops the start. After any other failure the program goes on
    // without a lock and without the clean-up.
    if (err != EWOULDBLOCK) return true;
    std::error_code ec;
    std::string here = std::filesystem::current_path(ec).string();
    message = "Another Tarvo is running in " + here +
              ".\nStart this one in another working directory: TARVO_WORK=DIR scripts/run";
    return false;
  }
  held = fd;
  removeStaleTemporaries();
  return true;
}

std::string systemFile(const std::string& name) {
  std::string d = systemDir();
  if (!d.empty() && d.back() != '/') d += '/';
  return d + name;
}

void RESETSHELL() {
  g_busy = false;
  SINCOSTAB();
  g_locat = Locat{};
  Menust& m = menust();
  m = Menust{};
  m.title = "MENU TITLE";
  m.items[0] = "MENU NOT DEFINED";
  // The "MENU NOT DEFINED" text is stored but held stays 0, so SHOWPOPUP shows nothing until a
  // menu node is set.
  m.top = 1;
  g_endRequested = false;
  g_endCode = 0;
  g_regenWanted = false;
}

void startUp(int device) {
  // Opened before the reset so that the status is at hand; RESETSHELL leaves the log alone.
  const int logStatus = openLog("windows.out");
  RESETSHELL();
  // A working directory that cannot be written is the core's to report.
  if (logStatus != 0 && logStatus != ENOENT && logStatus != EACCES && logStatus != EROFS)
    SHOWMESSAGE("CANNOT WRITE " + hostio::detail("windows.out", logStatus), 1);
  INITGRAPHICS();
  BLACKOUT();
  COREENTRY(device, -1);
}

void paintMain() {
  Menust& m = menust();
  if (m.repaintPending) {
    // Cleared before the regeneration, so a paint raised by it does not start another one.
    m.repaintPending = 0;
    regenerateNowOrLater();
  }
  SHOWPOPUP();
}

void menuCommand(int command) {
  // The core is never entered again while an entry runs.
  if (coreRunning()) return;
  Menust& m = menust();
  if (command >= 500 && command < 500 + kPulldownItems) {
    // Values beyond runningItems may be left from removed pull-downs and must not reach the core.
    if (command - 500 >= m.runningItems) return;
    // The core counts items from 1: command 503 enters with 4 and values[3].
    COREENTRY(command - 499, m.values[command - 500]);
    backend().invalidate();
    m.menuBuilt = 0;
  } else if (command >= 300 && command < 300 + kPopupSlots) {
    // Without the "Previous Menu......" line, command 300 gives item 1. With it, 300 gives 0,
    // which is below the offset and becomes 200, while 301 gives item 1.
    int n = command - 299 - m.prevOffset;
    if (m.prevOffset > n) n = 200;
    COREENTRY(n, 0);
    backend().invalidate();
    m.menuBuilt = 0;
  } else if (command == 203) {
    RELEASEPAL();
    std::string path = systemFile("WTARVO.HLP");
    std::ifstream in(path);
    std::string text;
    if (in) {
      text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } else {
      text = "The help file " + path + " could not be found.";
    }
    backend().helpText("Tarvo Help", text);
    // The next paintMain turns this into a full regeneration, as the help text may have covered
    // the map.
    m.repaintPending = 1;
    backend().invalidate();
  } else if (command == 207) {
    backend().about();
    DLGSELPAL();
  } else if (command == 399) {
    COREENTRY(200, 0);
    backend().invalidate();
  }
}

void sizeEvent(SizeKind kind) {
  Menust& m = menust();
  switch (kind) {
    case SizeKind::Maximised:
      regenerateNowOrLater();
      break;
    case SizeKind::Minimised:
      backend().setTitle("Tarvo");
      RELEASEPAL();
      break;
    case SizeKind::Restored:
      REALIZEPAL();
      // A resize caused by the core's own menu-bar changes must not start a
      // regeneration inside the core.
      if (m.menuBuilt) return;
      regenerateNowOrLater();
      break;
  }
}

void closeRequest() {
  // The close box ends the program the way the quit node does; while a
  // command runs it is ignored, so the core is never cut off mid-command.
  if (coreRunning()) return;
  COREENTRY(103, 0);
  backend().invalidate();
}

void clientClick() {
  if (!coreRunning()) SHOWPOPUP();
}

// Remembers whether the context was held, so that the destructor takes back only what was released
// here.
DialogBracket::DialogBracket(bool realise) : held_(gks::dcHeld()), realise_(realise) {
  if (held_) RELDRAWDC();
}

DialogBracket::~DialogBracket() {
  if (held_) GETDRAWDC();
  if (realise_) REALIZEPAL();
}

}  // namespace shell

using shell::backend;
using shell::menust;

int32_t DEVICECODE(const std::string& cmdline) {
  // Only the exact text matches: "7" gives 7, while "07", " 7", "16" and an empty line give 12.
  for (int i = 1; i <= 15; ++i)
    if (cmdline == std::to_string(i)) return i;
  return 12;
}

void COREENTRY(int32_t first, int32_t value) {
  // Drops the popup of the previous node; unless the core sets a new one during this entry,
  // SHOWPOPUP has nothing to show.
  menust().held = 0;
  {
    // Held for exactly the length of the entry, however it is left.
    struct Entry {
      Entry() {
        ++shell::g_depth;
        GETDRAWDC();
      }
      ~Entry() {
        RELDRAWDC();
        --shell::g_depth;
      }
    } entry;
    (shell::g_core ? shell::g_core : &EXENTR)(first, value);
  }
  // A nested entry leaves the pending requests to the outermost one. A wanted regeneration runs
  // first, but is skipped when the program is about to end.
  if (shell::g_depth == 0) {
    if (shell::g_regenWanted && !shell::g_endRequested) {
      shell::g_regenWanted = false;
      shell::regenerateNowOrLater();
    }
    if (shell::g_endRequested) {
      shell::g_endRequested = false;  // delivered once
      backend().quit(shell::g_endCode);
      return;
    }
    backend().coreReturned();
  }
}

void ENDRUN(int32_t code) {
  // A later call within the same entry replaces the code, so the last one counts.
  shell::g_endRequested = true;
  shell::g_endCode = code;
  if (!shell::coreRunning()) backend().quit(code);
}

void SHOWMENUNODE(const char* items, int32_t count, const std::string& title, int32_t topflag) {
  auto& m = menust();
  m.title = shell::trimRight(title.substr(0, 60));
  // One slot fewer than the popup has, leaving room for "Previous Menu......": 39 items after it
  // take commands 301 to 339.
  count = std::clamp<int32_t>(count, 0, shell::kPopupSlots - 1);
  for (int i = 0; i < count; ++i) m.items[i] = shell::field(items + 60 * i);
  m.held = count;
  m.top = topflag != 0 ? 1 : 0;
  IDLECURSOR();
  UPDATEMAIN();
}

void ADDPULLDOWN(const char* items, int32_t count, const std::string& title, const int32_t* values) {
  auto& m = menust();
  m.title = shell::trimRight(title.substr(0, 60));
  if (count <= 0) return;
  count = std::min<int32_t>(count, shell::kPopupSlots);
  // The texts pass through the array the popup also uses, so a popup must be filled after the
  // pull-downs, not before.
  for (int i = 0; i < count; ++i) m.items[i] = shell::field(items + 60 * i);
  m.heldPulldownItems = count;
  ADDMENUBAR(values);
}

void ADDMENUBAR(const int32_t* values) {
  auto& m = menust();
  // Past the limits of the menu record a pull-down is not added.
  if (m.pulldowns >= shell::kPulldowns || m.runningItems + m.heldPulldownItems > shell::kPulldownItems) return;
  std::vector<shell::MenuEntry> entries;
  for (int i = 0; i < m.heldPulldownItems; ++i) {
    // Numbering runs on across pull-downs: after a first one of 4 items the second starts at
    // command 504. menuCommand undoes this with command - 500.
    int k = m.runningItems++;
    m.values[k] = values ? values[i] : 0;
    entries.emplace_back(500 + k, m.items[i]);
  }
  backend().addPulldown(m.title, entries);
  ++m.pulldowns;
  m.heldPulldownItems = 0;
  m.top = 1;
  // Tells sizeEvent that a resize may come from this change; menuCommand clears it after the
  // entry.
  m.menuBuilt = 1;
}

void DROPPULLDOWNS() { REMOVEMENUS(); }

void REMOVEMENUS() {
  auto& m = menust();
  backend().clearPulldowns();
  // Restarts the numbering at command 500.
  m.runningItems = 0;
  m.pulldowns = 0;
}

void SHOWPOPUP() {
  auto& m = menust();
  if (m.held <= 0) return;
  // Kept in the record because menuCommand needs it to decode the choice made from this popup.
  m.prevOffset = m.top == 1 ? 0 : 1;
  std::vector<shell::MenuEntry> entries;
  if (m.prevOffset) entries.emplace_back(300, shell::kPrevious);
  for (int i = 0; i < m.held && 300 + m.prevOffset + i < 300 + shell::kPopupSlots; ++i)
    entries.emplace_back(300 + m.prevOffset + i, m.items[i]);
  backend().showPopup(m.title, entries);
}

void BUSYCURSOR() {
  // Calls are not counted: after two calls here a single IDLECURSOR ends the busy state.
  if (shell::g_busy) return;
  shell::g_busy = true;
  backend().setBusy(true);
}

void IDLECURSOR() {
  if (!shell::g_busy) return;
  shell::g_busy = false;
  backend().setBusy(false);
}

void RELEASEPAL() { RESTOREPAL(); }
void REALIZEPAL() { SELECTPAL(); }
void UPDATEMAIN() { shell::paintMain(); }

void SINCOSTAB() {
  const double pi = 4.0 * std::atan(1.0);
  int i = 0;
  // Steps of 5.0 are exact in a double, so the loop ends with 360 at index 72; the test on i
  // guards the array.
  for (double a = 0.0; a < 360.01 && i < 73; a += 5.0, ++i) {
    shell::g_cos[i] = static_cast<float>(std::cos(a * pi / 180.0));
    shell::g_sin[i] = static_cast<float>(std::sin(a * pi / 180.0));
  }
}
