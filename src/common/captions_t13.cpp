#include "common/captions.hpp"

namespace vek::common {

const std::vector<CaptionRow>& captionTableT13() {
    static const std::vector<CaptionRow> table = {
        {1, "", -1, Sets::Title, "T13", "T13", "T13"},
    };
    return table;
}

} // namespace vek::common
