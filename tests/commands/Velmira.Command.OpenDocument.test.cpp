#include "commands/Velmira.Command.OpenDocument.h"

#include "tests/commands/Velmira.Commands.CreationEvent.h"
#include "tests/commands/Velmira.Commands.FileKit.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

class OpenDocument : public TFileCommandTest {
protected:
  // Saves a painted document under the name through the writer plug-in; none stays open.
  void SaveFile(const QString& fileName) {
    auto document = Painted(50, QString());
    ASSERT_TRUE(Host->SaveDocument(document->Data(), fileName, {}));
    Documents->Close(50);
  }
  void OpenFile(const QString& fileName, bool updateMRU = true) {
    Execute(nullptr, TCommandName::OpenDocument, std::make_shared<TOpenDocumentCommandParameter>(fileName, updateMRU));
  }
  TCanExecuteResult Verdict(const QString& fileName) {
    return TOpenDocumentCommand(Documents, Host, Localization, MRU)
        .CanExecute(nullptr, std::make_shared<TOpenDocumentCommandParameter>(fileName, true));
  }
};

TEST_F(OpenDocument, AFileWithoutEventsGetsTheOneEventThatCreatesIt) {
  const QString file = Path(QStringLiteral("Plain.vmd"));
  SaveFile(file);
  OpenFile(file);
  ASSERT_TRUE(LastResult());
  ASSERT_EQ(Documents->Opened.size(), 1u);
  ExpectOnlyCreationEvent(*Documents->Opened[0]->Data(),
                          TNewDocumentCommandParameter(QStringLiteral("Plain.vmd"), 24, 16, 72, TZTKColorMode::RGB8,
                                                       false, TColorRGB8{}));
  EXPECT_EQ(MRU->GetFileNames(), QStringList(file));
  EXPECT_EQ(Documents->GetActive(), Documents->Opened[0]);
}

TEST_F(OpenDocument, TheSameFileActivatesItsWindowButAnotherLetterCaseIsAnotherFile) {
  const QString lower = Path(QStringLiteral("a.vmd"));
  const QString upper = Path(QStringLiteral("A.vmd"));
  SaveFile(lower);
  SaveFile(upper);
  ASSERT_TRUE(QFile::link(lower, Path(QStringLiteral("link.vmd"))));
  OpenFile(lower);
  ASSERT_EQ(Documents->Opened.size(), 1u);
  const std::shared_ptr<IDocument> first = Documents->Opened[0];
  OpenFile(upper);
  ASSERT_EQ(Documents->Opened.size(), 2u);
  EXPECT_EQ(Documents->GetActive(), Documents->Opened[1]);
  OpenFile(Path(QStringLiteral("link.vmd")), false);
  OpenFile(Dir.path() + QStringLiteral("/./a.vmd"));
  EXPECT_EQ(Documents->Opened.size(), 2u);
  EXPECT_EQ(Documents->GetActive(), first);
  EXPECT_EQ(MRU->GetFileNames(), QStringList({Dir.path() + QStringLiteral("/./a.vmd"), upper, lower}));
}

TEST_F(OpenDocument, SeveralFilesOpenInOrderAndAMissingOneIsRefusedAlone) {
  SaveFile(Path(QStringLiteral("1.vmd")));
  SaveFile(Path(QStringLiteral("3.vmd")));
  Execute(nullptr, TCommandName::OpenDocument,
          TCommandParameters{std::make_shared<TOpenDocumentCommandParameter>(Path(QStringLiteral("1.vmd")), true),
                             std::make_shared<TOpenDocumentCommandParameter>(Path(QStringLiteral("2.vmd")), true),
                             std::make_shared<TOpenDocumentCommandParameter>(Path(QStringLiteral("3.vmd")), true)});
  ASSERT_EQ(Documents->Opened.size(), 2u);
  EXPECT_EQ(Documents->Opened[0]->Data()->FileName(), Path(QStringLiteral("1.vmd")));
  EXPECT_EQ(Documents->Opened[1]->Data()->FileName(), Path(QStringLiteral("3.vmd")));
  EXPECT_EQ(BoxMessages(), QStringList(QStringLiteral(
                               "Could not complete your request because one or more parameters are not valid.")));
}

TEST_F(OpenDocument, WhatIsNoRegularFileOrNoKnownFormatIsRefused) {
  const QString good = Path(QStringLiteral("good.vmd"));
  SaveFile(good);
  ASSERT_TRUE(QDir(Dir.path()).mkdir(QStringLiteral("folder.vmd")));
  ASSERT_EQ(::mkfifo(QFile::encodeName(Path(QStringLiteral("pipe.vmd"))).constData(), 0600), 0);
  ASSERT_TRUE(QFile::copy(good, Path(QStringLiteral("noextension"))));
  ASSERT_TRUE(QFile::copy(good, Path(QStringLiteral("picture.xyz"))));
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), Path(QStringLiteral("zero.vmd"))));
  struct TCase {
    QString Name;
    TCanExecuteResult Result;
  };
  for (const TCase& c : {TCase{good, TCanExecuteResult::Ok},
                         TCase{Path(QStringLiteral("missing.vmd")), TCanExecuteResult::InvalidParameter},
                         TCase{Path(QStringLiteral("folder.vmd")), TCanExecuteResult::InvalidParameter},
                         TCase{Path(QStringLiteral("pipe.vmd")), TCanExecuteResult::InvalidParameter},
                         TCase{QStringLiteral("/dev/zero"), TCanExecuteResult::InvalidParameter},
                         TCase{Path(QStringLiteral("zero.vmd")), TCanExecuteResult::InvalidParameter},
                         TCase{QString(), TCanExecuteResult::InvalidParameter},
                         TCase{Path(QStringLiteral("noextension")), TCanExecuteResult::FileNotSupported},
                         TCase{Path(QStringLiteral("picture.xyz")), TCanExecuteResult::FileNotSupported}})
    EXPECT_EQ(Verdict(c.Name), c.Result) << c.Name.toStdString();
  OpenFile(Path(QStringLiteral("pipe.vmd")));
  OpenFile(Path(QStringLiteral("picture.xyz")));
  EXPECT_EQ(BoxMessages(),
            QStringList({QStringLiteral("Could not complete your request because one or more parameters are not valid."),
                         QStringLiteral("Could not complete your request because the file format is not supported.")}));
  EXPECT_TRUE(Documents->Opened.empty());
  EXPECT_TRUE(MRU->GetFileNames().isEmpty());
}

TEST_F(OpenDocument, ADamagedOrUnreadableFileOpensNothing) {
  const QString good = Path(QStringLiteral("good.vmd"));
  SaveFile(good);
  WriteAll(Path(QStringLiteral("cut.vmd")), ReadAll(good).left(ReadAll(good).size() / 2));
  WriteAll(Path(QStringLiteral("empty.vmd")), QByteArray());
  ASSERT_TRUE(QFile::copy(good, Path(QStringLiteral("locked.vmd"))));
  ASSERT_EQ(::chmod(QFile::encodeName(Path(QStringLiteral("locked.vmd"))).constData(), 0), 0);
  for (const char* name : {"cut.vmd", "empty.vmd"}) {
    OpenFile(Path(QString::fromLatin1(name)));
    EXPECT_FALSE(LastResult()) << name;
  }
  {
    TWithoutFileOverride guard;
    Execute(nullptr, TCommandName::OpenDocument,
            std::make_shared<TOpenDocumentCommandParameter>(Path(QStringLiteral("locked.vmd")), true),
            TCommandOptions{TCommandOption::ExecuteSynchronous});
  }
  EXPECT_FALSE(LastResult());
  EXPECT_TRUE(Documents->Opened.empty());
  EXPECT_TRUE(MRU->GetFileNames().isEmpty());
  EXPECT_TRUE(Interaction->AllZero());
}

}  // namespace
