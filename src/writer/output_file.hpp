// The output file of a form's run: created with its head at the first save,
// appended to notice by notice, given its tail and closed by Finish.
//
// The file is the product, so no failure passes silently and none ends the
// program: the operator gets a box, the form keeps what is on it, and the save
// (and so Finish) stops.
#pragma once

#include "forms/notice_form.hpp"
#include "ui/host.hpp"

#include <cstdint>
#include <string>

namespace vek::writer {

// The five head lines.
std::string headText(const ui::DateTime& capturedAt, const std::string& userName,
                     const std::string& notifyingAdministration);

// The tail after `noticesWritten` notices, its closing empty line included; empty
// when no notice was written.
std::string tailText(std::int32_t noticesWritten);

// Creates the file named in FicheroOut, writes the head and locks the name. An
// existing file is replaced only when the operator says so, and stays as it was
// until the new file's head is whole; a name that is no plain file (a folder, a
// pipe, a device), the usage log, and a file that a window of the program is
// writing are refused at once, and a new file whose head could not be written is
// removed. The file is held for this run until it is closed. True when the file
// is open; otherwise the save has been refused.
bool createOutputFile(forms::NoticeForm& form);

// Writes a text to the open file and flushes it. False, with the operator told
// and the save refused, when the system could not write it; the file then holds
// nothing of the text.
bool appendToOutputFile(forms::NoticeForm& form, const std::string& text);

// Writes the tail when a notice was written, then closes the file. False, with the
// operator told and the file still open, when the tail could not be written.
bool closeOutputFile(forms::NoticeForm& form);

// At the end of the program: the tail and the close of a file still open, without
// a word to anyone (there is no window left to answer to).
void closeOutputFileSilently(forms::NoticeForm& form);

} // namespace vek::writer
