// Building a window's widgets from its controls.
#include "qt/convert.hpp"
#include "qt/form_window.hpp"

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTextDocument>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace vek::qt {

namespace {

QColor colorOf(std::uint32_t rgb) {
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}

// The colours of a control's look put into `palette`; whether it has any.
bool putColours(QPalette& palette, const ui::Look& look, QPalette::ColorRole back,
                QPalette::ColorRole fore) {
    if (look.background) palette.setColor(back, colorOf(*look.background));
    if (look.foreground) palette.setColor(fore, colorOf(*look.foreground));
    return look.background || look.foreground;
}

void applyFont(QWidget* widget, const ui::Look& look) {
    if (!look.fixedFont && !look.bold) return;
    QFont font = widget->font();
    if (look.fixedFont) {
        QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        fixed.setPointSizeF(font.pointSizeF());
        font = fixed;
    }
    font.setBold(look.bold);
    widget->setFont(font);
}

// Colours and font of a control's look.
void applyLook(QWidget* widget, const ui::Look& look, QPalette::ColorRole back,
               QPalette::ColorRole fore, bool fillBackground) {
    QPalette palette = widget->palette();
    if (look.background && fillBackground) widget->setAutoFillBackground(true);
    if (putColours(palette, look, back, fore)) widget->setPalette(palette);
    applyFont(widget, look);
}

// The look of a box. A box the program has disabled (a counter it keeps) still
// reads as a box: its ground stays as it is, and its text keeps its own colour
// where it has one. One palette change: each resolves the box and its parts again.
void applyBoxLook(QWidget* box, const ui::Look& look) {
    QPalette palette = box->palette();
    putColours(palette, look, QPalette::Base, QPalette::Text);
    palette.setColor(QPalette::Disabled, QPalette::Base,
                     palette.color(QPalette::Active, QPalette::Base));
    if (look.foreground)
        palette.setColor(QPalette::Disabled, QPalette::Text, colorOf(*look.foreground));
    box->setPalette(palette);
    applyFont(box, look);
}

// How many characters wide a box is drawn.
int boxChars(const ui::TextBox& box) {
    if (box.look.widthChars > 0) return box.look.widthChars;
    if (box.maxLength() > 0) return std::clamp(box.maxLength() + 1, 3, 32);
    return 14;
}

int charWidth(const QWidget* widget) {
    QFontMetrics metrics(widget->font());
    return std::max(metrics.averageCharWidth(), metrics.horizontalAdvance(QLatin1Char('0')));
}

// A box as wide as the form asks (Qt's own hint is about seventeen characters
// whatever the box holds); in a table column as wide as the column's widest box.
template <class Base> class SizedBox : public Base {
public:
    using Base::Base;
    void setNaturalWidth(int width) {
        width_ = width;
        this->setFixedWidth(width);
    }
    int naturalWidth() const { return width_; }
    QSize sizeHint() const override { return withWidth(Base::sizeHint()); }
    QSize minimumSizeHint() const override { return withWidth(Base::minimumSizeHint()); }

private:
    QSize withWidth(QSize size) const {
        if (width_ > 0) size.setWidth(width_);
        return size;
    }
    int width_ = 0;
};
using LineBox = SizedBox<QLineEdit>;
using ListBox = SizedBox<QComboBox>;

int naturalWidthOf(const QWidget* box) {
    if (auto* edit = dynamic_cast<const LineBox*>(box)) return edit->naturalWidth();
    if (auto* combo = dynamic_cast<const ListBox*>(box)) return combo->naturalWidth();
    return box->sizeHint().width();
}

void setNaturalWidthOf(QWidget* box, int width) {
    if (auto* edit = dynamic_cast<LineBox*>(box)) edit->setNaturalWidth(width);
    if (auto* combo = dynamic_cast<ListBox*>(box)) combo->setNaturalWidth(width);
}

void sizeLineEdit(LineBox* edit, int chars) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    QFontMetrics metrics(edit->font());
    // Two pixels of inner margin on each side, as QLineEdit draws.
    QSize text(charWidth(edit) * chars + 4, metrics.height());
    QSize size = edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, edit);
    edit->setNaturalWidth(size.width());
    // A box in another font (fixed width) keeps the height of the boxes beside it.
    if (edit->font() != edit->parentWidget()->font()) {
        // The text height QLineEdit asks for: at least 14, with a pixel above and below.
        const int line = std::max(QFontMetrics(edit->parentWidget()->font()).height(), 14) + 2;
        QSize plain(text.width(), line);
        edit->setFixedHeight(
            edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, plain, edit).height());
    }
}

// A list box's text field as wide as a box of as many characters, plus its arrow.
void sizeComboBox(ListBox* combo, int chars) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = true;
    option.frame = true;
    QFontMetrics metrics(combo->font());
    QSize text(charWidth(combo) * chars + 4, metrics.height());
    QSize size = combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, combo);
    combo->setNaturalWidth(size.width());
}

// Where several boxes stand in one column, row under row, they make a table.
bool isCellBox(const ui::Control& control) {
    const ui::Placement& p = control.placement;
    if (p.rowSpan > 1 || p.columnSpan > 1) return false;
    if (control.kind() == ui::Kind::ComboBox) return true;
    return control.kind() == ui::Kind::TextBox &&
           !static_cast<const ui::TextBox&>(control).multiLine();
}

void sizeTextEdit(QPlainTextEdit* edit, int chars, int lines) {
    QFontMetrics metrics(edit->font());
    int margins = 2 * (edit->frameWidth() + static_cast<int>(edit->document()->documentMargin()));
    edit->setFixedSize(charWidth(edit) * chars + margins,
                       metrics.lineSpacing() * std::max(lines, 1) + margins);
}

// Elements of a group share the group's name; the element number tells them apart.
QString objectNameOf(const ui::Control& control) {
    QString name = toQt(control.name());
    if (control.element() >= 0) name += QStringLiteral("(%1)").arg(control.element());
    return name;
}

// How a container's children stand on its grid.
struct GridShape {
    int columns = 0;
    int rows = 0;
    // The rows down to the last one showing anything.
    int shownRows = 0;
    // The children of each row, by column once button rows are looked for.
    std::map<int, std::vector<ui::Control*>> byRow;
    // Where a one-line box stands.
    std::set<std::pair<int, int>> boxCells;
};

GridShape shapeOf(const ui::Container& container) {
    GridShape shape;
    for (const auto& child : container.children()) {
        const ui::Placement& p = child->placement;
        shape.columns = std::max(shape.columns, p.column + std::max(p.columnSpan, 1));
        shape.rows = std::max(shape.rows, p.row + std::max(p.rowSpan, 1));
        if (child->visible())
            shape.shownRows = std::max(shape.shownRows, p.row + std::max(p.rowSpan, 1));
        shape.byRow[p.row].push_back(child.get());
        if (isCellBox(*child)) shape.boxCells.emplace(p.row, p.column);
    }
    return shape;
}

// A plain frame down the whole right side of a window (beside every row that
// shows anything) is its command column.
bool isCommandColumn(const ui::Control& control, const GridShape& shape) {
    const ui::Placement& p = control.placement;
    return control.kind() == ui::Kind::Frame && control.look.plain && p.column > 0 &&
           p.column + std::max(p.columnSpan, 1) == shape.columns && p.row == 0 &&
           std::max(p.rowSpan, 1) >= shape.shownRows;
}

// A box with another box straight above or below it stands in a table column.
bool inTable(const ui::Control& control, const GridShape& shape) {
    const ui::Placement& p = control.placement;
    return isCellBox(control) && (shape.boxCells.count({p.row - 1, p.column}) ||
                                  shape.boxCells.count({p.row + 1, p.column}));
}

// Command buttons side by side in one row, with nothing else in it, stay
// together at their natural widths, as a dialog's row of buttons.
std::map<int, QHBoxLayout*> addButtonRows(GridShape& shape, QGridLayout* grid) {
    std::map<int, QHBoxLayout*> buttonRows;
    for (auto& [row, controls] : shape.byRow) {
        if (controls.size() < 2) continue;
        std::sort(controls.begin(), controls.end(), [](const ui::Control* a, const ui::Control* b) {
            return a->placement.column < b->placement.column;
        });
        bool together = true;
        for (std::size_t i = 0; i < controls.size() && together; ++i) {
            const ui::Placement& p = controls[i]->placement;
            together = controls[i]->kind() == ui::Kind::CommandButton && p.rowSpan <= 1 &&
                       p.columnSpan <= 1 &&
                       (i == 0 || p.column == controls[i - 1]->placement.column + 1);
        }
        if (!together) continue;
        auto* line = new QHBoxLayout;
        line->setSpacing(8);
        const int first = controls.front()->placement.column;
        const int span = controls.back()->placement.column - first + 1;
        grid->addLayout(line, row, first, 1, span, Qt::AlignLeft | Qt::AlignVCenter);
        buttonRows[row] = line;
    }
    return buttonRows;
}

// How a control stands in its grid cell; `side` for a window's last column.
Qt::Alignment cellAlignment(ui::Kind kind, bool side) {
    switch (kind) {
    case ui::Kind::TextBox:
    case ui::Kind::ComboBox:
    case ui::Kind::CommandButton:
    case ui::Kind::OptionButton:
        return (side ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    case ui::Kind::Frame:
        return side ? Qt::AlignRight | Qt::AlignTop : Qt::Alignment();
    default:
        return {};
    }
}

// The boxes of each table column, which share one width.
using TableColumns = std::map<int, std::vector<std::pair<const ui::Control*, QWidget*>>>;

// The boxes of a table column are as wide as the widest of them needs, so
// that the column reads as one under its header; a list box there shows as
// many characters as the text boxes over it. Under a header wider than
// they are, boxes that take more characters than they show grow with the
// column, up to their maximum length; other boxes keep their own width.
void sizeTableColumns(const TableColumns& tableColumns, QWidget* host, QGridLayout* grid) {
    for (const auto& [column, boxes] : tableColumns) {
        int chars = 0;
        int longest = 0;
        for (const auto& [control, box] : boxes) {
            if (control->kind() != ui::Kind::TextBox) continue;
            const auto& text = static_cast<const ui::TextBox&>(*control);
            chars = std::max(chars, boxChars(text));
            if (text.maxLength() > 0)
                longest = std::max(longest, std::min(text.maxLength() + 1, 32));
        }
        int width = 0;
        for (const auto& [control, box] : boxes) {
            if (auto* combo = dynamic_cast<ListBox*>(box); combo != nullptr && chars > 0)
                sizeComboBox(combo, chars);
            width = std::max(width, naturalWidthOf(box));
        }
        const int reach = width + std::max(longest - chars, 0) * charWidth(host);
        for (const auto& [control, box] : boxes) {
            setNaturalWidthOf(box, width);
            if (reach == width) continue;
            box->setMaximumWidth(reach);
            grid->setAlignment(box, Qt::AlignVCenter);
        }
    }
}

QLabel* newLabel(const ui::Look& look, QWidget* host) {
    auto* label = new QLabel(host);
    label->setTextFormat(Qt::PlainText);
    applyLook(label, look, QPalette::Window, QPalette::WindowText, true);
    return label;
}

QWidget* newTextBox(const ui::TextBox& box, QWidget* host) {
    const ui::Look& look = box.look;
    if (box.multiLine()) {
        auto* edit = new QPlainTextEdit(host);
        edit->setTabChangesFocus(true);
        edit->setAcceptDrops(false);
        applyBoxLook(edit, look);
        sizeTextEdit(edit, boxChars(box), look.heightLines > 0 ? look.heightLines : 3);
        return edit;
    }
    auto* edit = new LineBox(host);
    edit->setAcceptDrops(false);
    applyBoxLook(edit, look);
    sizeLineEdit(edit, boxChars(box));
    return edit;
}

QWidget* newComboBox(const ui::ComboBox& box, QWidget* host) {
    auto* combo = new ListBox(host);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    combo->lineEdit()->setAcceptDrops(false);
    // Qt would pick the entry matching the typed text on Enter or when the
    // box loses the focus; only the operator picks.
    QObject::disconnect(combo->lineEdit(), &QLineEdit::returnPressed, combo, nullptr);
    QObject::disconnect(combo->lineEdit(), &QLineEdit::editingFinished, combo, nullptr);
    applyBoxLook(combo, box.look);
    combo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    sizeComboBox(combo, boxChars(box));
    return combo;
}

QWidget* newOption(const ui::Look& look, QWidget* host) {
    auto* option = new QRadioButton(host);
    // The ui clears the other options of the group; Qt must not.
    option->setAutoExclusive(false);
    applyLook(option, look, QPalette::Window, QPalette::WindowText, look.background.has_value());
    return option;
}

QWidget* newButton(const ui::Look& look, QWidget* host) {
    auto* button = new QPushButton(host);
    button->setAutoDefault(false);
    applyLook(button, look, QPalette::Button, QPalette::ButtonText, false);
    return button;
}

QWidget* newLine(QWidget* host) {
    auto* line = new QFrame(host);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(1);
    QPalette palette = line->palette();
    palette.setColor(QPalette::WindowText, QColor(0xc8, 0xc8, 0xc8));
    line->setPalette(palette);
    return line;
}

} // namespace

void FormWindow::build() {
    ui::Window& window = *ui_;
    setObjectName(toQt(window.name()));
    setAttribute(Qt::WA_DeleteOnClose, false);
    if (window.look.background) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, colorOf(*window.look.background));
        setPalette(palette);
        setAutoFillBackground(true);
    }

    // The contents scroll when the screen is too small for them; a command
    // column stands beside them, outside the scrolling, always in view.
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    outer->addWidget(scroll_, 1);
    side_ = new QWidget(this);
    side_->setObjectName(QStringLiteral("side"));
    auto* sideGrid = new QGridLayout(side_);
    sideGrid->setContentsMargins(0, 6, 8, 6);
    outer->addWidget(side_);
    // Made in the scroll area's viewport from the start: moved there once built,
    // every widget would have its palette and font resolved afresh.
    content_ = new QWidget(scroll_->viewport());
    content_->setObjectName(QStringLiteral("content"));
    auto* grid = new QGridLayout(content_);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    Binding& self = bindings_[&window];
    self.control = &window;
    self.widget = this;
    buildChildren(window, content_, grid, sideGrid);
    if (sideGrid->count() == 0) side_->hide();
    scroll_->setWidget(content_);
    scroll_->viewport()->setAutoFillBackground(false);
    content_->setAutoFillBackground(false);

    // In the order the controls were made, so that a window is built the same
    // way every time.
    ++mirroring_;
    mirrorAll(self);
    for (ui::Control* control : window.controls())
        if (Binding* binding = bindingOf(*control)) {
            mirrorAll(*binding);
            makeRoomForOtherCaptions(*binding);
        }
    --mirroring_;
    // Qt never chooses the focus: neither a click nor Tab moves it by itself.
    setFocusPolicy(Qt::NoFocus);
    for (QWidget* child : findChildren<QWidget*>())
        child->setFocusPolicy(Qt::NoFocus);
    installEventFilter(this);
}

void FormWindow::buildChildren(ui::Container& container, QWidget* host, QGridLayout* grid,
                               QGridLayout* sideGrid) {
    const bool isWindow = container.kind() == ui::Kind::Window;
    GridShape shape = shapeOf(container);
    const std::map<int, QHBoxLayout*> buttonRows = addButtonRows(shape, grid);
    TableColumns tableColumns;
    for (const auto& child : container.children()) {
        ui::Control& control = *child;
        Binding& binding = bindings_[&control];
        binding.control = &control;
        if (control.kind() == ui::Kind::Label && !control.look.tokenColumns.empty()) {
            makeHeader(static_cast<ui::Label&>(control), host, grid, binding);
            continue;
        }
        if (isWindow && sideGrid != nullptr && isCommandColumn(control, shape)) {
            QWidget* widget = makeWidget(control, sideGrid->parentWidget());
            binding.widget = widget;
            sideGrid->addWidget(widget, 0, 0, Qt::AlignRight | Qt::AlignTop);
            continue;
        }
        QWidget* widget = makeWidget(control, host);
        binding.widget = widget;
        // A control the rules hide keeps its room, so that nothing else moves;
        // one hidden from the start is never shown and takes none.
        QSizePolicy policy = widget->sizePolicy();
        policy.setRetainSizeWhenHidden(control.visible());
        widget->setSizePolicy(policy);

        const ui::Placement& p = control.placement;
        if (auto it = buttonRows.find(p.row); it != buttonRows.end()) {
            it->second->addWidget(widget);
            continue;
        }
        // A window's last column holds side items (a frame at the top right, the
        // commands down the side): they stand at the right edge.
        const bool side = isWindow && p.column > 0 && p.column + p.columnSpan == shape.columns;
        if (!side && inTable(control, shape)) tableColumns[p.column].emplace_back(&control, widget);
        int columnSpan = std::max(p.columnSpan, 1);
        // A line crosses its whole container, the spare width at the right included.
        if (control.kind() == ui::Kind::Line)
            columnSpan = std::max(columnSpan, shape.columns + 1 - p.column);
        grid->addWidget(widget, p.row, p.column, std::max(p.rowSpan, 1), columnSpan,
                        cellAlignment(control.kind(), side));
    }
    sizeTableColumns(tableColumns, host, grid);

    if (isWindow) {
        // Spare width goes to the last column (the side items stay at the edge),
        // spare height below the last row.
        if (shape.columns > 0) grid->setColumnStretch(shape.columns - 1, 1);
    } else {
        // Inside a frame the controls keep their natural sizes, packed to the left.
        grid->setColumnStretch(shape.columns, 1);
    }
    grid->setRowStretch(shape.rows, 1);
}

QWidget* FormWindow::makeWidget(ui::Control& control, QWidget* host) {
    QWidget* widget = nullptr;
    switch (control.kind()) {
    case ui::Kind::Window:
        break;
    case ui::Kind::Frame:
        widget = makeFrame(static_cast<ui::Frame&>(control), host);
        break;
    case ui::Kind::Label:
        widget = newLabel(control.look, host);
        break;
    case ui::Kind::TextBox:
        widget = newTextBox(static_cast<ui::TextBox&>(control), host);
        connectEdits(static_cast<ui::TextBox&>(control), widget);
        break;
    case ui::Kind::ComboBox:
        widget = newComboBox(static_cast<ui::ComboBox&>(control), host);
        connectEdits(static_cast<ui::TextBox&>(control), widget);
        break;
    case ui::Kind::OptionButton:
        widget = newOption(control.look, host);
        break;
    case ui::Kind::CommandButton:
        widget = newButton(control.look, host);
        break;
    case ui::Kind::Line:
        widget = newLine(host);
        break;
    }
    widget->setObjectName(objectNameOf(control));
    watch(widget, control);
    return widget;
}

QWidget* FormWindow::makeFrame(ui::Frame& frame, QWidget* host) {
    const ui::Look& look = frame.look;
    QWidget* box = look.plain ? new QWidget(host) : new QGroupBox(host);
    auto* grid = new QGridLayout(box);
    if (look.plain)
        grid->setContentsMargins(0, 0, 0, 0);
    else
        grid->setContentsMargins(6, 2, 6, 4);
    grid->setHorizontalSpacing(8);
    // Rows of labels over their boxes stand further apart than a label from
    // its box, so that each label reads with the box under it.
    const bool ofRows = std::any_of(frame.children().begin(), frame.children().end(),
                                    [](const auto& child) { return child->look.plain; });
    grid->setVerticalSpacing(ofRows ? 6 : 2);
    applyLook(box, look, QPalette::Window, QPalette::WindowText, true);
    buildChildren(frame, box, grid);
    return box;
}

void FormWindow::makeHeader(ui::Label& label, QWidget* host, QGridLayout* grid, Binding& binding) {
    const std::vector<int>& columns = label.look.tokenColumns;
    const int end = label.placement.column + std::max(label.placement.columnSpan, 1);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const int column = columns[i];
        // A part reaches to the next part's column: a long word over narrow boxes
        // ("longitude" over degrees, minutes, seconds) then spreads over them
        // instead of widening the first one.
        const int next = i + 1 < columns.size() ? columns[i + 1] : end;
        auto* part = new QLabel(host);
        part->setTextFormat(Qt::PlainText);
        part->setObjectName(objectNameOf(label) + QLatin1Char('.') + QString::number(column));
        applyLook(part, label.look, QPalette::Window, QPalette::WindowText, true);
        QSizePolicy policy = part->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        part->setSizePolicy(policy);
        grid->addWidget(part, label.placement.row, column, 1, std::max(next - column, 1),
                        Qt::AlignBottom);
        binding.parts.push_back(part);
        watch(part, label);
    }
    binding.widget = binding.parts.front();
}

void FormWindow::watch(QWidget* widget, ui::Control& control) {
    owners_[widget] = &control;
    widget->installEventFilter(this);
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        owners_[combo->lineEdit()] = &control;
        combo->lineEdit()->installEventFilter(this);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
        owners_[edit->viewport()] = &control;
        edit->viewport()->installEventFilter(this);
    }
}

void FormWindow::connectEdits(ui::TextBox& box, QWidget* widget) {
    ui::TextBox* target = &box;
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
        connect(edit, &QPlainTextEdit::textChanged, this,
                [this, target, edit] { onEdited(*target, edit); });
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        auto* list = static_cast<ui::ComboBox*>(target);
        connect(combo->lineEdit(), &QLineEdit::textEdited, this,
                [this, target, combo] { onEdited(*target, combo); });
        connect(combo, &QComboBox::activated, this,
                [this, list, combo](int index) { onPicked(*list, combo, index); });
    } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        connect(line, &QLineEdit::textEdited, this,
                [this, target, line] { onEdited(*target, line); });
    }
}

} // namespace vek::qt
