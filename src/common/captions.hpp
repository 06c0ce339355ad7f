// The caption tables: for each notice form the window title, the captions and
// the tooltips that follow the language chosen in the start-up window.
#pragma once

#include "common/language.hpp"
#include "common/notice_type.hpp"
#include "ui/window.hpp"

#include <string>
#include <vector>

namespace vek::common {

enum class Sets { Title, Caption, Tooltip };

struct CaptionRow {
    int no;             // position in the table, from 1
    std::string target; // a control of the form; "" for the window itself
    int element;        // the target's element number; -1 for none
    Sets sets;
    std::string english;
    std::string french;
    std::string spanish;

    const std::string& text(Language language) const;
};

const std::vector<CaptionRow>& captionTable(NoticeType type);
const std::vector<CaptionRow>& captionTableT11();
const std::vector<CaptionRow>& captionTableT12();
const std::vector<CaptionRow>& captionTableT13();
const std::vector<CaptionRow>& captionTableT14();

// Puts a table's texts in the given language on a form's window. A row whose
// target the window doesn't have is a design fault and throws.
void applyCaptions(ui::Window& form, const std::vector<CaptionRow>& table, Language language);

} // namespace vek::common
