/*
 * Turns a give-up reason into fixed lower-case text. The switch has no default, so a compiler can
 * warn when a new reason lacks a case; values outside the enum give "unknown".
 */
#include "search_params.h"

namespace bulex {

std::string GiveUpName(GiveUpReason reason) {
    switch (reason) {
        case GiveUpReason::WorkSpent:
            return "work spent";
        case GiveUpReason::DiagramFull:
            return "diagram full";
        case GiveUpReason::RoomSpent:
            return "room spent";
        case GiveUpReason::CountTooLong:
            return "count too long";
        case GiveUpReason::FrontierTooWide:
            return "frontier too wide";
        case GiveUpReason::PartsSpent:
            return "parts spent";
    }
    return "unknown";
}

}  // namespace bulex
