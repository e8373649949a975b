// NAMFIL: "ACCEPT FILE NAME". Asks for the name of the input (option k) or
// output (50 + k) file of type k, checks it and sets the slot pair.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include "common/dialogs.h"
#include "common/execom.h"
#include "common/fortran.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "files/filnam.h"
#include "files/pathres.h"
#include "files/textutil.h"

namespace {

const char* const kHelp[8] = {"File names are 1 to 9 alphanumeric characters",
                              "with no blanks. These names must be unique for",
                              "each TYPE of file e.g. LONDON",
                              "Files are automatically assigned to default disk",
                              "drives unless the user gives them as a",
                              " prefix  e.g. A:PARIS",
                              "Typing E for the file name allows an escape back to the menu",
                              "and typing H generates this Help message"};

void showHelp() {
  LSTOPN(9, 60);
  for (const char* l : kHelp) LSTLIN(l);
  LSTSHW();
}

// Names are kept in fixed-length, blank-padded fields without a terminating null, so the length
// has to be given.
std::string field(const char* p, size_t n) { return std::string(p, n); }

// With the error_code form a failed lookup does not throw but counts as no file. Directories and
// devices do not count as existing here.
bool exists(const char* full) {
  files::ResolvedPath r = files::resolvePath(field(full, filnam::kFull));
  std::error_code ec;
  return r.ok() && std::filesystem::is_regular_file(r.path, ec);
}

// True when the last component of FULL has a name before its extension:
// "\", "A:" and "MAPS\" make ".GEO" alone.
bool baseNamed(const char* full) {
  // Only the part after the last separator is examined: A:PARIS.GEO leaves PARIS.GEO with its dot
  // at 5, which passes, while MAPS\.GEO leaves .GEO with its dot at 0, which does not.
  std::string f = textutil::trimmed(field(full, filnam::kFull));
  size_t from = f.find_last_of("\\/:");
  std::string last = from == std::string::npos ? f : f.substr(from + 1);
  size_t dot = last.rfind('.');
  return (dot == std::string::npos ? last.size() : dot) > 0;
}

// An output may replace only a file: not a directory, a device or a pipe.
bool replaceable(const char* full) {
  files::ResolvedPath r = files::resolvePath(field(full, filnam::kFull));
  std::error_code ec;
  auto st = std::filesystem::status(r.path, ec);
  return !r.ok() || !std::filesystem::exists(st) || std::filesystem::is_regular_file(st);
}

// Again means that help was shown and the same question should be put once more; Fail ends the
// whole request.
enum class Reply { Name, Again, Fail };

// One question and the handling of its reply; REPLY (80) holds the name on Name.
Reply ask(bool input, int32_t k, char* base, int32_t& blanks, char* reply) {
  std::string q = input ? "INPUT" : "OUTPUT";
  if (k >= 3 && k <= 6) {
    char cls[20];
    int32_t len;
    FNMCLS(cls, len, k == 3 || k == 5 ? 1 : 2);
    q += std::string(cls, static_cast<size_t>(len));
  }
  q += filnam::kindWord(k) + " FILE NAME";
  std::string dflt = prompts::trimmed(field(base, filnam::kBase), 59);
  if (EXECOM.DBGLEV > 2) {
    logLine(fortran::line("(' DEFAULT NAME',I5,5X,A)", {static_cast<int32_t>(dflt.size()), field(base, filnam::kBase)}));
  }
  std::string pattern = filnam::extension(k);
  pattern.insert(0, 1, '*');
  std::string text = dflt;
  int32_t status = 0;
  if (input)
    ui::dialogs().askInFile(prompts::trimmed(q, 59), text, pattern, status);
  else
    ui::dialogs().askOutFile(prompts::trimmed(q, 59), text, pattern, status);
  // The reply counts only up to the first null character; without one, find gives npos and the
  // text stays whole.
  text = text.substr(0, text.find('\0'));
  // A dialog that could not be shown answers "Error": that is no name.
  if (status != 0) return Reply::Fail;
  std::string r = text;
  r.resize(80, ' ');
  UPCASE(r.data(), 80);
  if (EXECOM.DBGLEV > 2) {
    logLine(" WFINP: NEWFIL,DIREXT,IERR,KDOT " + r.substr(0, 40));
    std::string p20 = pattern;
    p20.resize(20, ' ');
    p20.insert(0, 1, ' ');
    logLine(p20 + fortran::line("(2I6)", {status, static_cast<int32_t>(filnam::lastDot(r.data(), 37) + 1)}));
  }
  // Only a single letter followed by a blank is a command, so EAST and H1 are still names. The
  // flags are set anew for every reply, so none is left over from the previous question.
  EXECOM.ESCFLG = r[0] == 'E' && r[1] == ' ';
  EXECOM.HLPFLG = r[0] == 'H' && r[1] == ' ';
  EXECOM.LSTFLG = 0;
  // An empty reply takes the name already in the base field. Without one, the first empty reply
  // brings the help and the second gives up; the caller keeps the count across calls.
  if (r[0] == ' ') {
    if (!dflt.empty()) {
      r = field(base, filnam::kBase);
      r.resize(80, ' ');
    } else {
      SHWMSG("FILE NAME REQUIRED");
      if (++blanks >= 2) return Reply::Fail;
      showHelp();
      return Reply::Again;
    }
  } else if (EXECOM.HLPFLG) {
    showHelp();
    return Reply::Again;
  } else if (EXECOM.ESCFLG) {
    return Reply::Fail;
  }
  // A longer name would be cut into another file's name.
  if (LENTRM(r.data(), 80) > filnam::kBase) {
    SHWMSG("FILE NAME TOO LONG - AT MOST 40 CHARACTERS");
    return Reply::Fail;
  }
  std::memcpy(base, r.data(), filnam::kBase);
  std::memcpy(reply, r.data(), 80);
  return Reply::Name;
}

// Options up to 50 are inputs and higher ones outputs, so 3 and 53 both concern type 3. Base holds
// the name as the user gave it, full the name that FULNAM builds from it. The loop repeats only
// when an input file was not found.
bool accept(int32_t option) {
  bool input = option <= 50;
  int32_t k = input ? option : option - 50;
  if (k < 1 || k > filnam::kTypes) {
    SHWMSG(" PARAM NAMFIL");
    return false;
  }
  char* base = input ? filnam::inputBase(k) : filnam::outputBase(k);
  char* full = input ? filnam::inputFull(k) : filnam::outputFull(k);
  char saved[filnam::kBase];
  std::memcpy(saved, base, filnam::kBase);
  bool temporary = k >= 19 && k <= 23;
  // ask overwrites the base field as soon as it has a name, so each refusal after that must put
  // the saved one back.
  auto fail = [&] {
    std::memcpy(base, saved, filnam::kBase);
    return false;
  };
  char reply[80];
  bool asked = !temporary;
  // Types 19 to 23 get a fixed name without a question, e.g. TARVO3 for type 21.
  if (temporary) {
    std::memset(base, ' ', filnam::kBase);
    std::string t = "TARVO" + std::to_string(k - 18);
    std::memcpy(base, t.data(), t.size());
    std::memset(reply, ' ', 80);
    std::memcpy(reply, base, filnam::kBase);
  }
  for (;;) {
    if (asked) {
      int32_t blanks = 0;
      Reply got;
      while ((got = ask(input, k, base, blanks, reply)) == Reply::Again) {
      }
      if (got == Reply::Fail) return fail();
    }
    // From the second round on the user is asked even for types 19 to 23; otherwise a missing
    // input of that kind would be looked up under the same name forever.
    asked = true;
    if (!input && reply[0] == '*') {
      SHWMSG("SYSTEM FILES CAN ONLY BE INPUT FILES");
      return fail();
    }
    if (std::memcmp(reply, "NOT-SET", 7) == 0) {
      SHWMSG("FILE NAME NOT SPECIFIED");
      return fail();
    }
    int32_t dot = filnam::lastDot(reply, filnam::kBase);
    // An extension typed by the user must be that of the type, except for inputs of types 8 and
    // 17. The min keeps the comparison within the field when the dot stands among its last
    // characters.
    if (dot >= 0 && (!input || (k != 8 && k != 17)) &&
        std::string(reply + dot, std::min(4, filnam::kBase - dot)) != filnam::extension(k)) {
      SHWMSG("INCORRECT EXTENSION GIVEN IN FILE NAME");
      return fail();
    }
    FULNAM(reply, full, k, dot < 0);
    if (EXECOM.DBGLEV > 1) {
      logLine(" SYSTEM FILE NAME=" + field(full, filnam::kFull));
      logLine(" USER NAME=" + field(base, filnam::kBase));
    }
    // The earlier test sees only a leading * in the reply; this one judges the full name that was
    // built from it.
    if (!input && files::isSystemFile(field(full, filnam::kFull))) {
      SHWMSG("SYSTEM FILES CAN ONLY BE INPUT FILES");
      return fail();
    }
    if (!input && !baseNamed(full)) {
      SHWMSG("NO BASE NAME IN FILE NAME");
      return fail();
    }
    if (!input && !replaceable(full)) {
      SHWMSG("NOT A FILE (A DIRECTORY OR DEVICE): " + textutil::trimmed(field(full, filnam::kFull)));
      return fail();
    }
    bool there = exists(full);
    if (!input) {
      // Outputs of types 19 to 23 are replaced without asking.
      if (!there || temporary) return true;
      int32_t yes;
      return ASKYN("FILE EXISTS - DO YOU WANT TO REPLACE IT [Y/N]: ", yes) == 1 ? true : fail();
    }
    if (there) return true;
    // A name the resolver refuses (a drive not mapped) says why.
    files::ResolvedPath where = files::resolvePath(field(full, filnam::kFull));
    SHWMSG(where.ok() ? " FILE " + field(base, filnam::kBase) + "NOT FOUND" : where.reason);
    // Clears the name that was not found so that it is not offered as the default next time. The
    // saved name is untouched and still comes back if the user then gives up.
    std::memset(base, ' ', filnam::kBase);
  }
}

}  // namespace

// The outcome is reported only through TSKOK: 1 when a name was accepted, 0 when it was refused or
// the user left.
void NAMFIL(int32_t& option) {
  TSKBAN("NAMFIL");
  SHWTTL(0, "ACCEPT FILE NAME");
  EXECOM.TSKOK = accept(option) ? 1 : 0;
}
