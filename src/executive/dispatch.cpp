#include "executive/dispatch.h"

#include <array>
#include <exception>
#include <vector>

#include "common/execom.h"
#include "common/outfile.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/textfield.h"
#include "executive/commands.h"
#include "executive/drawn.h"
#include "files/wafile.h"
#include "shell/gks.h"

namespace dispatch {

namespace {

// Task codes compare as their six-character fields.
std::string padded(const std::string& code) { return textutil::padded(code, 6); }

using Groups = std::array<std::vector<const Command*>, 27>;

// The table grouped by first letter, each group in table order.
Groups groupsOf(std::span<const Command> table) {
  Groups g;
  for (const Command& c : table) {
    int letter = static_cast<unsigned char>(c.code[0]) - 64;
    if (letter >= 1 && letter <= 26) g[letter].push_back(&c);
  }
  return g;
}

Groups& byLetter() {
  static Groups groups = groupsOf(commandTable());
  return groups;
}

}  // namespace

void useTable(const Command* table, size_t count) {
  byLetter() = table ? groupsOf(std::span<const Command>(table, count)) : groupsOf(commandTable());
}

CommandRoutine find(const std::string& code) {
  if (code.empty()) return nullptr;
  int letter = static_cast<unsigned char>(code[0]) - 64;
  if (letter < 1 || letter > 26) return nullptr;
  std::string c = padded(code);
  for (const Command* cmd : byLetter()[letter])
    if (padded(cmd->code) == c) return cmd->run;
  return nullptr;
}

}  // namespace dispatch

void DOTASK(const std::string& code, int32_t opcode) {
  EXECOM.TSKOPT = opcode;
  EXECOM.TSKOK = 1;
  CommandRoutine run = dispatch::find(code);
  if (!run) {
    EXECOM.TSKOK = 0;
    logLine(" TASK NOT KNOWN " + dispatch::padded(code));
    return;
  }
  // The whole files the command writes take their names when it succeeds.
  outfile::TaskScope outputs;
  wafile::withLastFault("");  // an earlier command's fault is not this one's
  // A failure of the file layer on a user's file fails the command only.
  try {
    int32_t op = opcode;
    run(op);
  } catch (const WaError& e) {
    logLine(std::string(" ") + e.what());
    SHWMSG(wafile::message(e));
    EXECOM.TSKOK = 0;
  } catch (const std::exception& e) {
    logLine(std::string(" ") + e.what());
    SHWMSG(e.what());
    EXECOM.TSKOK = 0;
  }
  // A text file whose writes failed fails its command and is not kept; the
  // output file's failure is told once.
  std::string why;
  bool fails = false;
  if (seq::takeFailure(why, fails)) {
    logLine(" CANNOT WRITE " + why);
    SHWMSG("CANNOT WRITE " + why);
    if (fails) EXECOM.TSKOK = 0;
  }
  outputs.settle(EXECOM.TSKOK != 0);
  if (EXECOM.TSKOK != 0) {
    drawn::note(code, opcode);
  } else {
    // A command that stops half-way may leave a map region's clipping
    // transformation selected; what is drawn next must not inherit it.
    GSELNT(0);
  }
}

void REGGAT(const std::string& code, int32_t opcode) {
  EXECOM.GATEOK = 1;
  EXECOM.TSKOPT = opcode;
  CommandRoutine run = dispatch::padded(code) == "REGDSP" ? dispatch::find(code) : nullptr;
  if (!run) {
    EXECOM.GATEOK = 0;
    seq::write(EXECOM.LUNTRM, " TASK NOT KNOWN " + dispatch::padded(code));
    return;
  }
  // A task as much as one the dispatcher runs: the commands it replays are
  // nested in it, and so draw what is kept without asking.
  outfile::TaskScope outputs;
  try {
    int32_t op = opcode;
    run(op);
  } catch (const std::exception& e) {
    logLine(std::string(" ") + e.what());
    SHWMSG(e.what());
    EXECOM.GATEOK = 0;
  }
  outputs.settle(EXECOM.GATEOK != 0);
}
