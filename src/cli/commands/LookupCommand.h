// quillbox lookup: the table lookup on a table, served by the reference
// table host; quillbox make-table: the sample customer table as a Paradox
// file, for tests, benchmarks and the tour.
#pragma once

#include "cli/commands/Commands.h"

namespace cli {

int run_lookup(const GlobalOptions& options, const std::vector<std::string>& arguments);
int run_make_table(const GlobalOptions& options, const std::vector<std::string>& arguments);

} // namespace cli
