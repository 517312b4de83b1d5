/*
 * Creates a document with a single first layer in two stages. Execute builds it in FData, where it
 * is not yet among the open documents, and Update moves it into them and puts the result in the
 * caller's pointer. CanExecute judges mode, resolution, size and memory from the parameter alone.
 * Two free functions build such parameters elsewhere, one from dialog values and one from a loaded
 * document that has no events.
 */
#include "commands/Velmira.Command.NewDocument.h"

#include "commands/Velmira.Command.FileNames.h"
#include "commands/Velmira.Command.Helpers.h"
#include "document/Core.DocumentData.h"
#include "files/events/Core.Events.Types.h"

#include <QFileInfo>

namespace {

// Drops the directories: "a/b/picture.png" gives "picture.png", and a bare name stays as it is.
QString LastPathComponent(const QString& fileName) { return QFileInfo(fileName).fileName(); }

// These are the two modes for which FirstLayerFormat returns a real format. None, the mode of a
// default parameter, fails.
bool IsColorMode(TZTKColorMode mode) { return mode == TZTKColorMode::RGB8 || mode == TZTKColorMode::RGB16; }

}  // namespace

// The colour is stored in its recorded byte form; Execute turns it back with ToColorRGB8 when it
// makes a background.
TNewDocumentCommandParameter::TNewDocumentCommandParameter(QString name, int32_t width, int32_t height, int32_t dpi,
                                                           TZTKColorMode mode, bool transparent, TColorRGB8 color)
    : Name(std::move(name)),
      Width(width),
      Height(height),
      Dpi(dpi),
      Mode(mode),
      Transparent(transparent),
      Color(TEventsColorRGB8::Create(color)) {}

const TEventsPropertyList& TNewDocumentCommandParameter::Properties() const {
  using P = TNewDocumentCommandParameter;
  static const TEventsPropertyList properties = TEventsPropertiesOf<P>()
                                                    .UnicodeString("Name", &P::Name)
                                                    .Integer("Width", &P::Width)
                                                    .Integer("Height", &P::Height)
                                                    .Integer("Dpi", &P::Dpi)
                                                    .Enumeration("Mode", &P::Mode, 3)
                                                    .Boolean("Transparent", &P::Transparent)
                                                    .DynArray("Color", &P::Color);
  return properties;
}

std::shared_ptr<TNewDocumentCommandParameter> NewNewDocumentParameter(const QString& name, int32_t width,
                                                                      int32_t height, int32_t dpi, bool sixteenBits,
                                                                      bool transparent, TColorRGB8 color,
                                                                      const ILocalization& localization) {
  // An empty name is replaced here and again in Execute, because a parameter that was not built by
  // this function can still arrive without one.
  return std::make_shared<TNewDocumentCommandParameter>(DocumentNameOrUntitled(name, localization), width, height,
                                                        dpi, sixteenBits ? TZTKColorMode::RGB16 : TZTKColorMode::RGB8,
                                                        transparent, color);
}

void SeedNewDocumentEvent(TDocumentData& document) {
  // This also makes a repeated call harmless, as the event added by the first call is then found.
  if (document.Events().Count() > 0) return;
  // Only the last part of the path goes into the event, so the folder of the file does not end up
  // in the recording.
  document.Events().Add(std::make_shared<TNewDocumentCommandParameter>(
      LastPathComponent(document.FileName()), document.Width(), document.Height(), document.Dpi(), document.Mode(),
      !document.Layer().HasBackground(), TColorRGB8{255, 255, 255}));
}

TNewDocumentCommand::TNewDocumentCommand(std::shared_ptr<IDocuments> documents,
                                         std::shared_ptr<ILocalization> localization,
                                         std::shared_ptr<IPreferences> preferences, std::shared_ptr<ICheck> check,
                                         std::shared_ptr<IProgress> progress)
    : FDocuments(std::move(documents)),
      FLocalization(std::move(localization)),
      FPreferences(std::move(preferences)),
      FCheck(std::move(check)),
      FProgress(std::move(progress)) {}

// Defined here because FData is a unique_ptr to a type the header only declares; destroying it
// needs the full TDocumentData.
TNewDocumentCommand::~TNewDocumentCommand() = default;

// Transparency selects the variant with alpha: RGB16 gives RGBA16 when transparent and RGB16
// otherwise.
TZTKColorFormat TNewDocumentCommand::FirstLayerFormat(TZTKColorMode mode, bool transparent) {
  switch (mode) {
  case TZTKColorMode::RGB8:
    return transparent ? TZTKColorFormat::RGBA8 : TZTKColorFormat::RGB8;
  case TZTKColorMode::RGB16:
    return transparent ? TZTKColorFormat::RGBA16 : TZTKColorFormat::RGB16;
  default:
    return TZTKColorFormat::None;
  }
}

// Pixel size follows the layer format, so a transparent document is charged for its alpha channel
// too. CanExecute calls this only after mode and size have passed, so None does not reach it from
// there.
int64_t TNewDocumentCommand::Estimate(const TNewDocumentCommandParameter& values) {
  return BitmapBytes(values.Width, values.Height, BytesPerPixel(FirstLayerFormat(values.Mode, values.Transparent)));
}

// The document passed in is ignored, so this check does not depend on one being open.
TCanExecuteResult TNewDocumentCommand::CanExecute(const std::shared_ptr<IDocument>&,
                                                  const TCommandParameterPtr& parameter) {
  const auto* values = ParameterAs<TNewDocumentCommandParameter>(parameter);
  // A recorded item reaches here without the dialog, which never offers these values.
  if (!values || !IsColorMode(values->Mode) || values->Dpi <= 0) return TCanExecuteResult::InvalidParameter;
  // Size comes before memory, so a document with refused dimensions reports SizeNotSupported and
  // not OutOfMemory.
  if (!FCheck->IsSizeOk(values->Width, values->Height)) return TCanExecuteResult::SizeNotSupported;
  if (!IsVirtualMemoryOk(*FCheck, Estimate(*values))) return TCanExecuteResult::OutOfMemory;
  return TCanExecuteResult::Ok;
}

bool TNewDocumentCommand::Execute(const std::shared_ptr<IDocument>&, const TCommandParameterPtr& parameter) {
  const auto* values = ParameterAs<TNewDocumentCommandParameter>(parameter);
  if (!values) return false;
  TCommandProgress progress(*FProgress, *FLocalization, 0, QStringLiteral("Creating new document"));
  // The fallback for an empty name is applied first, so that the untitled name is also compared
  // with the open documents.
  const QString name =
      UniqueDocumentName(*FDocuments, *FLocalization, DocumentNameOrUntitled(values->Name, *FLocalization));
  // Assigning here destroys a document left from an earlier Execute whose Update did not follow.
  FData = std::make_unique<TDocumentData>(name, values->Width, values->Height, values->Dpi, values->Mode,
                                          FLocalization->TranslateText(QStringLiteral("New")),
                                          HistoryCountPreference(*FPreferences), true, ApplicationNameWithVersion());
  TLayerAccess& layers = FData->Layer();
  // The parameter's colour matters only for a background; a transparent layer starts with all four
  // components 0. Its number is the count of pixel layers plus one, so a document without any gets
  // number 1.
  if (values->Transparent)
    layers.NewPixel(FormatTranslated(*FLocalization, QStringLiteral("Layer %d"),
                                     QString::number(layers.Count(TLayerCountType::PixelLayer) + 1)),
                    values->Width, values->Height, TZTKColorFormat::RGBA8, TColorRGBA8{0, 0, 0, 0}, 100,
                    TLayerColor::Default(), TZTKBlendMode::Blend, true, 0);
  else
    layers.NewBackground(FLocalization->TranslateText(QStringLiteral("Background")),
                         TEventsColorRGB8::ToColorRGB8(values->Color), TLayerColor::Default());
  return true;
}

void TNewDocumentCommand::Update(std::shared_ptr<IDocument>& document) {
  // Without a preceding successful Execute the caller's document stays untouched. The move below
  // empties FData, so a second Update stops here as well.
  if (!FData) return;
  document = FDocuments->New(std::move(FData));
}

void RegisterNewDocumentCommand() {
  RegisterCommand<TNewDocumentCommand, TNewDocumentCommandParameter>(TCommandName::NewDocument);
}
