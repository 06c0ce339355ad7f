#include "qt/message_box.hpp"

#include "qt/convert.hpp"

#include <QAbstractButton>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QSpacerItem>

#include <algorithm>

namespace vek::qt {

namespace {

QMessageBox::Icon iconOf(ui::Icon icon) {
    switch (icon) {
    case ui::Icon::None:
        return QMessageBox::NoIcon;
    case ui::Icon::Exclamation:
        return QMessageBox::Warning;
    case ui::Icon::Question:
        return QMessageBox::Question;
    case ui::Icon::Information:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// Windows offers no escape from a Yes/No question: Escape must not answer it.
class EscapeBlocker : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            return true;
        return QObject::eventFilter(watched, event);
    }
};

// How many lines a text takes when wrapped at a width.
int linesAt(const QFontMetrics& metrics, const QString& text, int width) {
    const QRect bound =
        metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap | Qt::AlignLeft, text);
    return std::max(1, (bound.height() + metrics.leading()) / metrics.lineSpacing());
}

// The width at which the text reads best: each line whole as written when the
// screen allows; else the narrowest width that needs no more lines than the
// widest one allowed, so that the lines come out even and no last word stands
// alone on a line of its own.
int textWidth(const QFontMetrics& metrics, const QString& text, int limit) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    if (widest <= limit) return widest + 4;
    const int lines = linesAt(metrics, text, limit);
    int low = limit / 2;
    int high = limit;
    while (low < high) {
        const int mid = (low + high) / 2;
        if (linesAt(metrics, text, mid) <= lines)
            high = mid;
        else
            low = mid + 1;
    }
    // A little room for the label's own rounding.
    return high + 4;
}

// The box is wide enough for its whole title as the window manager draws it
// (a bold face, with the frame's icon and buttons beside it), and for its text
// laid out as textWidth says.
void fitToTitleAndText(QMessageBox& box) {
    const QRect screen = box.screen()->availableGeometry();
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        const int limit = std::min(screen.width() * 3 / 5, 760);
        label->setMinimumWidth(textWidth(label->fontMetrics(), label->text(), limit));
    }
    QFont bold = box.font();
    bold.setBold(true);
    const int title = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) * 6 / 5 + 160;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(std::min(title, screen.width() - 40), 0, QSizePolicy::Fixed,
                                      QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

std::unique_ptr<QMessageBox> buildMessageBox(const ui::MessageBoxRequest& request,
                                             QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowModality(Qt::ApplicationModal);
    box->setIcon(iconOf(request.icon));
    box->setWindowTitle(toQt(request.title.value_or(kApplicationTitle)));
    // The texts are the system's own; nothing in them is markup.
    box->setTextFormat(Qt::PlainText);
    box->setText(boxTextToQt(request.text));
    if (request.buttons == ui::Buttons::YesNo) {
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box->installEventFilter(new EscapeBlocker(box.get()));
        box->setWindowFlag(Qt::WindowCloseButtonHint, false);
        box->setDefaultButton(request.defaultAnswer == ui::Answer::No ? QMessageBox::No
                                                                      : QMessageBox::Yes);
    } else {
        box->setStandardButtons(QMessageBox::Ok);
        box->setDefaultButton(QMessageBox::Ok);
    }
    fitToTitleAndText(*box);
    return box;
}

ui::Answer answerOf(const QMessageBox& box, const ui::MessageBoxRequest& request) {
    QAbstractButton* clicked = box.clickedButton();
    QMessageBox::StandardButton button =
        clicked != nullptr ? box.standardButton(clicked) : QMessageBox::NoButton;
    if (request.buttons == ui::Buttons::Ok) return ui::Answer::Ok;
    if (button == QMessageBox::Yes) return ui::Answer::Yes;
    if (button == QMessageBox::No) return ui::Answer::No;
    return request.defaultAnswer == ui::Answer::No ? ui::Answer::No : ui::Answer::Yes;
}

} // namespace vek::qt
