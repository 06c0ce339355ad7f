/*
 * Converts text between UTF-8 std::string and QString, switching line ends between the ui layer's
 * CR LF and the editors' LF, and splits a column header caption at double blanks.
 */
#include "qt/convert.hpp"

#include "ui/controls.hpp"

namespace vek::qt {

QString toQt(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

std::string fromQt(const QString& text) {
    return text.toUtf8().toStdString();
}

QString linesToQt(const std::string& text) {
    QString out = toQt(text);
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // A lone CR is replaced only after the CR LF pairs are folded; in the other order each pair
    // would become two breaks.
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

std::string linesFromQt(const QString& text) {
    QString out = text;
    // The editors break paragraphs with U+2029 in some paths (paste of rich text).
    out.replace(QChar(0x2029), QLatin1Char('\n'));
    // Pairs are folded first so that an existing CR LF does not become CR CR LF.
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return fromQt(out);
}

QString boxTextToQt(const std::string& text) {
    return linesToQt(text);
}

QStringList headerParts(const std::string& caption, int columns) {
    std::string text = ui::displayCaption(caption);
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos || columns <= 0) return {};
    std::size_t last = text.find_last_not_of(' ');
    text = text.substr(first, last - first + 1);

    QStringList parts;
    std::size_t start = 0;
    while (start < text.size()) {
        // With columns 2 and the caption "A  B  C", the parts are "A" and then "B  C" whole.
        if (static_cast<int>(parts.size()) == columns - 1) {
            parts << toQt(text.substr(start));
            break;
        }
        std::size_t gap = text.find("  ", start);
        if (gap == std::string::npos) {
            parts << toQt(text.substr(start));
            break;
        }
        parts << toQt(text.substr(start, gap - start));
        // Skips the whole run of blanks, so three or more blanks split only once.
        start = text.find_first_not_of(' ', gap);
    }
    return parts;
}

} // namespace vek::qt
