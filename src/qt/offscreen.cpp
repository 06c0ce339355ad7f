#include "qt/offscreen.hpp"

#include <QFile>

namespace vek::qt {

namespace {

QtMessageHandler previousHandler = nullptr;

// The offscreen platform says, for every window shown, what it cannot do, and a
// session without a runtime folder says so.
void quietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support")) ||
        message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    if (previousHandler != nullptr) previousHandler(type, context, message);
}

} // namespace

void prepareTestPlatform(const QString& folder) {
    previousHandler = qInstallMessageHandler(quietPlatform);
    QString platform = qEnvironmentVariable("QT_QPA_PLATFORM", "offscreen");
    if (platform == QLatin1String("offscreen")) {
        QFile screens(folder + QLatin1String("/screens.json"));
        if (screens.open(QIODevice::WriteOnly)) {
            screens.write(R"({"screens": [{"name": "desk", "x": 0, "y": 0, "width": 1366,
                "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
            screens.close();
            platform += ":configfile=" + screens.fileName();
        }
    }
    qputenv("QT_QPA_PLATFORM", platform.toLocal8Bit());
}

} // namespace vek::qt
