// LOCWRN: the warnings of the MAT point search, to the log or a message box.
#include <string>

#include "common/prompts.h"
#include "common/seqfile.h"
#include "sites/loccom.h"

void LOCWRN(int32_t CODE, bool toLog) {
  std::string text;
  if (CODE == 1) text = "WARNING - sites with zero demand allocated to them";
  else if (CODE == 2) text = "Max number MAT iterations exceeded";
  else return;
  if (toLog) {
    text.resize(80, ' ');
    logLine("");
    logLine(text);
    logLine("");
  } else {
    SHWMSG(text);
  }
}
