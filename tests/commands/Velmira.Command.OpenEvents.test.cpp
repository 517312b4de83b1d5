#include "commands/Velmira.Command.OpenEvents.h"
#include "commands/Velmira.Command.SaveEvents.h"

#include "tests/commands/Velmira.Commands.FileKit.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Notes what it was asked to write.
class TRecordingSaver : public IEventsSaver {
public:
  bool SaveToFile(TEvents* events, int32_t historyCount, const QString& fileName, TEventsProtectionKind protection,
                  bool embedPresets) override {
    Events = events;
    HistoryCount = historyCount;
    FileName = fileName;
    Protection = protection;
    EmbedPresets = embedPresets;
    return true;
  }
  TEvents* Events = nullptr;
  int32_t HistoryCount = -1;
  QString FileName;
  TEventsProtectionKind Protection = TEventsProtectionKind::None;
  bool EmbedPresets = false;
};

class OpenEvents : public TFileCommandTest {
protected:
  TCanExecuteResult Verdict(const QString& fileName) {
    return TOpenEventsCommand(Documents, Tools, Loader)
        .CanExecute(nullptr, std::make_shared<TOpenEventsCommandParameter>(fileName));
  }
  // A recording of one new document, saved under the name.
  void Record(const QString& fileName) {
    Execute(nullptr, TCommandName::NewDocument,
            std::make_shared<TNewDocumentCommandParameter>(QStringLiteral("Rec"), 10, 10, 72, TZTKColorMode::RGB8,
                                                           false, TColorRGB8{}));
    Execute(Documents->GetActive(), TCommandName::SaveEvents,
            std::make_shared<TSaveEventsCommandParameter>(fileName, TEventsProtectionKind::None, false));
  }
};

TEST_F(OpenEvents, OnlyRegularFilesWithTheEventsExtensionInAnyCaseAreAccepted) {
  const QString recording = Path(QStringLiteral("good.vme"));
  Record(recording);
  ASSERT_TRUE(QFile::exists(recording));
  ASSERT_TRUE(QFile::copy(recording, Path(QStringLiteral("LOUD.VME"))));
  ASSERT_TRUE(QFile::copy(recording, Path(QStringLiteral("document.vmd"))));
  ASSERT_TRUE(QFile::copy(recording, Path(QStringLiteral("vme"))));
  ASSERT_TRUE(QDir(Dir.path()).mkdir(QStringLiteral("folder.vme")));
  ASSERT_EQ(::mkfifo(QFile::encodeName(Path(QStringLiteral("pipe.vme"))).constData(), 0600), 0);
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), Path(QStringLiteral("zero.vme"))));
  struct TCase {
    QString Name;
    TCanExecuteResult Result;
  };
  for (const TCase& c : {TCase{recording, TCanExecuteResult::Ok}, TCase{Path(QStringLiteral("LOUD.VME")), TCanExecuteResult::Ok},
                         TCase{Path(QStringLiteral("document.vmd")), TCanExecuteResult::FileNotSupported},
                         TCase{Path(QStringLiteral("vme")), TCanExecuteResult::FileNotSupported},
                         TCase{Path(QStringLiteral("missing.vme")), TCanExecuteResult::InvalidParameter},
                         TCase{Path(QStringLiteral("folder.vme")), TCanExecuteResult::InvalidParameter},
                         TCase{Path(QStringLiteral("pipe.vme")), TCanExecuteResult::InvalidParameter},
                         TCase{Path(QStringLiteral("zero.vme")), TCanExecuteResult::InvalidParameter}})
    EXPECT_EQ(Verdict(c.Name), c.Result) << c.Name.toStdString();
  EXPECT_EQ(TOpenEventsCommand(Documents, Tools, Loader).CanExecute(nullptr, std::make_shared<TCountedParameter>()),
            TCanExecuteResult::InvalidParameter);
}

TEST_F(OpenEvents, ARecordingInCapitalsPlaysAndTheToolBeforeComesBack) {
  Record(Path(QStringLiteral("good.vme")));
  ASSERT_TRUE(QFile::rename(Path(QStringLiteral("good.vme")), Path(QStringLiteral("GOOD.VME"))));
  Execute(nullptr, TCommandName::OpenEvents, std::make_shared<TOpenEventsCommandParameter>(Path(QStringLiteral("GOOD.VME"))));
  EXPECT_TRUE(LastResult());
  EXPECT_EQ(Tools->Playback->Played, 1);
  EXPECT_EQ(Documents->GetActive()->Data()->FileName(), QStringLiteral("Rec Copy"));
  EXPECT_EQ(Tools->GetActive(), Tools->Move);
}

TEST_F(OpenEvents, ACorruptRecordingPlaysNothingAndStillAnswersTrue) {
  Record(Path(QStringLiteral("good.vme")));
  const QByteArray good = ReadAll(Path(QStringLiteral("good.vme")));
  QByteArray flipped = good;
  flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x5a);
  WriteAll(Path(QStringLiteral("cut.vme")), good.left(good.size() - 3));
  WriteAll(Path(QStringLiteral("flipped.vme")), flipped);
  WriteAll(Path(QStringLiteral("empty.vme")), QByteArray());
  WriteAll(Path(QStringLiteral("text.vme")), QByteArray("not a recording at all"));
  const size_t opened = Documents->Opened.size();
  for (const char* name : {"cut.vme", "empty.vme", "text.vme"}) {
    Execute(nullptr, TCommandName::OpenEvents, std::make_shared<TOpenEventsCommandParameter>(Path(QString::fromLatin1(name))));
    EXPECT_TRUE(LastResult()) << name;
  }
  EXPECT_EQ(Tools->Playback->Plays, 0);
  EXPECT_TRUE(Tools->Activations.empty());
  EXPECT_EQ(Documents->Opened.size(), opened);
  // A damaged byte inside may still read; whatever plays, the tool comes back.
  Execute(nullptr, TCommandName::OpenEvents, std::make_shared<TOpenEventsCommandParameter>(Path(QStringLiteral("flipped.vme"))));
  EXPECT_TRUE(LastResult());
  EXPECT_EQ(Tools->GetActive(), Tools->Move);
  EXPECT_TRUE(ErrorHandler->Reports().empty());
  EXPECT_TRUE(Interaction->AllZero());
}

TEST_F(OpenEvents, SaveEventsPassesTheListHistoryCountNameAndOptionsAndIsNeverRecorded) {
  auto saver = std::make_shared<TRecordingSaver>();
  TSaveEventsCommand command(saver, Preferences);
  auto data = std::make_unique<TDocumentData>(QString(), 8, 8, 72, TZTKColorMode::RGB8, QString(), 0, false, QString());
  auto document = std::make_shared<TRecordingDocument>(7, std::move(data));
  auto parameter = std::make_shared<TSaveEventsCommandParameter>(Path(QStringLiteral("x.VME")),
                                                                 TEventsProtectionKind::Password, true);
  ASSERT_TRUE(Run(command, document, parameter));
  EXPECT_EQ(saver->Events, &document->Data()->Events());
  EXPECT_EQ(saver->HistoryCount, 0);
  EXPECT_EQ(saver->FileName, Path(QStringLiteral("x.vme")));
  EXPECT_EQ(saver->Protection, TEventsProtectionKind::Password);
  EXPECT_TRUE(saver->EmbedPresets);
  EXPECT_EQ(document->Data()->Events().Count(), 0);
  EXPECT_EQ(command.CanExecute(nullptr, parameter), TCanExecuteResult::InvalidParameter);
  EXPECT_EQ(command.CanExecute(document, std::make_shared<TSaveEventsCommandParameter>(
                                             QStringLiteral("/dev/null"), TEventsProtectionKind::None, false)),
            TCanExecuteResult::InvalidParameter);
  document->Data()->Events().Protection().ProtectFull();
  EXPECT_EQ(command.CanExecute(document, parameter), TCanExecuteResult::NotSupported);
}

}  // namespace
