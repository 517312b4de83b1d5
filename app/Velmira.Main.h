#pragma once
// The program's main block, callable from tests as well as from main().

#include <QWidget>

#include <chrono>
#include <functional>

struct TEntryOptions {
  // The start-up window's wait before the tasks start.
  std::chrono::milliseconds StartupDelay{250};
  // Called once the Qt application exists, before anything else uses it (test drivers
  // install their timers here).
  std::function<void()> ApplicationCreated;
};

// Runs the program: builds the service container, ends as a later start when another
// instance runs, loads the language, shows the start-up window and runs the event loop.
// Answers the exit code.
int VelmiraMain(int& argc, char** argv, const TEntryOptions& options = {});
