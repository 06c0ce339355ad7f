// The windows as the operator first sees them: sized to their contents when the
// screen allows and scrolled when it does not (the command column beside them),
// nothing clipped or overlapping, column headers over their boxes, the boxes of a
// table in straight columns.
#include "gui/gui_support.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWheelEvent>

#include <functional>
#include <string>
#include <vector>

using namespace vek;
using namespace vek::guitest;

namespace {

QScrollArea* scrollOf(QWidget* window) {
    return window->findChild<QScrollArea*>();
}

bool isBox(const ui::Control& control) {
    return control.kind() == ui::Kind::TextBox || control.kind() == ui::Kind::ComboBox;
}

// The window shows its whole contents without scrolling when the screen has
// room for them, and scrolls, within the screen, in each direction it has not.
void expectFitted(qt::FormWindow* window) {
    QScrollArea* scroll = scrollOf(window);
    ASSERT_NE(scroll, nullptr);
    const QSize want = scroll->widget()->sizeHint();
    // The command column stands beside the scrolled contents.
    QWidget* side = window->findChild<QWidget*>("side");
    ASSERT_NE(side, nullptr);
    const int sideWidth = side->isVisible() ? side->width() : 0;
    const QRect screen = window->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(window->frameGeometry()));
    // What the window manager's frame takes, as the window allows for it.
    const bool fitsWide = want.width() + sideWidth <= screen.width() - 16;
    const bool fitsHigh = want.height() <= screen.height() - 48;
    EXPECT_EQ(scroll->horizontalScrollBar()->isVisible(), !fitsWide);
    EXPECT_EQ(scroll->verticalScrollBar()->isVisible(), !fitsHigh);
    if (fitsWide) {
        EXPECT_GE(scroll->viewport()->width(), want.width());
    }
    if (fitsHigh) {
        EXPECT_GE(scroll->viewport()->height(), want.height());
    }
}

// Every caption reads to its end, and no widget is cut off by the one it stands in.
void expectNothingClipped(QWidget* content) {
    for (QWidget* widget : content->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->parentWidget() == nullptr) continue;
        SCOPED_TRACE(widget->objectName().toStdString());
        if (qobject_cast<QLabel*>(widget) != nullptr ||
            qobject_cast<QAbstractButton*>(widget) != nullptr) {
            EXPECT_GE(widget->width(), widget->sizeHint().width());
        }
        EXPECT_TRUE(widget->parentWidget()->rect().contains(widget->geometry()));
    }
}

// No two widgets standing side by side in one container overlap.
void expectNoOverlap(QWidget* content) {
    std::vector<QWidget*> containers{content};
    for (QWidget* widget : content->findChildren<QWidget*>())
        if (!widget->objectName().isEmpty()) containers.push_back(widget);
    for (QWidget* container : containers) {
        std::vector<QWidget*> children;
        for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible()) children.push_back(child);
        for (std::size_t i = 0; i < children.size(); ++i)
            for (std::size_t j = i + 1; j < children.size(); ++j)
                EXPECT_FALSE(children[i]->geometry().intersects(children[j]->geometry()))
                    << children[i]->objectName().toStdString() << " overlaps "
                    << children[j]->objectName().toStdString();
    }
}

// Each part of a column header starts where the box under it starts.
void expectHeadersOverTheirBoxes(qt::FormWindow* window) {
    for (ui::Control* control : window->uiWindow()->controls()) {
        if (control->kind() != ui::Kind::Label || control->look.tokenColumns.empty()) continue;
        QString name = QString::fromStdString(control->name());
        if (control->element() >= 0) name += QStringLiteral("(%1)").arg(control->element());
        for (int column : control->look.tokenColumns) {
            auto* part =
                window->findChild<QLabel*>(name + QLatin1Char('.') + QString::number(column));
            ASSERT_NE(part, nullptr) << control->name() << " " << column;
            for (const auto& sibling : control->parent()->children()) {
                const ui::Placement& p = sibling->placement;
                if (!isBox(*sibling) || p.row != control->placement.row + 1 || p.column != column)
                    continue;
                QWidget* box = window->widgetOf(*sibling);
                EXPECT_EQ(part->x(), box->x()) << control->name() << " over " << sibling->name();
            }
        }
    }
}

// Boxes row under row in one column line up and are as wide as each other.
void expectTablesInStraightColumns(qt::FormWindow* window) {
    for (ui::Control* upper : window->uiWindow()->controls()) {
        if (!isBox(*upper) || upper->placement.columnSpan > 1) continue;
        for (const auto& lower : upper->parent()->children()) {
            const ui::Placement& p = lower->placement;
            if (!isBox(*lower) || p.column != upper->placement.column ||
                p.row != upper->placement.row + 1 || p.columnSpan > 1)
                continue;
            QWidget* a = window->widgetOf(*upper);
            QWidget* b = window->widgetOf(*lower);
            EXPECT_EQ(a->x(), b->x()) << upper->name() << " over " << lower->name();
            EXPECT_EQ(a->width(), b->width()) << upper->name() << " over " << lower->name();
        }
    }
}

// The text boxes of one row stand level and are as high as each other, whatever
// their font.
void expectRowsLevel(qt::FormWindow* window) {
    for (ui::Control* left : window->uiWindow()->controls()) {
        if (left->kind() != ui::Kind::TextBox || left->placement.rowSpan > 1) continue;
        auto* a = qobject_cast<QLineEdit*>(window->widgetOf(*left));
        for (const auto& right : left->parent()->children()) {
            if (right.get() == left || right->kind() != ui::Kind::TextBox ||
                right->placement.row != left->placement.row || right->placement.rowSpan > 1)
                continue;
            auto* b = qobject_cast<QLineEdit*>(window->widgetOf(*right));
            if (a == nullptr || b == nullptr) continue;
            EXPECT_EQ(a->y(), b->y()) << left->name() << " beside " << right->name();
            EXPECT_EQ(a->height(), b->height()) << left->name() << " beside " << right->name();
        }
    }
}

struct FormCase {
    const char* option;
    const char* window;
};

void PrintTo(const FormCase& c, std::ostream* os) {
    *os << c.window;
}

struct FormLayout : ProgramFixture, ::testing::WithParamInterface<FormCase> {
    // Opens the form from the start-up window and looks at it as it opened.
    void look(const std::function<void(qt::FormWindow*)>& check) {
        lookAtForm(GetParam().option, GetParam().window, check);
    }
};

TEST_P(FormLayout, OpensAtTheSizeOfItsContentsWithinTheScreen) {
    look([](qt::FormWindow* form) { expectFitted(form); });
}

TEST_P(FormLayout, ItsFirstMeasureNeedsNoFreshHints) {
    // The opening measures the window once, without taking every hint afresh;
    // a later measure, which does, finds the same size.
    look([](qt::FormWindow* form) {
        const QSize opened = form->size();
        form->placeOnScreen();
        EXPECT_EQ(form->size(), opened);
    });
}

TEST_P(FormLayout, EveryControlIsWholeAndApartFromTheOthers) {
    look([](qt::FormWindow* form) {
        QWidget* content = scrollOf(form)->widget();
        expectNothingClipped(content);
        expectNoOverlap(content);
    });
}

TEST_P(FormLayout, HeadersStandOverTheirBoxesAndBoxesInStraightRowsAndColumns) {
    look([](qt::FormWindow* form) {
        expectHeadersOverTheirBoxes(form);
        expectTablesInStraightColumns(form);
        expectRowsLevel(form);
    });
}

TEST_P(FormLayout, TheLineCrossesTheAntennaSection) {
    look([](qt::FormWindow* form) {
        QWidget* line = form->widgetOf("LineAntenna");
        if (line == nullptr) return; // a form without one
        QWidget* section = form->widgetOf("Frame2");
        ASSERT_EQ(line->parentWidget(), section);
        // From the frame's left margin to its right one.
        const QRect inside = section->layout()->contentsRect();
        EXPECT_EQ(line->x(), inside.left());
        EXPECT_EQ(line->geometry().right(), inside.right());
    });
}

TEST_P(FormLayout, TheNoticeCounterReadsAsABoxThoughDisabled) {
    look([](qt::FormWindow* form) {
        auto* counter = qobject_cast<QLineEdit*>(form->widgetOf("NtcCount"));
        ASSERT_NE(counter, nullptr);
        ASSERT_FALSE(counter->isEnabled());
        // Blue on the white ground of a box, not on the grey of a disabled one.
        QImage image = counter->grab().toImage();
        EXPECT_EQ(image.pixelColor(counter->width() - 6, counter->height() / 2), QColor(Qt::white));
        EXPECT_EQ(counter->palette().color(QPalette::Disabled, QPalette::Text), QColor(Qt::blue));
    });
}

INSTANTIATE_TEST_SUITE_P(Forms, FormLayout,
                         ::testing::Values(FormCase{"T11NtcFrm", "Form1"},
                                           FormCase{"T12NtcFrm", "Form2"},
                                           FormCase{"T13NtcFrm", "Form4"},
                                           FormCase{"T14NtcFrm", "Form5"}),
                         [](const auto& test) { return std::string(test.param.window); });

struct WindowSize : HostFixture {
    ui::Window w{app, "Sample"};
};

TEST_F(WindowSize, ACaptionChangedAfterMeasuringIsMeasuredAgain) {
    // A label two containers deep: when its caption changes while the window is
    // not yet shown, only the layout right around it learns of it at once.
    auto& section = w.add<ui::Frame>("Section");
    section.setCaption("Section");
    auto& row = section.add<ui::Frame>("Row");
    row.look.plain = true;
    auto& title = row.add<ui::Label>("Title");
    title.setCaption("Name");
    auto& box = row.add<ui::TextBox>("Box");
    box.placement = {1, 0};
    box.setTabIndex(0);

    qt::FormWindow view(w, nullptr);
    view.placeOnScreen();
    title.setCaption("The name of the location of the receiving station, as notified before");
    view.placeOnScreen();
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QTest::qWait(50);
    auto* label = qobject_cast<QLabel*>(view.widgetOf(title));
    ASSERT_NE(label, nullptr);
    EXPECT_GE(label->width(), label->sizeHint().width());
    EXPECT_FALSE(scrollOf(&view)->horizontalScrollBar()->isVisible());
    EXPECT_GE(view.width(), scrollOf(&view)->widget()->sizeHint().width());
}

TEST_F(WindowSize, TheCommandColumnStaysInViewWhileTheRestScrolls) {
    auto& rows = w.add<ui::Frame>("Rows");
    rows.look.plain = true;
    for (int i = 0; i < 60; ++i) {
        auto& box = rows.add<ui::TextBox>("Box", i);
        box.placement = {i, 0};
        box.setTabIndex(i);
    }
    auto& side = w.add<ui::Frame>("Side");
    side.look.plain = true;
    side.placement = {0, 1};
    auto& next = side.add<ui::CommandButton>("Next");
    next.setCaption("&Next >>");
    next.setTabIndex(100);
    w.setTitle("Tall");
    w.show();
    qt::FormWindow* view = host.windowOf(w);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    QScrollBar* bar = scrollOf(view)->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    QWidget* button = view->widgetOf(next);
    for (int value : {bar->minimum(), bar->maximum()}) {
        bar->setValue(value);
        QTest::qWait(20);
        EXPECT_TRUE(button->isVisible());
        EXPECT_TRUE(
            view->rect().contains(QRect(button->mapTo(view, QPoint(0, 0)), button->size())));
    }
    EXPECT_FALSE(scrollOf(view)->horizontalScrollBar()->isVisible());
    w.close();
}

TEST_F(WindowSize, TheWheelOverABoxScrollsAWindowTallerThanTheScreen) {
    std::vector<ui::TextBox*> rows;
    for (int i = 0; i < 80; ++i) {
        auto& box = w.add<ui::TextBox>("Box", i);
        box.placement = {i, 0};
        box.setTabIndex(i);
        rows.push_back(&box);
    }
    w.setTitle("Tall");
    w.show();
    qt::FormWindow* view = host.windowOf(w);
    ASSERT_TRUE(activate(view));
    QScrollBar* bar = scrollOf(view)->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    ASSERT_EQ(bar->value(), 0);
    ASSERT_EQ(w.focused(), rows.front());

    // The wheel as the platform delivers it, over a box that has not the focus.
    QWidget* target = view->widgetOf(*rows[10]);
    QPointF at(5, 5);
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::instance()->notify(target, &wheel);
    EXPECT_GT(bar->value(), 0);
    EXPECT_EQ(w.focused(), rows.front());
    w.close();
}

} // namespace
