// The system's message boxes as Qt message boxes.
#pragma once

#include "ui/host.hpp"

#include <QMessageBox>

#include <memory>

namespace vek::qt {

// The title of a box that has none of its own.
inline constexpr const char* kApplicationTitle = "ZAN Offline Data Capture System";

// A modal box as described, not yet shown.
std::unique_ptr<QMessageBox> buildMessageBox(const ui::MessageBoxRequest& request, QWidget* parent);

// The operator's answer once the box has closed; a box closed without a button
// (the program ended meanwhile) gives the default answer.
ui::Answer answerOf(const QMessageBox& box, const ui::MessageBoxRequest& request);

} // namespace vek::qt
