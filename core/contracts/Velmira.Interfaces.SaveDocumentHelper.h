#pragma once
// Saving the active document from a window: under its file name, or through the Save As dialog
// when it has none yet or its format cannot hold it.

class ISaveDocumentHelper {
public:
  virtual ~ISaveDocumentHelper() = default;
  // Returns once the save has ended; the document stays modified when it was cancelled or failed.
  virtual void SaveSync() = 0;
  // File > Save, Save As and Iterative Save: they return at once, the save running as an
  // action of its own.
  virtual void SaveAsync() = 0;
  virtual void SaveAsAsync() = 0;
  // Saves a modified document under the next free numbered name beside its file; the document
  // keeps its own name.
  virtual void SaveIterativeAsync() = 0;
};
