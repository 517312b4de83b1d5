#pragma once
// The program's own images as the index file of its image resources lists them: which list
// holds each, its name, its resource path. An image's index in its list is its place among
// that list's lines, which the enumerations below name.

#include <QString>

#include <vector>

enum class TButtonImage : int {
  FileNew,
  FileOpen,
  FileSave,
  FileSaveAs,
  FileClose,
  FilePrint,
  EditUndo,
  EditRedo,
  EditCut,
  EditCopy,
  EditPaste,
  EditDelete,
};

enum class TToolImage : int { ToolBrush, ToolEraser, ToolSelection, ToolMove };

struct TImageIndexEntry {
  // "ButtonImages", "HistoryImages", "ToolImages", "ExpressionImages", "ProfileImages", or
  // "Picture" for a picture of its own.
  QString List;
  QString Name;
  // The resource path, ":/velmira/mainwindow/images/<file>".
  QString Path;
};

// The folder of the image resources and its index file.
inline constexpr char ImageResourceFolder[] = ":/velmira/mainwindow/images";
inline constexpr char ImageIndexFileName[] = ":/velmira/mainwindow/images/Images.index";

// The entries of an index text, in order: blank lines and lines starting with '#' are passed
// over; every other line is three words. Raises EVelmiraError naming the first line that is not.
std::vector<TImageIndexEntry> ParseImageIndex(const QString& text);
// The program's index, read from its resources.
std::vector<TImageIndexEntry> ReadImageIndex();
