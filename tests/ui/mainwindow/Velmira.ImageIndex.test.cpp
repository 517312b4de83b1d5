/*
 * Checks the text index that gives each image list its files, and the enumerations that address
 * places in those lists. Two tests read the built-in index through ReadImageIndex and compare it
 * with the resource folder and with the enumerators' values. A third feeds ParseImageIndex its own
 * text, so it does not depend on which images are built in. The last loads the About picture
 * through TSharedImages.
 */
#include "ui/mainwindow/Velmira.ImageIndex.h"

#include "core/base/Core.Exception.h"
#include "ui/mainwindow/Velmira.SharedImages.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QSvgRenderer>
#include <gtest/gtest.h>

#include <map>
#include <set>

// A file may serve several lists (the history shows the tools' images), but only once each.
TEST(ImageIndex, ListsEveryImageResourceOnceAListAndEachIsAnImageOfItsKind) {
  const std::vector<TImageIndexEntry> entries = ReadImageIndex();
  const std::set<QString> lists{QStringLiteral("ButtonImages"), QStringLiteral("HistoryImages"),
                                QStringLiteral("ToolImages"),   QStringLiteral("ExpressionImages"),
                                QStringLiteral("ProfileImages"), QStringLiteral("EventLogImages"), QStringLiteral("InfoImages"),
                                QStringLiteral("Picture")};
  // Holds the files of all lists together for the reverse check at the end. The two sets below key
  // on the list as well, so one file under ToolImages and HistoryImages passes, while a second
  // time under ToolImages makes insert answer false and fails.
  std::set<QString> paths;
  std::set<std::pair<QString, QString>> listedPaths;
  std::set<std::pair<QString, QString>> names;
  for (const TImageIndexEntry& entry : entries) {
    SCOPED_TRACE(entry.Path.toStdString());
    EXPECT_TRUE(lists.contains(entry.List));
    paths.insert(entry.Path);
    EXPECT_TRUE(listedPaths.insert({entry.List, entry.Path}).second) << "listed twice in one list";
    EXPECT_TRUE(names.insert({entry.List, entry.Name}).second) << "a name twice in one list";
    // An assertion that ends the test, as the renderer below would have no file to load.
    ASSERT_TRUE(QFile::exists(entry.Path));
    // Picture entries are bitmaps, so they skip the SVG checks below.
    if (entry.List == u"Picture") {
      EXPECT_TRUE(entry.Path.endsWith(QStringLiteral(".bmp")));
      continue;
    }
    QSvgRenderer renderer(entry.Path);
    EXPECT_TRUE(renderer.isValid());
    // An icon drawn on another grid, say 0 0 16 16, is a valid SVG but fails here.
    EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 24, 24));
  }
  const QString indexFile = QString::fromLatin1(ImageIndexFileName);
  // Goes the other way, from the files to the index, so a file added to the resources without an
  // index line fails. The index file is the one path excused from being listed.
  for (QDirIterator it(QString::fromLatin1(ImageResourceFolder), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
    const QString path = it.next();
    EXPECT_TRUE(path == indexFile || paths.contains(path)) << path.toStdString() << " is not in the index";
  }
}

TEST(ImageIndex, TheIndexEnumerationsNameTheImagesAtTheirPlaces) {
  // Keyed by list and place, since two lists may use the same index. Entries without an index
  // carry -1 and would overwrite each other here, which does not matter as only ButtonImages and
  // ToolImages are looked up.
  std::map<std::pair<QString, int>, QString> named;
  for (const TImageIndexEntry& entry : ReadImageIndex())
    named[{entry.List, entry.Index}] = entry.Name;
  // Answers an empty string for a place the index does not fill, so the comparison fails with the
  // expected name in its message; looking up with operator[] would add the missing place instead.
  auto nameAt = [&](const char* list, int index) {
    const auto found = named.find({QString::fromLatin1(list), index});
    return found != named.end() ? found->second : QString();
  };
  // C++ gives no text for an enumerator, so each is paired with its name by hand. Moving an index
  // line without moving its enumerator, or the reverse, breaks the pair.
  const std::pair<TButtonImage, const char*> buttonTable[] = {
      {TButtonImage::ArrowUp, "ArrowUp"},
      {TButtonImage::ArrowDown, "ArrowDown"},
      {TButtonImage::Folder, "Folder"},
      {TButtonImage::FileNew, "FileNew"},
      {TButtonImage::EditDelete, "EditDelete"},
      {TButtonImage::EditCopy, "EditCopy"},
      {TButtonImage::MergeDown, "MergeDown"},
      {TButtonImage::Settings, "Settings"},
      {TButtonImage::LockTransparency, "LockTransparency"},
      {TButtonImage::LockPosition, "LockPosition"},
      {TButtonImage::LockAll, "LockAll"},
      {TButtonImage::CloneMode, "CloneMode"},
      {TButtonImage::Menu, "Menu"},
      {TButtonImage::FileSave, "FileSave"},
      {TButtonImage::EditCut, "EditCut"},
      {TButtonImage::EditPaste, "EditPaste"},
      {TButtonImage::EditUndo, "EditUndo"},
      {TButtonImage::EditRedo, "EditRedo"},
      {TButtonImage::FileOpen, "FileOpen"},
      {TButtonImage::TextureScale, "TextureScale"},
      {TButtonImage::TextureContrast, "TextureContrast"},
      {TButtonImage::TextureBrightness, "TextureBrightness"},
      {TButtonImage::FileSaveAs, "FileSaveAs"},
      {TButtonImage::FileClose, "FileClose"},
      {TButtonImage::FilePrint, "FilePrint"},
      {TButtonImage::Feedback, "Feedback"}};
  for (const auto& [index, name] : buttonTable)
    EXPECT_EQ(nameAt("ButtonImages", int(index)), QLatin1String(name)) << name;
  // The position in this array is the expected index: ToolBrush at 0, ToolMove at 1, ToolShape at
  // 9. Inserting a name shifts all that follow it.
  const char* const tools[] = {"ToolBrush", "ToolMove",   "ToolSelection",       "ToolMagicWand", "ToolLasso",
                               "ToolCrop",  "ToolPerspectiveGrid", "ToolText", "ToolGradient",  "ToolShape",
                               "ToolEraser", "ToolStamp", "ToolDropper",         "ToolPaintBucket", "ToolZoom",
                               "ToolHand",  "ToolRotateView"};
  for (int i = 0; i < int(std::size(tools)); ++i)
    EXPECT_EQ(nameAt("ToolImages", i), QLatin1String(tools[i])) << i;
  // The loop above checks the index only. These two tie the enumeration to it: 17 names put
  // ToolRotateView at 16, and ToolShape fixes a place in the middle.
  EXPECT_EQ(int(TToolImage::ToolRotateView), int(std::size(tools)) - 1);
  EXPECT_EQ(nameAt("ToolImages", int(TToolImage::ToolShape)), QStringLiteral("ToolShape"));
}

TEST(ImageIndex, SkipsCommentsAndBlankLinesAndNamesTheFirstMalformedLine) {
  // One text holds what the parser must put up with: a comment, an empty line, spaces at both
  // ends, a tab between fields, a carriage return before the line feed, and a last line without a
  // line feed.
  const std::vector<TImageIndexEntry> entries = ParseImageIndex(
      QStringLiteral("# a comment\n\n  ToolImages 7  Brush\ttools/Brush.svg  \r\nPicture About About.bmp\n"
                     "ToolImages 0 Other tools/Other.svg\nButtonImages 7 Copy buttons/Copy.svg"));
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].List, QStringLiteral("ToolImages"));
  EXPECT_EQ(entries[0].Index, 7);
  EXPECT_EQ(entries[0].Name, QStringLiteral("Brush"));
  EXPECT_EQ(entries[0].Path, QStringLiteral(":/velmira/mainwindow/images/tools/Brush.svg"));
  EXPECT_EQ(entries[1].List, QStringLiteral("Picture"));
  // A Picture line has no index field, and -1 stands for that.
  EXPECT_EQ(entries[1].Index, -1);
  EXPECT_EQ(entries[1].Path, QStringLiteral(":/velmira/mainwindow/images/About.bmp"));
  EXPECT_EQ(entries[2].Index, 0);
  EXPECT_EQ(entries[3].Index, 7) << "another list may use the same index";
  struct TCase {
    const char* text;
    const char* message;
  };
  const TCase cases[] = {
      {"ToolImages Brush tools/Brush.svg\n",
       "Image index line 1 is not a list, an index from 0 to 999, a name and a file"},
      {"# fine\nPicture About About.bmp\nToolImages 1 Brush\n",
       "Image index line 3 is not a list, an index from 0 to 999, a name and a file"},
      {"ToolImages -1 Brush tools/Brush.svg\n",
       "Image index line 1 is not a list, an index from 0 to 999, a name and a file"},
      {"ToolImages 1000 Brush tools/Brush.svg\n",
       "Image index line 1 is not a list, an index from 0 to 999, a name and a file"},
      {"ToolImages 2x Brush tools/Brush.svg\n",
       "Image index line 1 is not a list, an index from 0 to 999, a name and a file"},
      {"Picture 3 About About.bmp\n", "Image index line 1 is not a list, an index from 0 to 999, a name and a file"},
      {"ToolImages 4 Brush tools/Brush.svg\n\nToolImages 4 Eraser tools/Eraser.svg\n",
       "Image index line 3 gives index 4, which ToolImages already holds"},
  };
  for (const TCase& c : cases) {
    try {
      ParseImageIndex(QString::fromLatin1(c.text));
      // Without this a malformed line that the parser accepts would pass the test silently.
      ADD_FAILURE() << c.text;
    } catch (const EVelmiraError& e) {
      EXPECT_STREQ(e.what(), c.message) << c.text;
    }
  }
}

TEST(SharedImages, LoadsTheAboutPicture) {
  QImage picture;
  // The picture belongs to the caller and is read after the temporary TSharedImages is gone.
  TSharedImages().LoadAboutImage(picture);
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.size(), QSize(480, 270));
}
