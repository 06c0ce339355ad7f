// How a box shows its state: the focus ring around the box the operator types
// in, the flat look of a box that cannot be typed into, its text selected whole.
#pragma once

#include <QColor>
#include <QWidget>

class QLineEdit;

namespace vek::qt {

// The ring's colour: dark enough to stand out on white and on grey boxes alike.
inline const QColor kFocusRingColor{0x0a, 0x46, 0xc8};
inline constexpr int kFocusRingWidth = 2;

// A ring drawn over the edge of the box it stands in; the mouse goes through it.
class FocusRing : public QWidget {
public:
    FocusRing();
    // Puts the ring on `box`, or takes it away (null).
    void follow(QWidget* box);
    // The box changed its size.
    void refit();

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A box that is locked or disabled is drawn flat, without the sunken frame of a
// box that takes typing; it keeps its size and its colours.
void showReadOnly(QWidget* box, bool readOnly);

// The line a one-line box is typed in: the box itself, or a list box's text
// field; null for any other widget.
QLineEdit* lineEditOf(QWidget* box);

// Selects the whole text of a one-line or multi-line box.
void selectWholeText(QWidget* box);

} // namespace vek::qt
