#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "page_writer.h"

namespace bulex {

// A truth table as a page shows it, <div class="scroll"><table class="grid truth" id="`id`">:
// the header "№", the argument names and the outputs' names; per set its number, its digits
// (argument 1 first) and each output's value. names[0] names argument 1; columns[o] holds
// output o's value of every set, set 0 first ("0", "1" or "-" each). Every name is escaped.
void WriteTruthTableHtml(PageWriter& page, std::string_view id,
                         const std::vector<std::string>& names,
                         const std::vector<std::string>& outputNames,
                         const std::vector<std::string>& columns);

}  // namespace bulex
