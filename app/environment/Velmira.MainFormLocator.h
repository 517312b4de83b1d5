#pragma once
// Finds the program's main window among the top-level windows: the one named "MainForm".

class QWidget;

// The visible main window, or null while there is none (during the start-up, or without
// a QApplication).
QWidget* FindMainForm();
