// ENTATL: a new attribute file from ATLAS attribute data: the descriptions
// are the strings of a parameter file after its first, the data file holds
// records of a name and one value per attribute. The option is not used.
#include <string>

#include "exchange/entcom.h"
#include "files/filnam.h"

void ENTATL(int32_t&) {
  exchange::DelimitedImport job;
  job.code = "ENTATL";
  job.title = "ENTER ATLAS ATTRIBUTE DATA";
  job.descriptions = std::string(filnam::inputFull(17), filnam::kFull);
  job.data = std::string(filnam::inputFull(8), filnam::kFull);
  job.output = std::string(filnam::outputFull(3), filnam::kFull);
  job.descriptionsRecord = false;
  exchange::importDelimited(job);
}
