#include "netlist_builder.h"

#include "system_netlist.h"

namespace bulex {

Netlist BuildNetlist(const TwoLevelForm& form, Basis basis, const NetlistOptions& options) {
    return BuildSystemNetlist({form}, {std::string(kFormOutputName)}, basis, options);
}

}  // namespace bulex
