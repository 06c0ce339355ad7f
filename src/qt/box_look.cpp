/*
 * Draws a two-pixel ring over the edge of the box given to follow(), by making the ring a child of
 * that box and sizing it to the box's rect. refit() only copies the box's current rect, so the
 * ring is resized only when refit() or follow() is called. Helpers drop a read-only box's frame,
 * find a box's line edit and select its whole text.
 */
#include "qt/box_look.hpp"

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>

namespace vek::qt {

FocusRing::FocusRing() {
    setObjectName(QStringLiteral("focusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusRing::follow(QWidget* box) {
    if (box == nullptr) {
        hide();
        return;
    }
    // As the box's child, the ring works in the box's coordinates, so the box's rect is exactly
    // the ring's geometry.
    if (parentWidget() != box) setParent(box);
    refit();
    // Stacked above the box's other children so that none of them covers the ring.
    raise();
    show();
}

void FocusRing::refit() {
    if (parentWidget() != nullptr) setGeometry(parentWidget()->rect());
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int w = width();
    const int h = height();
    const int t = kFocusRingWidth;
    // The four strips, t thick, are top, bottom, left and right; the middle is never painted, so
    // the box shows through.
    for (const QRect& edge :
         {QRect(0, 0, w, t), QRect(0, h - t, w, t), QRect(0, 0, t, h), QRect(w - t, 0, t, h)})
        painter.fillRect(edge, kFocusRingColor);
}

void showReadOnly(QWidget* box, bool readOnly) {
    if (auto* edit = qobject_cast<QLineEdit*>(box)) {
        // The box already has the wanted look: it has a frame exactly when it is not read-only.
        if (edit->hasFrame() == !readOnly) return;
        // The box keeps the height it has with its frame.
        if (edit->hasFrame()) edit->setMinimumHeight(edit->sizeHint().height());
        edit->setFrame(!readOnly);
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(box)) {
        text->setFrameShadow(readOnly ? QFrame::Plain : QFrame::Sunken);
    }
}

QLineEdit* lineEditOf(QWidget* box) {
    if (auto* edit = qobject_cast<QLineEdit*>(box)) return edit;
    // A combo box that is not editable has no line edit, so this returns null for it.
    if (auto* combo = qobject_cast<QComboBox*>(box)) return combo->lineEdit();
    return nullptr;
}

void selectWholeText(QWidget* box) {
    if (QLineEdit* edit = lineEditOf(box))
        edit->selectAll();
    else if (auto* text = qobject_cast<QPlainTextEdit*>(box))
        text->selectAll();
}

} // namespace vek::qt
