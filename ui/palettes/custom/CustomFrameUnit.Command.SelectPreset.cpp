/*
 * Shows a preset as a small framed thumbnail that activates the preset when clicked. The command
 * knows its library only through the functions in TPresetCommandLibrary, which the builders at the
 * end fill for brushes, captured items, papers, image stamps and gradients. Size and style changes
 * only mark the control stale; its next paint asks the command for a preview, which comes back as
 * a pixmap. Messages about the active item or the style arrive through the messenger and are
 * carried over to the main thread before the control is touched.
 */
#include "ui/palettes/custom/CustomFrameUnit.Command.SelectPreset.h"

#include "core/Core.MainThread.h"
#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "ui/controls/OVT.FMX.Styles.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

// Draws the thumbnail and its frame and knows nothing of presets: it reports a due preview and a
// click through the two callbacks. Both are called without a check, so neither may be empty.
class TSelectPresetCommand::TControl : public QWidget {
public:
  TControl(std::function<void()> onFirstPaint, std::function<void()> onClick)
      : FOnFirstPaint(std::move(onFirstPaint)), FOnClick(std::move(onClick)) {
    setObjectName(QStringLiteral("SelectPresetCommand"));
    setCursor(Qt::OpenHandCursor);
  }
  void SetThumbnail(const QPixmap& pixmap) {
    FThumbnail = pixmap;
    update();
  }
  const QPixmap& Thumbnail() const { return FThumbnail; }
  void SetStroke(QColor color) {
    FStroke = color;
    update();
  }
  // The image's area: inside the one-pixel padding.
  QSize ImageSize() const { return size() - QSize(2, 2); }
  // Asks for the thumbnail at the next paint.
  void Stale() {
    FStale = true;
    update();
  }

protected:
  void paintEvent(QPaintEvent*) override {
    if (FStale) {
      // Cleared before the callback, because a new thumbnail calls update() and so causes another
      // paint. That paint finds the flag down and only draws, and a preview that gave no picture
      // is not requested again on every paint.
      FStale = false;
      FOnFirstPaint();
    }
    QPainter painter(this);
    if (!FThumbnail.isNull())
      painter.drawPixmap(QRect(QPoint(1, 1), ImageSize()), FThumbnail);
    painter.setPen(FStroke);
    // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle's size. For
    // a 26-pixel control the rectangle is shrunk to 25, so the frame covers pixels 0 to 25 and is
    // not clipped.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    // Releasing the button outside the control cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
      FOnClick();
  }

private:
  std::function<void()> FOnFirstPaint;
  std::function<void()> FOnClick;
  QPixmap FThumbnail;
  QColor FStroke;
  // Starts raised, so the preview is first made when the control is painted, not when it is
  // created.
  bool FStale = true;
};

TSelectPresetCommand::TSelectPresetCommand(TPresetCommandLibrary library, std::shared_ptr<IMessenger> messenger,
                                           std::shared_ptr<ILocalization> localization)
    : FLibrary(std::move(library)), FMessenger(std::move(messenger)), FLocalization(std::move(localization)) {
  if (!FMessenger)
    return;
  // Libraries and preferences may announce from any thread; the control changes on the main one.
  SubscribeMessages(FMessageSubscriptions, *FMessenger,
                    [this, alive = std::weak_ptr<char>(FAlive)](const void*, const TMessageBase& message) {
                      // Two kinds of message arrive here. A null result means the library's active
                      // item changed; otherwise it is a preference change, of which only Style
                      // matters.
                      const auto* changed = dynamic_cast<const TPreferencesEntryChangedMessage*>(&message);
                      if (changed && changed->Value() != TPreferencesEntry::Style)
                        return;
                      // Only a bool is taken from the message, so the code on the main thread does
                      // not depend on the message object.
                      TMainThread::Synchronize([this, alive, style = changed != nullptr] {
                        if (alive.expired())
                          return;
                        if (style) {
                          // The colours go first: UpdateControl marks the control stale, and the
                          // preview requested at the next paint must already use them.
                          FPreviewSettings.SetDefaultColors();
                          UpdateControl();
                        }
                        // Runs in both cases, since the frame's colour depends on the theme as
                        // well as on the active item.
                        UpdateSelection();
                      });
                    },
                    {FLibrary.ActiveChanged, MessageClassOf<TPreferencesEntryChangedMessage>()});
}

TSelectPresetCommand::~TSelectPresetCommand() {
  if (FMessenger)
    UnsubscribeMessages(FMessageSubscriptions, *FMessenger);
}

QUuid TSelectPresetCommand::PresetId() const { return CustomPaletteGUIDOf(Value()); }

bool TSelectPresetCommand::Highlighted() const { return FHighlighted; }

bool TSelectPresetCommand::HasThumbnail() const { return FControl && !FControl->Thumbnail().isNull(); }

QString TSelectPresetCommand::GetCaption() const {
  const QString name = FLibrary.Name ? FLibrary.Name(PresetId()) : QString();
  // An empty name is returned as it is, and without a localization service the library's own name
  // is shown.
  return FLocalization && !name.isEmpty() ? FLocalization->TranslatePreset(name) : name;
}

QWidget* TSelectPresetCommand::CreateControl() {
  // Both callbacks capture this command, so the control must not be painted or clicked after the
  // command is gone.
  FControl = new TControl([this] { RequestPreview(); },
                          [this] {
                            if (!PresetId().isNull() && FLibrary.Activate)
                              FLibrary.Activate(PresetId());
                          });
  // Gives the control its size, tooltip and frame colour before it is first painted; both methods
  // return early while FControl is null.
  UpdateControl();
  UpdateSelection();
  return FControl;
}

void TSelectPresetCommand::UpdateControl() {
  if (!FControl)
    return;
  // The control's outer side. The image inside is two pixels smaller each way: 34 for Big and 24
  // for Default.
  const int side = Size() == TCommandControlSize::Big ? 36 : 26;
  FControl->setFixedSize(side, side);
  FControl->setToolTip(GetCaption());
  // Comes after the resize, and is needed because the old thumbnail was made for the old size and
  // would otherwise only be stretched.
  FControl->Stale();
}

void TSelectPresetCommand::RequestPreview() {
  if (!FControl || !FLibrary.Preview)
    return;
  // Counts each request passed to the library, including those that bring no picture.
  ++FPreviewRequests;
  const TPresetPreviewBitmap bitmap = FLibrary.Preview(PresetId(), FPreviewSettings.Resized(FControl->ImageSize()));
  // Without a picture the control keeps what it showed.
  if (bitmap.IsEmpty() || bitmap.Pixels.size() < size_t(bitmap.Width) * size_t(bitmap.Height))
    return;
  // QImage does not take over the pixel buffer, which belongs to the local bitmap; copy() gives
  // the pixmap data of its own. Each element is one 32-bit pixel, so a row of 24 pixels takes 96
  // bytes. The size check above keeps QImage from reading past the end of the buffer.
  const QImage image(reinterpret_cast<const uchar*>(bitmap.Pixels.data()), bitmap.Width, bitmap.Height,
                     bitmap.Width * 4, QImage::Format_ARGB32);
  FControl->SetThumbnail(QPixmap::fromImage(image.copy()));
}

void TSelectPresetCommand::UpdateSelection() {
  if (!FControl)
    return;
  // Without an Active function the command is never highlighted.
  FHighlighted = FLibrary.Active && FLibrary.Active() == PresetId();
  FControl->SetStroke(QColor(ThemeColor(FHighlighted ? 15 : 16)));
}

namespace {
// The returned function holds a share of the library, keeping it alive as long as the command that
// uses it. A null library or an unknown id gives an empty name.
template <class TLibrary>
std::function<QString(const QUuid&)> ItemName(std::shared_ptr<TLibrary> library) {
  return [library](const QUuid& id) {
    QString name;
    return library && library->GetItemName(id, name) ? name : QString();
  };
}

// Serves the libraries that share GetItemName, SetActiveItem and GetActiveItem; only the message
// and the preview call differ between them. Brushes have other method names and are built
// separately.
template <class TLibrary>
TPresetCommandLibrary ItemLibrary(std::shared_ptr<TLibrary> library, TMessageClass message,
                                  std::function<TPresetPreviewBitmap(const QUuid&, const TPreviewSettings&)> preview) {
  return {message, ItemName(library), std::move(preview),
          [library](const QUuid& id) {
            if (library)
              library->SetActiveItem(id);
          },
          [library] { return library ? library->GetActiveItem() : QUuid(); }};
}
} // namespace

TPresetCommandLibrary BrushCommandLibrary(std::shared_ptr<IBrushLibrary> library, std::shared_ptr<IPresetPreview> preview) {
  return {MessageClassOf<TBrushLibraryActiveChangedMessage>(),
          [library](const QUuid& id) {
            // Both the library and the variant may be missing; either way the name is empty and
            // the caption with it.
            const std::shared_ptr<IBrushVariant> variant = library ? library->GetVariant(id) : nullptr;
            return variant ? variant->GetName() : QString();
          },
          [library, preview](const QUuid& id, const TPreviewSettings& settings) {
            if (!preview)
              return TPresetPreviewBitmap();
            // The thumbnail of a variant in its category, where one holds it.
            for (const std::shared_ptr<IBrushCategory>& category : library ? library->Categories()
                                                                           : std::vector<std::shared_ptr<IBrushCategory>>())
              if (category->GetVariant(id))
                return preview->GetBrushPreview(category->Id(), id, settings);
            // Reached when no category holds the variant, or when there is no library to search.
            return preview->GetBrushVariantPreview(id, settings);
          },
          [library](const QUuid& id) {
            if (library)
              library->SetActiveVariant(id);
          },
          [library] { return library ? library->GetActiveVariant() : QUuid(); }};
}

TPresetCommandLibrary CapturedCommandLibrary(std::shared_ptr<ICapturedLibrary> library,
                                             std::shared_ptr<IPresetPreview> preview) {
  return ItemLibrary(std::move(library), MessageClassOf<TCapturedLibraryActiveChangedMessage>(),
                     [preview](const QUuid& id, const TPreviewSettings& settings) {
                       // Without a preview service the bitmap is empty, which RequestPreview
                       // treats as no picture, so the control shows only its frame.
                       return preview ? preview->GetCapturedPreview(id, settings) : TPresetPreviewBitmap();
                     });
}

TPresetCommandLibrary PaperCommandLibrary(std::shared_ptr<IPaperLibrary> library, std::shared_ptr<IPresetPreview> preview) {
  // The message class must be the one this library sends for a change of its active item; with
  // another, the highlight would not follow the selection.
  return ItemLibrary(std::move(library), MessageClassOf<TPaperLibraryActiveChangedMessage>(),
                     [preview](const QUuid& id, const TPreviewSettings& settings) {
                       return preview ? preview->GetPaperPreview(id, settings) : TPresetPreviewBitmap();
                     });
}

TPresetCommandLibrary ImagestampCommandLibrary(std::shared_ptr<IImagestampLibrary> library,
                                               std::shared_ptr<IPresetPreview> preview) {
  return ItemLibrary(std::move(library), MessageClassOf<TImagestampLibraryActiveChangedMessage>(),
                     [preview](const QUuid& id, const TPreviewSettings& settings) {
                       return preview ? preview->GetImagestampPreview(id, settings) : TPresetPreviewBitmap();
                     });
}

TPresetCommandLibrary GradientCommandLibrary(std::shared_ptr<IGradientLibrary> library,
                                             std::shared_ptr<IPresetPreview> preview) {
  // The library is moved into the item functions, while the preview service is captured
  // separately, so either may be null without disabling the other.
  return ItemLibrary(std::move(library), MessageClassOf<TGradientLibraryActiveChangedMessage>(),
                     [preview](const QUuid& id, const TPreviewSettings& settings) {
                       return preview ? preview->GetGradientPreview(id, settings) : TPresetPreviewBitmap();
                     });
}
