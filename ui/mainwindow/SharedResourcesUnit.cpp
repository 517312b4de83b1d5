/*
 * Fills the shared icon lists from the image index and keeps their colour in step with the current
 * style. Preparation runs once per list and removes black fills from the SVG text; after that a
 * style message only has to replace the outer SVG wrapper and drop the cached renderings. The two
 * preset file dialogs are independent of this and are built on demand.
 */
#include "ui/mainwindow/SharedResourcesUnit.h"

#include "core/base/Core.Exception.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "engine/tiles/ZTK.MemoryManager.h"
#include "ui/controls/OVT.FMX.Styles.h"
#include "ui/mainwindow/Velmira.ImageIndex.h"

#include <QFile>
#include <QFileDialog>

namespace {

QString ReadResourceText(const QString& path) {
  QFile file(path);
  // A listed image that cannot be opened ends the construction with an exception rather than
  // leaving a gap in its list.
  if (!file.open(QIODevice::ReadOnly))
    throw EVelmiraError(QStringLiteral("The image %1 is missing from the resources").arg(path));
  return QString::fromUtf8(file.readAll());
}

std::unique_ptr<QFileDialog> PresetsDialog(const QString& title, QFileDialog::AcceptMode mode) {
  auto dialog = std::make_unique<QFileDialog>(nullptr, title);
  dialog->setAcceptMode(mode);
  // Importing needs a file that exists, while exporting must also accept a name that does not
  // exist yet.
  dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  return dialog;
}

} // namespace

TSharedResources::TSharedResources(TContainer& container, QObject* owner)
    : QObject(owner), FMessenger(container.Resolve<IMessenger>()) {
  setObjectName(QStringLiteral("SharedResources"));
  FMessageId = FMessenger->SubscribeToMessage(
      MessageClassOf<TOVTFMXStyleTypeMessage>(), [this](const void*, const TMessageBase& message) {
        // The colour is taken from the style the message carries, whereas the constructor asks for
        // that of the current style.
        const auto type = static_cast<const TOVTFMXStyleTypeMessage&>(message).Value();
        StyleChanged(ThemeColor(type, IconThemeColor));
      });
  // The container already gives out one memory manager for the whole run (the engine allows
  // no second); holding it here keeps it alive as long as the icons that use the engine.
  FZTKMemoryManager = container.Resolve<TZTKMemoryManager>();
  // These names are compared with the List field of the index entries; an entry that names none of
  // them is skipped without an error.
  const std::pair<const char*, TSVGImageList*> lists[] = {{"ButtonImages", &FButtonImages},
                                                           {"HistoryImages", &FHistoryImages},
                                                           {"ToolImages", &FToolImages},
                                                           {"ExpressionImages", &FExpressionImages},
                                                           {"ProfileImages", &FProfileImages},
                                                           {"EventLogImages", &FEventLogImages},
                                                           {"InfoImages", &FInfoImages}};
  for (const TImageIndexEntry& entry : ReadImageIndex())
    for (const auto& [name, list] : lists)
      if (entry.List == QLatin1String(name))
        list->Put(entry.Index, entry.Name, ReadResourceText(entry.Path));
  const QRgb fillColor = ThemeColor(IconThemeColor);
  for (TSVGImageList* list : ImageLists())
    PrepareImageList(*list, fillColor);
}

// The listener captures this object, so the subscription has to end before the object does.
TSharedResources::~TSharedResources() { FMessenger->Unsubscribe(MessageClassOf<TOVTFMXStyleTypeMessage>(), FMessageId, false); }

QFileDialog& TSharedResources::PresetsImportDialog() {
  if (!FPresetsImportDialog)
    FPresetsImportDialog = PresetsDialog(QStringLiteral("Import Presets"), QFileDialog::AcceptOpen);
  return *FPresetsImportDialog;
}

QFileDialog& TSharedResources::PresetsExportDialog() {
  if (!FPresetsExportDialog)
    FPresetsExportDialog = PresetsDialog(QStringLiteral("Export Preset"), QFileDialog::AcceptSave);
  return *FPresetsExportDialog;
}

std::array<TSVGImageList*, 7> TSharedResources::ImageLists() {
  return {&FButtonImages,  &FHistoryImages,  &FToolImages, &FExpressionImages,
          &FProfileImages, &FEventLogImages, &FInfoImages};
}

void TSharedResources::StyleChanged(QRgb fillColor) {
  for (TSVGImageList* list : ImageLists())
    UpdateImageList(*list, fillColor);
}

void TSharedResources::PrepareImageList(TSVGImageList& imageList, QRgb fillColor) {
  imageList.SetAlwaysRender(true);
  // An empty list has no text to rewrite, but it still gets its wrapper from UpdateImageList
  // below.
  if (imageList.Count() > 0) {
    imageList.BeginUpdate();
    for (int i = 0; i < imageList.Count(); ++i) {
      QStringList lines = imageList.SvgLines(i);
      for (QString& line : lines) {
        if (!line.contains(QLatin1String("fill=\"")))
          continue;
        // A fill on the shape itself would win over the one inherited from the outer group, so
        // black has to go. For example, a path with fill="#000" loses that attribute and follows
        // the style, while fill="#FF0000" or fill="none" stays as drawn. The closing quote in the
        // pattern keeps "#000" from matching the start of "#000000".
        line.remove(QLatin1String("fill=\"#000000\""));
        line.remove(QLatin1String("fill=\"#000\""));
      }
      imageList.SetSvgText(i, lines.join(u'\n'));
    }
    imageList.EndUpdate();
  }
  UpdateImageList(imageList, fillColor);
}

void TSharedResources::UpdateImageList(TSVGImageList& imageList, QRgb fillColor) {
  imageList.BeginUpdate();
  // Style 0 is added once and then reused, so repeated style changes replace the wrapper instead
  // of piling up styles.
  if (imageList.StyleCount() == 0)
    imageList.AddStyle(QStringLiteral("FillColor"));
  // Each channel is padded to two hex digits, without which small values would shorten the colour:
  // red 10, green 200, blue 255 gives #0AC8FF. The alpha channel is left out.
  const QString color = QStringLiteral("#%1%2%3")
                            .arg(qRed(fillColor), 2, 16, QLatin1Char('0'))
                            .arg(qGreen(fillColor), 2, 16, QLatin1Char('0'))
                            .arg(qBlue(fillColor), 2, 16, QLatin1Char('0'))
                            .toUpper();
  imageList.SetOuterSvg(0, QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                          "xmlns:xlink=\"http://www.w3.org/1999/xlink\">"
                                          "<g fill=\"%1\">&cur_svg;</g></svg>")
                               .arg(color));
  // Images already rendered carry the old colour, so they are dropped before the update ends.
  imageList.ClearCache();
  imageList.EndUpdate();
}
