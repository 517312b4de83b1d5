#pragma once
// What the palettes' options forms share: OK and Cancel stacked at the right of the form.

#include <QString>

#include <utility>

class QBoxLayout;
class QDialog;
class QPushButton;

// OK (the default button, accepting the form) over Cancel (rejecting it), then room below,
// appended to outer; OK takes the focus.
std::pair<QPushButton*, QPushButton*> AddOptionsFormButtons(QDialog& form, QBoxLayout& outer, const QString& ok,
                                                            const QString& cancel);
