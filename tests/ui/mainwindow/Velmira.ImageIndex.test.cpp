#include "ui/mainwindow/Velmira.ImageIndex.h"

#include "core/base/Core.Exception.h"
#include "ui/mainwindow/Velmira.SharedImages.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QSvgRenderer>
#include <gtest/gtest.h>

#include <set>

TEST(ImageIndex, ListsEveryImageResourceOnceAndEachIsAnImageOfItsKind) {
  const std::vector<TImageIndexEntry> entries = ReadImageIndex();
  const std::set<QString> lists{QStringLiteral("ButtonImages"), QStringLiteral("HistoryImages"),
                                QStringLiteral("ToolImages"),   QStringLiteral("ExpressionImages"),
                                QStringLiteral("ProfileImages"), QStringLiteral("Picture")};
  std::set<QString> paths;
  std::set<std::pair<QString, QString>> names;
  for (const TImageIndexEntry& entry : entries) {
    SCOPED_TRACE(entry.Path.toStdString());
    EXPECT_TRUE(lists.contains(entry.List));
    EXPECT_TRUE(paths.insert(entry.Path).second) << "listed twice";
    EXPECT_TRUE(names.insert({entry.List, entry.Name}).second) << "a name twice in one list";
    ASSERT_TRUE(QFile::exists(entry.Path));
    if (entry.List == u"Picture") {
      EXPECT_TRUE(entry.Path.endsWith(QStringLiteral(".bmp")));
      continue;
    }
    QSvgRenderer renderer(entry.Path);
    EXPECT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 24, 24));
  }
  const QString indexFile = QString::fromLatin1(ImageIndexFileName);
  for (QDirIterator it(QString::fromLatin1(ImageResourceFolder), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
    const QString path = it.next();
    EXPECT_TRUE(path == indexFile || paths.contains(path)) << path.toStdString() << " is not in the index";
  }
}

TEST(ImageIndex, TheIndexEnumerationsNameTheImagesAtTheirPlaces) {
  const std::vector<TImageIndexEntry> entries = ReadImageIndex();
  auto namesOf = [&](const char* list) {
    QStringList names;
    for (const TImageIndexEntry& entry : entries)
      if (entry.List == QLatin1String(list))
        names << entry.Name;
    return names;
  };
  const QStringList buttons = namesOf("ButtonImages");
  const std::pair<TButtonImage, const char*> buttonTable[] = {
      {TButtonImage::FileNew, "FileNew"},       {TButtonImage::FileOpen, "FileOpen"},
      {TButtonImage::FileSave, "FileSave"},     {TButtonImage::FileSaveAs, "FileSaveAs"},
      {TButtonImage::FileClose, "FileClose"},   {TButtonImage::FilePrint, "FilePrint"},
      {TButtonImage::EditUndo, "EditUndo"},     {TButtonImage::EditRedo, "EditRedo"},
      {TButtonImage::EditCut, "EditCut"},       {TButtonImage::EditCopy, "EditCopy"},
      {TButtonImage::EditPaste, "EditPaste"},   {TButtonImage::EditDelete, "EditDelete"}};
  ASSERT_EQ(buttons.size(), qsizetype(std::size(buttonTable)));
  for (const auto& [index, name] : buttonTable)
    EXPECT_EQ(buttons[int(index)], QLatin1String(name));
  const QStringList tools = namesOf("ToolImages");
  EXPECT_EQ(tools, QStringList({QStringLiteral("ToolBrush"), QStringLiteral("ToolEraser"),
                                QStringLiteral("ToolSelection"), QStringLiteral("ToolMove")}));
  EXPECT_EQ(tools.indexOf(QStringLiteral("ToolMove")), int(TToolImage::ToolMove));
}

TEST(ImageIndex, SkipsCommentsAndBlankLinesAndNamesTheFirstMalformedLine) {
  const std::vector<TImageIndexEntry> entries =
      ParseImageIndex(QStringLiteral("# a comment\n\n  ToolImages  Brush\ttools/Brush.svg  \r\nPicture About About.bmp"));
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].List, QStringLiteral("ToolImages"));
  EXPECT_EQ(entries[0].Name, QStringLiteral("Brush"));
  EXPECT_EQ(entries[0].Path, QStringLiteral(":/velmira/mainwindow/images/tools/Brush.svg"));
  for (const char* text : {"ToolImages Brush\n", "a b c d\n", "# fine\nok ok ok\nnot ok\n"}) {
    try {
      ParseImageIndex(QString::fromLatin1(text));
      ADD_FAILURE() << text;
    } catch (const EVelmiraError& e) {
      EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("Image index line "))) << e.what();
    }
  }
  try {
    ParseImageIndex(QStringLiteral("# fine\nok ok ok\nnot ok\n"));
  } catch (const EVelmiraError& e) {
    EXPECT_STREQ(e.what(), "Image index line 3 is not a list, a name and a file");
  }
}

TEST(SharedImages, LoadsTheAboutPicture) {
  QImage picture;
  TSharedImages().LoadAboutImage(picture);
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.size(), QSize(480, 270));
}
