/*
 * The T12 form's caption table: a single window-title row, the same in each language.
 */
#include "common/captions.hpp"

namespace vek::common {

const std::vector<CaptionRow>& captionTableT12() {
    static const std::vector<CaptionRow> table = {
        {1, "", -1, Sets::Title, "T12", "T12", "T12"},
    };
    return table;
}

} // namespace vek::common
