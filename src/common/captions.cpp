/*
 * Picks a caption row's text by language and a caption table by notice type. It then applies a
 * table to a form row by row, writing each text as the window title, a control's tooltip or its
 * caption.
 */
#include "common/captions.hpp"

#include <stdexcept>

namespace vek::common {

const std::string& CaptionRow::text(Language language) const {
    switch (language) {
    case Language::French:
        return french;
    case Language::Spanish:
        return spanish;
    case Language::English:
        return english;
    }
    // Reached only for a value outside the three enumerators; it falls back to English.
    return english;
}

const std::vector<CaptionRow>& captionTable(NoticeType type) {
    switch (type) {
    case NoticeType::T11:
        return captionTableT11();
    case NoticeType::T12:
        return captionTableT12();
    case NoticeType::T13:
        return captionTableT13();
    case NoticeType::T14:
        return captionTableT14();
    }
    // Reached only for a value outside the four enumerators; it falls back to the T11 table.
    return captionTableT11();
}

void applyCaptions(ui::Window& form, const std::vector<CaptionRow>& table, Language language) {
    for (const CaptionRow& row : table) {
        const std::string& text = row.text(language);
        // Rows run in table order, so a throw leaves the earlier rows already applied.
        ui::Control* target = row.target.empty() ? &form : form.find(row.target);
        if (target == nullptr)
            throw std::logic_error("caption row for unknown control " + row.target);
        switch (row.sets) {
        case Sets::Title:
            form.setTitle(text);
            break;
        case Sets::Tooltip:
            target->setTooltip(text);
            break;
        case Sets::Caption:
            // Throws before anything is set on that control.
            if (!target->hasCaption())
                throw std::logic_error("caption row for " + row.target + ", which has none");
            target->setCaption(text);
            break;
        }
    }
}

} // namespace vek::common
