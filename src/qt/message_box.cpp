#include "qt/message_box.hpp"

#include "qt/convert.hpp"

#include <QAbstractButton>
#include <QKeyEvent>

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
