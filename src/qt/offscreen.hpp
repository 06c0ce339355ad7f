// The platform of the GUI tests and the benchmark: offscreen, unless
// QT_QPA_PLATFORM names another, on a screen of the most common office size
// (the platform's own is 800x600), without the platform's warnings of what it
// cannot do.
#pragma once

#include <QString>

namespace vek::qt {

// Call before the QApplication is made; the screen is described in a file in
// `folder`, which must stay until then.
void prepareTestPlatform(const QString& folder);

} // namespace vek::qt
