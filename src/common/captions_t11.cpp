/*
 * The T11 form's caption table: a single window-title row, the same in each language.
 */
#include "common/captions.hpp"

namespace vek::common {

const std::vector<CaptionRow>& captionTableT11() {
    static const std::vector<CaptionRow> table = {
        {1, "", -1, Sets::Title, "T11", "T11", "T11"},
    };
    return table;
}

} // namespace vek::common
