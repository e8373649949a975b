// LOCHDG: the heading of a report page.
#include "common/fortran.h"
#include "common/seqfile.h"
#include "sites/locate.h"

namespace loc {

void LOCHDG(const LocCom& L, int32_t solution, int32_t page) {
  std::string name = padded(L.sol[solution - 1].SOLNAM, 40);
  for (const auto& l : fortran::write("(/,/,/,/,130('*'),/,' Z I V O Z  REPORT',14X,A40,50X,'PAGE',I3,/,' ',130('*'),/,/)",
                                      {std::string_view(name), page}))
    logLine(l);
}

}  // namespace loc
