// Texts between the ui layer (UTF-8, Windows line ends) and Qt (QString).
#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace vek::qt {

QString toQt(const std::string& text);
std::string fromQt(const QString& text);

// A multi-line box keeps CR LF in the ui layer; the Qt editors use LF.
QString linesToQt(const std::string& text);
std::string linesFromQt(const QString& text);

// A message box text: CR LF, a lone CR and a lone LF all break the line.
QString boxTextToQt(const std::string& text);

// A column header's parts: the trimmed caption split at runs of two or more
// blanks, at most `columns` parts (the rest of the caption joins the last part,
// blanks and all). Access-key marks are removed from every part.
QStringList headerParts(const std::string& caption, int columns);

} // namespace vek::qt
