#include "bench/gui_bench.hpp"

#include "bench/complete_notice.hpp"
#include "qt/qt_host.hpp"
#include "shell/program.hpp"
#include "ui/application.hpp"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMessageBox>
#include <QPaintEvent>
#include <QTest>
#include <QTimer>

#include <array>
#include <stdexcept>

#include <sys/resource.h>

namespace vek::bench {

namespace {

using common::NoticeType;

constexpr std::array<const char*, 4> kTypeOptions{"T11NtcFrm", "T12NtcFrm", "T13NtcFrm",
                                                  "T14NtcFrm"};

// Watches the paints of one window: how often the whole of it or a part of it
// was painted, and when the event loop first ran out of work after its last paint.
class PaintWatch : public QObject {
public:
    PaintWatch() {
        qApp->installEventFilter(this);
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                [this] {
                    if (!painted_) return;
                    painted_ = false;
                    settled = Clock::now();
                });
    }
    void watch(const QString& windowName) {
        name_ = windowName;
        wholePaints = 0;
        partPaints = 0;
        painted_ = false;
        settled = {};
    }
    void stop() { name_.clear(); }
    // Painted, and the loop has run out of work since.
    bool isSettled() const { return settled != Clock::time_point{} && !painted_; }

    int wholePaints = 0;
    int partPaints = 0; // of a part of it only (a box that got the focus)
    Clock::time_point settled;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || name_.isEmpty() || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->window()->objectName() != name_) return false;
        painted_ = true;
        if (!widget->isWindow()) return false;
        if (static_cast<QPaintEvent*>(event)->rect() == widget->rect())
            ++wholePaints;
        else
            ++partPaints;
        return false;
    }

private:
    QString name_;
    bool painted_ = false;
};

// Delivers what Qt has queued (repaints included) until nothing is left.
void settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

long peakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

class FrontEnd {
public:
    FrontEnd(const Counts& counts, const std::string& folder) : counts_(counts), folder_(folder) {
        host_.attach(app_);
        host_.setDriveBase(folder + "/");
        host_.boxHandler = [this](QMessageBox& box, const ui::MessageBoxRequest& request) {
            ++boxes_;
            // The box is shown and painted, as the operator would see it.
            box.show();
            settle();
            box.hide();
            return request.buttons == ui::Buttons::Ok ? ui::Answer::Ok : request.defaultAnswer;
        };
    }

    void run(Table& table) {
        std::exception_ptr failure;
        QTimer::singleShot(0, [&] {
            try {
                measure(table);
            } catch (...) {
                failure = std::current_exception();
            }
            app_.endProgram();
        });
        program_.run();
        if (failure) std::rethrow_exception(failure);
    }

private:
    void measure(Table& table) {
        for (NoticeType type : common::kNoticeTypes)
            open(type, [] {});
        const long peak = peakResidentKiB();

        for (NoticeType type : common::kNoticeTypes) {
            Samples times;
            Samples paints;
            Samples parts;
            for (int i = 0; i < counts_.opens; ++i) {
                PaintWatch watch;
                const Clock::time_point start = openWatched(type, watch);
                times.add(microseconds(start, watch.settled));
                paints.add(watch.wholePaints);
                parts.add(watch.partPaints);
            }
            const std::string name(common::typeText(type));
            table.add(name + " open, click on Go to painted (" + std::to_string(counts_.opens) +
                          ")",
                      "median " + ms(times.median()), "p95 " + ms(times.percentile(95)),
                      "median <= 20 ms", verdict(times.median() <= 20000));
            table.add(name + " paints per open, whole window (and in part)",
                      "median " + std::to_string(int(paints.median())) + " (" +
                          std::to_string(int(parts.median())) + ")",
                      "max " + std::to_string(int(paints.max())) + " (" +
                          std::to_string(int(parts.max())) + ")",
                      "1 (0)", verdict(paints.max() == 1 && parts.max() == 0));
        }

        open(NoticeType::T11, [&] { actions(table); });

        char text[32];
        std::snprintf(text, sizeof text, "%.1f MiB", static_cast<double>(peak) / 1024.0);
        table.add("peak resident memory, four forms opened once", text);
    }

    // Clicks Go with the form's option chosen; `inForm` runs inside the form's
    // loop, after which the form is closed.
    void open(NoticeType type, const std::function<void()>& inForm) {
        openAndClose(type, [&](const std::function<void()>& close) {
            QTimer::singleShot(0, [&] {
                settle();
                inForm();
                close();
            });
        });
    }

    // Clicks Go with the form's option chosen and closes the form once `watch`
    // has seen it painted and settled; gives the moment of the click.
    Clock::time_point openWatched(NoticeType type, PaintWatch& watch) {
        Clock::time_point clicked;
        const auto giveUp = Clock::now() + std::chrono::seconds(10);
        std::function<void()> whenSettled;
        openAndClose(type, [&](const std::function<void()>& close) {
            watch.watch(QString::fromUtf8(common::windowName(type).data()));
            whenSettled = [&] {
                if (!watch.isSettled() && Clock::now() < giveUp)
                    QTimer::singleShot(5, whenSettled);
                else
                    close();
            };
            QTimer::singleShot(counts_.settleMs, whenSettled);
            clicked = Clock::now();
        });
        watch.stop();
        if (!watch.isSettled()) throw std::runtime_error("a form was not painted");
        return clicked;
    }

    // Arms the form's close with `arm` (which may keep a reference to it), then
    // clicks Go.
    void openAndClose(NoticeType type,
                      const std::function<void(const std::function<void()>& close)>& arm) {
        ui::Window& startup = program_.startupWindow().window();
        startup.operatorClick(*startup.find(kTypeOptions[static_cast<std::size_t>(type)]));
        QWidget* go = host_.windowOf(startup)->widgetOf("MainGo");
        ui::Window* form = nullptr;
        // Lives until the form has closed: the timers armed call it.
        const std::function<void()> close = [&] {
            form = program_.noticeForm(type).window();
            if (form != nullptr) form->operatorClose();
        };
        arm(close);
        QTest::mouseClick(go, Qt::LeftButton);
        if (form == nullptr || !form->isClosed()) throw std::runtime_error("a form did not close");
        // The closed window goes now, not when the main loop comes round.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Times `act` and the repaints it causes.
    template <class Act> double timed(Act act) {
        const auto start = Clock::now();
        act();
        settle();
        return microseconds(start, Clock::now());
    }

    QWidget* widget(const char* name) { return host_.windowOf(*form().window())->widgetOf(name); }
    // The widget of the control the ui has focused (Qt's own focus follows it
    // only while the window is active).
    QWidget* focusedWidget() {
        return host_.windowOf(*form().window())->widgetOf(*form().window()->focused());
    }
    forms::NoticeForm& form() { return program_.noticeForm(NoticeType::T11); }
    void focus(const char* name) {
        ui::Window& window = *form().window();
        window.operatorFocus(*window.find(name));
        settle();
    }
    void expectBoxes(int count, const char* what) {
        if (boxes_ != count) throw std::runtime_error(std::string(what) + ": unexpected box");
    }

    void actions(Table& table) {
        const int n = counts_.actions;
        form().setText("FicheroOut", folder_ + "/gui-saves.txt");
        Samples keys, tabs, saves, refusals;

        focus("freq");
        for (int i = 0; i < n; ++i) {
            if (i % 8 == 0) {
                form().setText("freq", "");
                runQueuedEvents(*form().window());
                settle();
            }
            keys.add(timed([this] { QTest::keyClick(focusedWidget(), Qt::Key_5); }));
        }
        form().setText("freq", "7.5");

        // Degrees have a leave rule of several tests; Tab goes on to the minutes.
        for (int i = 0; i < n; ++i) {
            form().setText("deg", "012");
            focus("deg");
            tabs.add(timed([this] { QTest::keyClick(focusedWidget(), Qt::Key_Tab); }));
            if (form().window()->focused()->name() != "min")
                throw std::runtime_error("Tab did not leave the degrees");
        }
        expectBoxes(0, "Tab");

        QWidget* next = widget("Next");
        for (int i = 0; i < n; ++i) {
            fillCompleteT11(form());
            settle();
            saves.add(timed([next] { QTest::mouseClick(next, Qt::LeftButton); }));
        }
        if (form().state.noticeCounter != n + 1)
            throw std::runtime_error("a save of the complete notice did not write it");
        expectBoxes(0, "save");

        // Without the notifying administration the save is refused with a box.
        for (int i = 0; i < n; ++i) {
            focus("Next");
            form().setText("nAdm", "");
            runQueuedEvents(*form().window());
            settle();
            refusals.add(timed([next] { QTest::mouseClick(next, Qt::LeftButton); }));
            expectBoxes(i + 1, "refusal");
            form().setText("nAdm", "XYZ");
        }
        // Nothing of the form's run is kept: no Finish is asked for at the close.
        form().state.outputFile.reset();

        const std::string count = " (" + std::to_string(n) + ")";
        auto line = [&](const std::string& what, const Samples& samples) {
            table.add(what + count, "median " + ms(samples.median()),
                      "p99 " + ms(samples.percentile(99)), "p99 <= 16 ms",
                      verdict(samples.percentile(99) <= 16000));
        };
        line("keystroke in a box", keys);
        line("Tab out of a field with a leave rule", tabs);
        line("save that writes (Next)", saves);
        line("save refused with a box (Next)", refusals);
    }

    Counts counts_;
    std::string folder_;
    qt::QtHost host_;
    ui::Application app_{host_};
    shell::Program program_{app_};
    int boxes_ = 0;
};

} // namespace

void measureFrontEnd(const Counts& counts, const std::string& folder, Table& table) {
    FrontEnd(counts, folder).run(table);
}

} // namespace vek::bench
