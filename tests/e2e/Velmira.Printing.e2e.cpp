// Printing in the real program: File > Print with Preview..., crop marks and labels ticked in
// the preview, Print, the print dialog accepted; the page goes to a PDF file.

#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "document/Core.DocumentData.h"
#include "tests/e2e/Velmira.E2E.Kit.h"

#include <QCheckBox>
#include <QFile>
#include <QPrintDialog>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// Null when no document is active. The local shared pointer is gone on return, so use the result
// at once and do not keep it across steps.
TDocumentData* PrintedData() {
  const std::shared_ptr<IDocument> active = Service<IDocuments>()->GetActive();
  return active ? active->Data() : nullptr;
}

// Both flags start false and are set only inside the steps, so a step that is never reached counts
// as a failure.
[[noreturn]] void RunPrintWithPreviewRoad(const TRoot& root) {
  root.Apply();
  const QString pdf = root.In("tmp") + QStringLiteral("/printed.pdf");
  // Set before the walk, so that the path is in place by the time anything is printed.
  qputenv("VELMIRA_PRINT_TO_PDF", pdf.toUtf8());
  bool previewed = false, printed = false;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      FileNew(),
      {"File > Print with Preview...", [] { Click("MenuPrintWithPreview"); },
       [&] {
         // This condition is asked again and again, and it does the work as the windows come up:
         // it clicks Print in the preview, then accepts the print dialog, and each time returns
         // false to be asked again. Only when neither window is the modal one does it look for the
         // file.
         QWidget* modal = ModalWindow();
         if (modal && modal->objectName() == u"PrintPreviewForm") {
           auto* marks = modal->findChild<QCheckBox*>(QStringLiteral("CutMarksBox"));
           auto* labels = modal->findChild<QCheckBox*>(QStringLiteral("CaptionBox"));
           auto* centre = modal->findChild<QCheckBox*>(QStringLiteral("CenterDocumentBox"));
           auto* fit = modal->findChild<QCheckBox*>(QStringLiteral("ScaleToPaperBox"));
           auto* more = modal->findChild<QCheckBox*>(QStringLiteral("MoreOptionsBox"));
           auto* output = modal->findChild<QWidget*>(QStringLiteral("GroupBox3"));
           // Must come before the visibility of GroupBox3 is read below, as that group is expected
           // on screen once the further options are ticked.
           if (more) more->setChecked(true);
           previewed = marks && labels && centre && centre->isChecked() && fit && fit->isChecked() && output &&
                       output->isVisible();
           if (marks) marks->setChecked(true);
           if (labels) labels->setChecked(true);
           // click() runs the button's handlers before it returns, so both boxes have to be ticked
           // by now or the print would start without them.
           modal->findChild<QPushButton*>(QStringLiteral("PrintBtn"))->click();
           return false;
         }
         if (auto* dialog = qobject_cast<QPrintDialog*>(modal)) {
           dialog->accept();
           return false;
         }
         // The file can exist while it is still being written, so its presence alone does not end
         // the step.
         return QFile::exists(pdf) && Unlocked();
       }},
      {"the printed file",
       [&] {
         QFile file(pdf);
         // A file that cannot be opened gives an empty array, which fails the "%PDF" test below
         // and leaves the flag false.
         const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
         // Latin-1 turns each byte into one character, so the binary parts of the PDF cannot break
         // the text searches.
         const QString text = QString::fromLatin1(bytes);
         const TDocumentData* data = PrintedData();
         // The lookahead keeps the page tree out of the count: "/Type /Page" counts, "/Type
         // /Pages" does not. A file with one tree node and one page gives 1.
         const int pages = int(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
         // The bytes show one page with an image; the marks and the caption are checked in the
         // document's print settings, where the two ticks from the preview must have arrived.
         printed = bytes.startsWith("%PDF") && pages == 1 && text.contains(QStringLiteral("/Subtype /Image")) && data &&
                   data->PrintSettings().Valid() &&
                   data->PrintSettings().Options().Contains(TDocumentDataPrintSettingsOption::CutMarks) &&
                   data->PrintSettings().Options().Contains(TDocumentDataPrintSettingsOption::Caption);
         std::fprintf(stderr, "pdf of %lld bytes, %d pages\n", static_cast<long long>(bytes.size()), pages);
       },
       [] { return true; }},
      {"the document set aside",
       [] {
         // A document left modified could make Exit stop to ask about saving.
         for (const std::shared_ptr<IDocument>& document : Service<IDocuments>()->GetAll())
           document->Data()->SetModified(false);
       },
       [] { return true; }},
      FileExit(),
  };
  const auto [code, at] = WalkRoad(steps);
  std::fprintf(stderr, "code %d step %s previewed %d printed %d\n", code, at, int(previewed), int(printed));
  // _Exit ends the child without running destructors or exit handlers. Code 3 marks a failed road,
  // so the test fails on the exit code as well as on the printed line.
  std::_Exit(code == 0 && previewed && printed ? 0 : 3);
}

} // namespace

TEST(Entry, PrintWithPreviewWritesOnePageWithImageCaptionAndMarks) {
  const TRoot root;
  EXPECT_EXIT(RunPrintWithPreviewRoad(root), ::testing::ExitedWithCode(0), "code 0 step Exit previewed 1 printed 1");
}
