#include "common/captions.hpp"

namespace vek::common {

const std::vector<CaptionRow>& captionTableT14() {
    static const std::vector<CaptionRow> table = {
        {1, "", -1, Sets::Title, "T14", "T14", "T14"},
    };
    return table;
}

} // namespace vek::common
