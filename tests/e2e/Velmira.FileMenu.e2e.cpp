// The File menu and the system clipboard in the real program: Save Events writes a protected
// event file the program reads back, Clone opens the faded copy and takes up the brush in
// clone mode, and images travel both ways between the program and another application.

#include "app/clipboard/Velmira.Clipboard.Exporter.h"
#include "commands/Velmira.Command.SelectAll.h"
#include "core/contracts/Velmira.Interfaces.Clipboard.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Events.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "files/events/Core.Events.h"
#include "files/events/Core.Events.VMEFileFormat.h"
#include "tests/e2e/Velmira.E2E.Kit.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Two roads through the running program, each in a child process of its own: one saves the
// recorded events and clones the document, the other passes images over the system clipboard to
// and from a peer process. The steps mix menu clicks with direct calls to the program's services,
// and their checks return false until the awaited state is there. Results gather in locals of the
// road captured by reference, so the steps depend on their order. Pixels are compared as packed
// byte rows, which the helpers produce from both the engine's bitmaps and Qt images.
TDocumentData* ActiveData() {
  const std::shared_ptr<IDocument> active = Service<IDocuments>()->GetActive();
  return active ? active->Data() : nullptr;
}

std::size_t DocumentCount() { return Service<IDocuments>()->GetAll().size(); }

// Reads the whole bitmap into rows without padding. The corner coordinates are inclusive, hence
// the minus one: a 101 x 51 bitmap with 4 bytes per pixel is read from 0, 0 to 100, 50 and gives
// 20604 bytes.
std::vector<uint8_t> PixelsOf(const TZTKBitmap& bitmap) {
  std::vector<uint8_t> data(std::size_t(bitmap.Width()) * bitmap.Height() * bitmap.Bpp());
  bitmap.TileManager()->ReadTileData(0, 0, bitmap.Width() - 1, bitmap.Height() - 1, data.data(),
                                     bitmap.Width() * bitmap.Bpp());
  return data;
}

// The image's rows one after the other, in Format_ARGB32 (the engine's B, G, R, A order).
std::vector<uint8_t> BytesOf(const QImage& image) {
  // A loaded image may come in another format, so it is converted first; the comparison is then
  // about pixel values and not about storage.
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  std::vector<uint8_t> bytes;
  for (int y = 0; y < argb.height(); ++y)
    bytes.insert(bytes.end(), argb.constScanLine(y), argb.constScanLine(y) + std::size_t(argb.width()) * 4);
  return bytes;
}

// Runs the command by name through the factory instead of a menu click. The step is done when the
// active document has a selection and the program is unlocked again.
TRoadStep SelectAll() {
  return {"everything selected",
          [] {
            Service<ICommandFactory>()->Execute(CommandNameToString(TCommandName::SelectAll),
                                                std::make_shared<TSelectAllCommandParameter>());
          },
          [] {
            TDocumentData* data = ActiveData();
            return data && data->Selection().IsPresent() && Unlocked();
          }};
}

// Nothing here is worth keeping: the documents are left without the save question.
TRoadStep SetDocumentsAside() {
  return {"the documents set aside",
          [] {
            // Goes through every open document and not just the active one, as the clone road ends
            // with two.
            for (const std::shared_ptr<IDocument>& document : Service<IDocuments>()->GetAll())
              document->Data()->SetModified(false);
          },
          [] { return true; }};
}

// ====================================================================================
// Save Events and Clone
// ====================================================================================

// File > Save Events: the save dialog answered with a name without extension, then the events
// options, which open with no protection and no presets, set to "Only allow playback".
TRoadStep SaveEvents(const QString& path, bool& optionsAsOpened) {
  // The check is called repeatedly and deals with whichever window is open at that moment,
  // returning false until the file exists and the program is unlocked. path is captured by value
  // because the step outlives this call; optionsAsOpened is a reference and must live until the
  // road ends.
  return {"File > Save Events", [] { Click("MenuSaveEvents"); },
          [path, &optionsAsOpened] {
            QWidget* modal = ModalWindow();
            if (qobject_cast<QFileDialog*>(modal)) {
              AnswerFileDialog(path);
              return false;
            }
            if (modal && modal->objectName() == u"SaveEventsForm") {
              auto* none = modal->findChild<QRadioButton*>(QStringLiteral("NoProtectionBtn"));
              auto* presets = modal->findChild<QCheckBox*>(QStringLiteral("EmbedPresetsBox"));
              // Noted before the click below changes the choice.
              optionsAsOpened = modal->windowTitle() == u"Events Options" && none && none->isChecked() && presets &&
                                !presets->isChecked();
              modal->findChild<QRadioButton*>(QStringLiteral("OnlyPlaybackBtn"))->click();
              modal->findChild<QPushButton*>(QStringLiteral("OkBtn"))->click();
              return false;
            }
            // The dialog got "recording" and the file awaited is "recording.vme", so the extension
            // has to come from the program.
            return QFileInfo::exists(path + QStringLiteral(".vme")) && Unlocked();
          }};
}

// The side of the black square the source gets before it is cloned.
constexpr int32_t CornerSize = 8;

// The events are saved before the corner is painted and the document cloned, so that the read-back
// compares the file with the same document it was written from.
[[noreturn]] void RunCloneAndSaveEventsRoad(const TRoot& root) {
  root.Apply();
  const QString events = root.In("recording");
  bool optionsAsOpened = false, saved = false, cloned = false;
  QString sourceName;
  int32_t recorded = 0;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      FileNew(),
      SelectAll(),
      SaveEvents(events, optionsAsOpened),
      {"the event file read back",
       [&] {
         QFile file(events + QStringLiteral(".vme"));
         const QByteArray head = file.open(QIODevice::ReadOnly) ? file.read(4) : QByteArray();
         // The file must begin with the three letters and one byte for the format. A file that
         // does not open leaves head empty and fails here as well.
         if (head != QByteArray("VME") + char(EventsFileFormat))
           FailRoad("the event file read back", QStringLiteral("the file starts with %1").arg(QString::fromLatin1(head.toHex())));
         TEvents read;
         int32_t historyCount = 0;
         if (!Service<IEventsLoader>()->LoadFromFile(events + QStringLiteral(".vme"), &read, historyCount))
           FailRoad("the event file read back", QStringLiteral("the program does not read it"));
         recorded = ActiveData()->Events().Count();
         // Equal counts alone would also hold for two empty lists, so at least one event is
         // required. The protection belongs to the saved file; the events of the open document
         // must stay unprotected.
         saved = read.Count() == recorded && recorded > 0 && read.Protection().Kind() == TEventsProtectionKind::Full &&
                 !ActiveData()->Events().Protection().Enabled();
         // Taken now, because after cloning the active document is the clone.
         sourceName = QFileInfo(ActiveData()->FileName()).completeBaseName();
       },
       [] { return true; }},
      {"a black corner in the source",
       [] {
         const TZTKBitmap& pixel = ActiveData()->Layer().Active()->Pixel();
         const int bpp = pixel.Bpp();
         std::vector<uint8_t> black(std::size_t(CornerSize) * CornerSize * bpp, 0);
         // Zero bytes alone would be transparent black with 4 bytes per pixel. Every fourth byte
         // is the alpha: offsets 3, 7 and so on to 255 in the 256 bytes of the square. With
         // another pixel size the loop does not run.
         for (std::size_t at = 3; bpp == 4 && at < black.size(); at += 4)
           black[at] = 255;
         pixel.TileManager()->WriteTileData(0, 0, CornerSize - 1, CornerSize - 1, black.data(), CornerSize * bpp);
       },
       [] { return true; }},
      {"File > Clone", [] { Click("MenuCloneDocument"); },
       [&] {
         if (DocumentCount() != 2 || !Unlocked())
           return false;
         const TDocumentData* clone = ActiveData();
         const std::shared_ptr<ITool> tool = Service<ITools>()->GetActive();
         const TZTKBitmap& pixel = clone->Layer().Active()->Pixel();
         // Two samples from the top row: the first byte of pixel 0, inside the black square, and
         // that of pixel 8, the first one beside it. With 4 bytes per pixel the second is at index
         // 32.
         const std::vector<uint8_t> pixels = PixelsOf(pixel);
         // Black at 25 % (alpha 64) over white: 255 * (255 - 64) / 255.
         const int corner = pixels[0], beside = pixels[std::size_t(CornerSize) * pixel.Bpp()];
         std::fprintf(stderr, "clone \"%s\" of \"%s\", %d layers, corner %d beside %d, tool %d, clone mode %d\n",
                      qPrintable(clone->FileName()), qPrintable(sourceName), clone->Layer().Count(), corner, beside,
                      tool ? int(tool->Name()) : -1, int(Service<IColors>()->GetCloneMode()));
         // One level of rounding is allowed, so 190 to 192 pass for the corner, while the
         // untouched white beside it must be exactly 255.
         cloned = clone->FileName() == QStringLiteral("Clone of ") + sourceName && clone->Layer().Count() == 1 &&
                  std::abs(corner - 191) <= 1 && beside == 255 && tool && tool->Name() == TToolName::Brush &&
                  Service<IColors>()->GetCloneMode();
         // Returns true even when cloned is false: the line above then shows the values found, and
         // the exit code reports the failure.
         return true;
       }},
      SetDocumentsAside(),
      FileExit(),
  };
  const auto [code, at] = WalkRoad(steps);
  std::fprintf(stderr, "code %d step %s options %d saved %d cloned %d\n", code, at, int(optionsAsOpened), int(saved),
               int(cloned));
  std::_Exit(code == 0 && optionsAsOpened && saved && cloned ? 0 : 3);
}

// ====================================================================================
// The system clipboard with another application
// ====================================================================================

// A 101 x 51 picture of opaque colours that tell every pixel from its neighbours.
QImage ForeignImage() {
  QImage image(101, 51, QImage::Format_ARGB32);
  // The masks wrap each channel at 256: the pixel at 60, 40 gets red 300 & 255 = 44, green 280 &
  // 255 = 24 and blue 180. qRgb sets the alpha to 255.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      image.setPixel(x, y, qRgb((x * 5) & 255, (y * 7) & 255, (x + y * 3) & 255));
  return image;
}

// The other application, started off the main thread's waits: the program's main thread must
// go on serving the clipboard while the peer reads it.
class TPeer {
public:
  // Returns without waiting for the process to come up. Its error output is merged in, so Printed
  // searches both channels.
  void Start(const QStringList& arguments) {
    FProcess.setProcessChannelMode(QProcess::MergedChannels);
    FProcess.start(QStringLiteral(VELMIRA_CLIPBOARD_PEER), arguments);
  }
  bool Printed(const char* text) {
    // readAll returns just the bytes that arrived since the last call, so they are collected; a
    // word split over two calls is still found.
    FOutput += FProcess.readAll();
    return FOutput.contains(text);
  }
  // Also true before Start has been called.
  bool Ended() const { return FProcess.state() == QProcess::NotRunning; }
  int ExitCode() const { return FProcess.exitCode(); }
  // Can be called again once the process has ended, as the destructor does after an explicit stop.
  void Stop() {
    if (FProcess.state() != QProcess::NotRunning) {
      FProcess.kill();
      FProcess.waitForFinished();
    }
  }
  ~TPeer() { Stop(); }

private:
  QProcess FProcess;
  QByteArray FOutput;
};

// The two peers have opposite lives: putter must keep running while the program takes its image,
// whereas taker is expected to read the clipboard and end by itself. std::_Exit runs no
// destructors, so putter is stopped by a step of its own.
[[noreturn]] void RunClipboardRoad(const TRoot& root) {
  root.Apply();
  const QString sent = root.In("sent.png"), received = root.In("received.png");
  const QImage foreign = ForeignImage();
  foreign.save(sent, "PNG");
  TPeer putter, taker;
  std::vector<uint8_t> exported;
  bool pasted = false, arrived = false;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      FileNew(),
      // The user copies in the other application and comes back: the main window's
      // activation takes the image in.
      {"an image copied in another application", [&] { putter.Start({QStringLiteral("put"), sent}); },
       [&] {
         // Under X a selection is served by the process that owns it, so a peer that has ended can
         // no longer hand over its image.
         if (putter.Ended())
           FailRoad("an image copied in another application", QStringLiteral("the peer ended"));
         return putter.Printed("ready") && Service<IClipboard>()->GetContent() == TClipboardContent::Bitmap &&
                Unlocked();
       },
       {}, 3000, 60000},
      {"Edit > Paste", [] { Click("MenuEditPaste"); },
       [&] {
         TDocumentData* data = ActiveData();
         // The paste adds a layer to the single one of the new document; until there are two, the
         // active layer is not yet the pasted one.
         if (data->Layer().Count() != 2 || !Unlocked())
           return false;
         const TPixelLayer& layer = *data->Layer().Active();
         // Size first, then every byte including alpha, so even a difference of one level counts
         // as changed.
         pasted = layer.Pixel().Width() == foreign.width() && layer.Pixel().Height() == foreign.height() &&
                  PixelsOf(layer.Pixel()) == BytesOf(foreign);
         std::fprintf(stderr, "pasted %dx%d, pixels %s\n", layer.Pixel().Width(), layer.Pixel().Height(),
                      pasted ? "as sent" : "changed");
         return true;
       }},
      {"the other application closed", [&] { putter.Stop(); }, [] { return true; }},
      SelectAll(),
      {"Edit > Copy", [] { Click("MenuEditCopy"); },
       [&] {
         // Bitmap content alone proves nothing here, since the image taken in earlier already gave
         // that state. Owning the clipboard shows that the copy has replaced it.
         if (Service<IClipboard>()->GetContent() != TClipboardContent::Bitmap || !Unlocked() ||
             !QGuiApplication::clipboard()->ownsClipboard())
           return false;
         // The unchecked cast rests on the content kind tested just above.
         const auto data = std::static_pointer_cast<TClipboardBitmapData>(Service<IClipboard>()->GetData());
         // The reference is the exporter's own surface and not the document's pixels, so the next
         // step judges just the way through the clipboard and the peer's file.
         exported = BytesOf(TClipboardExporter::CreateSurface(*data->Pixel));
         return true;
       }},
      {"the copy taken by another application", [&] { taker.Start({QStringLiteral("take"), received}); },
       [&] {
         // The file is read once the peer has ended, so it is not opened half written.
         if (!taker.Ended())
           return false;
         const QImage image(received);
         arrived = taker.ExitCode() == 0 && !image.isNull() && BytesOf(image) == exported;
         std::fprintf(stderr, "the peer ended with %d, image %dx%d %s\n", taker.ExitCode(), image.width(),
                      image.height(), arrived ? "as exported" : "changed");
         return true;
       },
       {}, 3000, 60000},
      SetDocumentsAside(),
      FileExit(),
  };
  const auto [code, at] = WalkRoad(steps);
  std::fprintf(stderr, "code %d step %s pasted %d arrived %d\n", code, at, int(pasted), int(arrived));
  // A road that reached its end still fails when either direction changed the image.
  std::_Exit(code == 0 && pasted && arrived ? 0 : 3);
}

} // namespace

TEST(Entry, SaveEventsWritesAProtectedEventFileAndCloneTakesUpTheBrushInCloneMode) {
  const TRoot root;
  EXPECT_EXIT(RunCloneAndSaveEventsRoad(root), ::testing::ExitedWithCode(0),
              "code 0 step Exit options 1 saved 1 cloned 1");
}

TEST(Entry, ImagesTravelUnchangedBetweenTheProgramAndAnotherApplication) {
  const TRoot root;
  EXPECT_EXIT(RunClipboardRoad(root), ::testing::ExitedWithCode(0), "code 0 step Exit pasted 1 arrived 1");
}
