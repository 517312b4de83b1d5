#pragma once
// The program's own images as the index file of its image resources lists them: which list
// holds each and at which index, its name, its resource path. Each line gives its image's
// index, so that moving or adding lines renumbers nothing.

#include <QString>

#include <vector>

// The places of the button and tool images in their lists, which the palettes, frames and
// controls use by number.
enum class TButtonImage : int {
  ArrowUp = 2,
  ArrowDown = 3,
  Folder = 4,
  FileNew = 5,
  EditDelete = 6,
  EditCopy = 7,
  MergeDown = 8,
  Settings = 9,
  LockTransparency = 10,
  LockPosition = 11,
  LockAll = 12,
  CloneMode = 13,
  Menu = 16,
  FileSave = 23,
  EditCut = 24,
  EditPaste = 25,
  EditUndo = 26,
  EditRedo = 27,
  FileOpen = 67,
  TextureScale = 77,
  TextureContrast = 78,
  TextureBrightness = 79,
  FileSaveAs = 80,
  FileClose = 81,
  FilePrint = 82,
  Feedback = 83,
};

enum class TToolImage : int {
  ToolBrush,
  ToolMove,
  ToolSelection,
  ToolMagicWand,
  ToolLasso,
  ToolCrop,
  ToolPerspectiveGrid,
  ToolText,
  ToolGradient,
  ToolShape,
  ToolEraser,
  ToolStamp,
  ToolDropper,
  ToolPaintBucket,
  ToolZoom,
  ToolHand,
  ToolRotateView,
};

struct TImageIndexEntry {
  // "ButtonImages", "HistoryImages", "ToolImages", "ExpressionImages", "ProfileImages", or
  // "Picture" for a picture of its own.
  QString List;
  // The image's place in its list; -1 for a picture.
  int Index = -1;
  QString Name;
  // The resource path, ":/velmira/mainwindow/images/<file>".
  QString Path;
};

// The folder of the image resources and its index file.
inline constexpr char ImageResourceFolder[] = ":/velmira/mainwindow/images";
inline constexpr char ImageIndexFileName[] = ":/velmira/mainwindow/images/Images.index";

// The highest index an image list line may give.
inline constexpr int MaxImageIndex = 999;

// The entries of an index text, in order: blank lines and lines starting with '#' are passed
// over; every other line is a list, an index from 0 to MaxImageIndex, a name and a file, or
// "Picture", a name and a file. Raises EVelmiraError naming the first line that is neither,
// or that gives an index its list already holds.
std::vector<TImageIndexEntry> ParseImageIndex(const QString& text);
// The program's index, read from its resources.
std::vector<TImageIndexEntry> ReadImageIndex();
