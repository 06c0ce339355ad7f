// The four forms in the three languages as a clerk sees them all day on a
// 1366x768 screen: nothing cut at the right, every caption whole, the commands
// always in view, nothing moving when the intent or the geometry changes, the
// focus plain to see, and Tab never entering the unseen power box.
#include "gui/gui_support.hpp"

#include "qt/box_look.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace vek;
using namespace vek::guitest;

namespace {

struct FitCase {
    const char* type;     // the start-up window's option
    const char* window;   // the form's window
    const char* language; // the start-up window's language option
    // The options that show and hide groups, in the order they are tried.
    std::vector<const char*> choices;
    bool scrolls; // may scroll vertically
};

void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.window << " " << c.language;
}

const std::vector<const char*> kIntents = {"Int_Mod", "Int_Add", "Int_Sup", "Int_Wdraw", "Int_Add"};

std::vector<const char*> withIntents(std::vector<const char*> geometry) {
    std::vector<const char*> all = kIntents;
    all.insert(all.end(), geometry.begin(), geometry.end());
    return all;
}

std::vector<FitCase> fitCases() {
    std::vector<FitCase> cases;
    for (const char* language : {"English", "French", "Spanish"}) {
        cases.push_back(
            {"T11NtcFrm", "Form1", language, withIntents({"multipt", "Rpoint", "multipt"}), true});
        cases.push_back({"T12NtcFrm", "Form2", language,
                         withIntents({"zone", "multipt", "Rcircle", "zone"}), false});
        cases.push_back(
            {"T13NtcFrm", "Form4", language, withIntents({"Tcircle", "zone", "Tcircle"}), false});
        cases.push_back({"T14NtcFrm", "Form5", language, withIntents({}), false});
    }
    return cases;
}

// Where every widget of the form stands in the window, by object name; a
// header's parts each on their own.
std::map<QString, QRect> places(qt::FormWindow* form) {
    std::map<QString, QRect> at;
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        if (widget->objectName().isEmpty() || widget->objectName() == "focusRing" ||
            !widget->isVisible())
            continue;
        at[widget->objectName()] = QRect(widget->mapTo(form, QPoint(0, 0)), widget->size());
    }
    return at;
}

struct FormFit : ProgramFixture, ::testing::WithParamInterface<FitCase> {
    // Opens the form in the language from the start-up window and looks at it.
    void look(const std::function<void(qt::FormWindow*)>& check) {
        lookAtForm(GetParam().type, GetParam().window, check, GetParam().language);
    }
};

TEST_P(FormFit, FitsTheScreenWithEveryCaptionWholeAndTheCommandsInView) {
    look([](qt::FormWindow* form) {
        const QRect screen = form->screen()->availableGeometry();
        EXPECT_TRUE(screen.contains(form->frameGeometry()));
        auto* scroll = form->findChild<QScrollArea*>();
        ASSERT_NE(scroll, nullptr);
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
        if (!GetParam().scrolls) {
            EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
        }

        // No caption is wider than the label, option, button or frame showing it.
        for (QWidget* widget : form->findChildren<QWidget*>()) {
            if (!widget->isVisible()) continue;
            SCOPED_TRACE(widget->objectName().toStdString());
            if (auto* label = qobject_cast<QLabel*>(widget)) {
                EXPECT_GE(label->width(), label->sizeHint().width());
            } else if (qobject_cast<QAbstractButton*>(widget) != nullptr) {
                EXPECT_GE(widget->width(), widget->sizeHint().width());
            } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
                EXPECT_GE(frame->width(), frame->minimumSizeHint().width());
            }
        }

        // The command column stands whole in the window however far it is scrolled.
        for (int end :
             {scroll->verticalScrollBar()->minimum(), scroll->verticalScrollBar()->maximum()}) {
            scroll->verticalScrollBar()->setValue(end);
            for (const char* name :
                 {"FicheroOut", "NtcCount", "Next", "Finish", "New", "TxtRemarks"}) {
                QWidget* command = form->widgetOf(name);
                ASSERT_NE(command, nullptr) << name;
                EXPECT_TRUE(command->isVisible()) << name;
                const QRect at(command->mapTo(form, QPoint(0, 0)), command->size());
                EXPECT_TRUE(form->rect().contains(at)) << name;
                EXPECT_FALSE(scroll->isAncestorOf(command)) << name;
            }
        }
    });
}

TEST_P(FormFit, IntentAndGeometryMoveNoControl) {
    look([](qt::FormWindow* form) {
        const std::map<QString, QRect> before = places(form);
        for (const char* choice : GetParam().choices) {
            SCOPED_TRACE(choice);
            click(widget<QRadioButton>(form, choice));
            QTest::qWait(20);
            ASSERT_TRUE(widget<QRadioButton>(form, choice)->isChecked());
            // Every widget shown now stood where it stands before any choice.
            for (const auto& [name, at] : places(form)) {
                auto was = before.find(name);
                ASSERT_NE(was, before.end()) << name.toStdString() << " appeared";
                EXPECT_EQ(at, was->second) << name.toStdString();
            }
        }
        // The labels and headers stay shown whatever is chosen.
        for (QLabel* label : form->findChildren<QLabel*>())
            if (before.count(label->objectName())) {
                EXPECT_TRUE(label->isVisible()) << label->objectName().toStdString();
            }
    });
}

TEST_P(FormFit, TabNeverEntersTheUnseenPowerBox) {
    look([](qt::FormWindow* form) {
        QWidget* power = form->widgetOf("pwrMax");
        ASSERT_NE(power, nullptr);
        EXPECT_FALSE(power->isVisible());
        ui::Window& w = *form->uiWindow();
        const ui::Control& unseen = *w.find("pwrMax");
        std::vector<ui::Control*> stops;
        for (ui::Control* control : w.controls())
            if (control->canTakeFocus()) stops.push_back(control);
        ASSERT_FALSE(stops.empty());
        std::stable_sort(stops.begin(), stops.end(),
                         [](const ui::Control* a, const ui::Control* b) {
                             return a->tabIndex() < b->tabIndex();
                         });
        // From the stop before it, Tab goes on to the stop after it.
        auto after = std::find_if(stops.begin(), stops.end(), [&](const ui::Control* c) {
            return c->tabIndex() > unseen.tabIndex();
        });
        ui::Control* next = after == stops.end() ? stops.front() : *after;
        ui::Control* before = after == stops.begin() ? stops.back() : *(after - 1);
        w.operatorFocus(*before);
        form->syncFocus();
        ASSERT_EQ(w.focused(), before);
        key(Qt::Key_Tab);
        EXPECT_EQ(w.focused(), next) << "after " << before->name();
        key(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(w.focused(), before) << "before " << next->name();

        // Round the whole cycle.
        for (std::size_t i = 0; i <= stops.size(); ++i) {
            key(Qt::Key_Tab);
            ASSERT_NE(w.focused(), nullptr);
            EXPECT_NE(w.focused(), &unseen);
            EXPECT_NE(QApplication::focusWidget(), power);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(FormsAndLanguages, FormFit, ::testing::ValuesIn(fitCases()),
                         [](const auto& test) {
                             return std::string(test.param.window) + test.param.language;
                         });

// The focused box is ringed in a colour of its own, on a white box as on a grey
// one; a box that cannot be typed into is drawn flat.
struct BoxLook : ProgramFixture {};

TEST_F(BoxLook, TheFocusedBoxStandsOutAndTheCountersLookReadOnly) {
    lookAtForm("T11NtcFrm", "Form1", [](qt::FormWindow* form) {
        ASSERT_TRUE(activate(form));
        for (const char* name : {"dNtcDD", "cAdm1"}) {
            SCOPED_TRACE(name);
            auto* box = qobject_cast<QLineEdit*>(form->widgetOf(name));
            ASSERT_NE(box, nullptr);
            click(box);
            ASSERT_EQ(form->uiWindow()->focused()->name(), name);
            QTest::qWait(20);
            const QImage seen = box->grab().toImage();
            // The ring runs all round the box's edge.
            for (QPoint at :
                 {QPoint(0, box->height() / 2), QPoint(box->width() - 1, box->height() / 2),
                  QPoint(box->width() / 2, 0), QPoint(box->width() / 2, box->height() - 1)})
                EXPECT_EQ(seen.pixelColor(at), qt::kFocusRingColor) << at.x() << "," << at.y();
        }
        // Off the box, no ring.
        const QImage left = form->widgetOf("dNtcDD")->grab().toImage();
        EXPECT_NE(left.pixelColor(0, left.height() / 2), qt::kFocusRingColor);

        for (const char* name : {"NtcCount", "TxtAntennaCnt"}) {
            auto* counter = qobject_cast<QLineEdit*>(form->widgetOf(name));
            ASSERT_NE(counter, nullptr) << name;
            EXPECT_FALSE(counter->hasFrame()) << name;
        }
        auto* file = qobject_cast<QLineEdit*>(form->widgetOf("FicheroOut"));
        const int height = file->height();
        EXPECT_TRUE(file->hasFrame());
        form->uiWindow()->get<ui::TextBox>("FicheroOut").setLocked(true);
        QTest::qWait(20);
        EXPECT_FALSE(file->hasFrame());
        EXPECT_EQ(file->height(), height);
    });
}

} // namespace
