#pragma once
// The call stacks of thrown exceptions: every throw of the process (our code's, the standard
// library's, a plug-in's) passes through the C++ runtime's throw entry, which this module
// interposes. It keeps the calling thread's stack at its most recent throw, at most 64 frames,
// and then hands the throw on to the runtime. Lines name each frame by its module and its
// address relative to the module, so that two runs of the same program give the same lines
// whatever addresses the loader chose.

#include <QStringList>

#include <array>
#include <cstddef>

struct TExceptionStack {
  static constexpr std::size_t MaxFrames = 64;
  std::array<void*, MaxFrames> Frames{};
  std::size_t Count = 0;
};

// The calling thread's stack at its most recent throw; empty before its first.
TExceptionStack CurrentExceptionStack();
// Makes stack the calling thread's most recent one: a report made for another thread's
// failure shows that thread's stack.
void AdoptExceptionStack(const TExceptionStack& stack);
// One line a frame: "{module} [{module}+0x{address:08X}] {symbol}", the symbol demangled, "??"
// where the module exports none.
QStringList FormatExceptionStack(const TExceptionStack& stack);
