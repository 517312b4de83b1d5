// The file information window and its command: rows under headers as plain text, and the
// command's answers for missing documents and Exif data.

#include "ui/dialogs/FileInformationFormUnit.Export.h"

#include "commands/Velmira.Command.ShowFileInformation.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Exif.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/support/Velmira.StandIn.MemoryDocuments.h"

#include <QLabel>
#include <QScrollArea>
#include <gtest/gtest.h>

#include <memory>

namespace FileInformationFormTests {

// Holds the documents that the window and the command work on. Active stays null until a test
// calls Open(), so a test can also start without a document.
class FileInformationForm : public TEngineTest {
protected:
  void TearDown() override {
    Documents.reset();
    TEngineTest::TearDown();
  }

  TDocumentData& Open() {
    auto data = std::make_unique<TDocumentData>(QStringLiteral("a.vmd"), 8, 8, 72, TZTKColorMode::RGB8, false,
                                                QString());
    // Taken before the move, which leaves data null. The reference is good as long as the document
    // in Active keeps its data.
    TDocumentData& result = *data;
    Active = std::make_shared<TRecordingDocument>(1, std::move(data));
    Documents->Add(Active);
    return result;
  }

  std::shared_ptr<TKitDocuments> Documents = std::make_shared<TKitDocuments>();
  std::shared_ptr<TRecordingDocument> Active;
};

TEST_F(FileInformationForm, ShowsHeadersAndValuesAsPlainText) {
  Exiv2::ExifData& exif = Open().Exif().ExifData();
  // A new document already has tags of its own; they go, so that exactly the two set here are
  // shown.
  exif.clear();
  // Markup on purpose: a label left to detect the format itself would show a bold x instead of the
  // text as written.
  exif["Exif.Image.Copyright"] = "<b>x</b>";
  // 3/1 is shown as "3 km/h", with a unit although no tag naming one is set.
  exif["Exif.GPSInfo.GPSSpeed"] = Exiv2::URational(3, 1);
  TFileInformationForm form(Documents, nullptr);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("File Information"));
  EXPECT_EQ(form.size(), QSize(600, 520));
  EXPECT_EQ(form.HeaderCount(), 2);
  QStringList texts;
  for (const QLabel* label : form.ContentBox->widget()->findChildren<QLabel*>()) {
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    texts.append(label->text());
  }
  // Two sections of three labels each: header, tag name, value. The list is compared in order, so
  // a value under the wrong header would fail.
  EXPECT_EQ(texts, (QStringList{"Main IFD", "Copyright", "<b>x</b>", "GPS sub-IFD", "Speed", "3 km/h"}));
}

TEST_F(FileInformationForm, NoActiveDocumentShowsNothing) {
  TFileInformationForm form(std::make_shared<TKitDocuments>(), nullptr);
  EXPECT_EQ(form.HeaderCount(), 0);
  EXPECT_TRUE(form.Rows().empty());
}

// Takes the place of the window and only counts the calls, so the command can run without a modal
// loop.
class CountingForm : public IFileInformationForm {
public:
  void Show() override { ++Shown; }
  int Shown = 0;
};

TEST_F(FileInformationForm, TheCommandNeedsADocumentWithExifData) {
  auto form = std::make_shared<CountingForm>();
  TShowFileInformationCommand command(form);
  EXPECT_EQ(command.CanExecute(nullptr, nullptr), TCanExecuteResult::InvalidParameter);
  TDocumentData& data = Open();
  // A new document carries the tags the program sets itself.
  EXPECT_EQ(command.CanExecute(Active, nullptr), TCanExecuteResult::Ok);
  data.Exif().ExifData().clear();
  EXPECT_EQ(command.CanExecute(Active, nullptr), TCanExecuteResult::NotSupported);
  // Execute shows the window and returns true although CanExecute has just answered NotSupported,
  // so it does not ask that question itself; that is left to the caller.
  EXPECT_TRUE(command.Execute(Active, nullptr));
  EXPECT_EQ(form->Shown, 1);
}

TEST_F(FileInformationForm, TheAccessRunsTheWindowOverTheActiveDocument) {
  Open();
  // No window can have -1 headers, so the check also fails if the callback never ran.
  int headers = -1;
  TFileInformationFormAccess access(Documents, nullptr, [&headers](TFileInformationForm& form) {
    headers = form.HeaderCount();
    // The callback returns a result without calling exec(), so no event loop is needed.
    return int(QDialog::Accepted);
  });
  access.Show();
  // Software and orientation in the main section, the colour space in the Exif one.
  EXPECT_EQ(headers, 2);
}

} // namespace FileInformationFormTests
