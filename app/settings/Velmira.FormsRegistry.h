#pragma once
// The program's open windows in the order in which they were made, for the tools that reach
// windows by name. A window joins when the form helper sets it up and leaves when it is
// deleted. Main thread only.

#include <vector>

class QWidget;

class TFormsRegistry {
public:
  // Adding a window twice keeps its first place.
  static void Add(QWidget* form);
  // The windows that still exist.
  static std::vector<QWidget*> Forms();
};
