// Attribute files from comma-delimited text: ENTCOM takes the descriptions
// from the data file's first record, ENTATL from a parameter file.
#pragma once

#include <cstdint>
#include <string>

namespace exchange {

struct DelimitedImport {
  std::string code;          // banner
  std::string title;         // the command's own title
  std::string descriptions;  // file of the description strings (program name)
  std::string data;          // the data text
  std::string output;        // the new attribute file
  // ENTCOM: the descriptions are record 1 of the data file, headed by one
  // ignored string; ENTATL: every string of the parameter file after its first.
  bool descriptionsRecord = true;
  // Option 2: one more ignored string in record 1, one ignored value per record.
  bool skipColumn = false;
};

// Result in EXECOM.TSKOK.
void importDelimited(const DelimitedImport& job);

// Values held in memory at once while attribute columns are gathered; the
// records of more attributes than fit are made in further passes.
inline int64_t delimitedBudget = int64_t{1} << 24;

}  // namespace exchange
