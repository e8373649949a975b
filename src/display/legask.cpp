/*
 * Puts the questions of the legend definitions through the ASK prompts; the number and annotation
 * questions look at ESCFLG right after each prompt, so an escaped reply is neither checked nor
 * stored.
 */
#include "display/legask.h"

#include "attributes/attributes.h"
#include "common/execom.h"
#include "common/prompts.h"

namespace display {

int32_t askYesNo(const std::string& prompt) {
  // Starts at neither answer, so a prompt that leaves it unset counts as no.
  int32_t answer = -1;
  ASKYN(prompt, answer);
  return answer == 1 ? 1 : 0;
}

bool askClassNumber(const std::string& prompt, int32_t n, const std::string& outOfRange, int32_t& k) {
  k = 1;
  for (;;) {
    ASKINT(prompt, true, k);
    if (EXECOM.ESCFLG != 0) return false;
    if (k >= 1 && k <= n) return true;
    SHWMSG(outOfRange);
  }
}

bool askAnnotation(const std::string& prompt, char (&lines)[2][6]) {
  for (int32_t line = 0; line < 2; ++line) {
    std::string reply(6, ' ');
    ASKTXT(prompt, reply);
    if (EXECOM.ESCFLG != 0) return false;
    attributes::setField(lines[line], 6, reply);
  }
  return true;
}

}  // namespace display
