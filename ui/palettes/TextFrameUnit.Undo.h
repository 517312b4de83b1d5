#pragma once
// Which of the text palette's numeric settings open a new undo step on their next change: an
// entry is set when its edit gains or loses the focus and cleared by each change, so the first
// change after entering an edit starts a step and the changes that follow join it.

#include <array>
#include <cstdint>

enum class TTextFrameUndoEntry : uint8_t { Size, Leading, Tracking };

class TTextFrameUndo {
public:
  // Every entry clear.
  static TTextFrameUndo Create() { return {}; }
  void Set(TTextFrameUndoEntry entry) { FEntries[std::size_t(entry)] = true; }
  void Reset(TTextFrameUndoEntry entry) { FEntries[std::size_t(entry)] = false; }
  // The MergeUndo of the entry's next change.
  bool GetInverse(TTextFrameUndoEntry entry) const { return !FEntries[std::size_t(entry)]; }

private:
  std::array<bool, 3> FEntries{};
};
