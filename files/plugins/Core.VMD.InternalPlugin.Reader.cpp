/*
 * Opens a document file for the plug-in host and turns every outcome into a result code and, where
 * needed, a message. A host call arrives at Execute, which passes the session's file name to Open;
 * Open runs the loader with callbacks for progress, fonts and the header check. A document with at
 * least one layer goes through MarkDamage and then to the session, which takes it over. Any other
 * result ends in ShowFailure with one reason text. The progress display is hidden before any of
 * these messages appears.
 */
#include "files/plugins/Core.VMD.InternalPlugin.Reader.h"

#include "core/Core.Logging.h"
#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Dialogs.h"
#include "core/contracts/Velmira.Interfaces.ErrorHandler.h"
#include "core/contracts/Velmira.Interfaces.FontsManager.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "core/contracts/Velmira.Interfaces.ProductInfo.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"
#include "document/Core.DocumentData.h"
#include "files/plugins/Core.VMD.InternalPlugin.Instance.h"
#include "files/plugins/Core.VMD.InternalPlugin.h"
#include "files/vmd/Core.VMD.FileLoader.h"
#include "plugins/Velmira.PluginHost.Session.h"
#include "plugins/velmira_plugin.h"

#include <cstring>

namespace {
constexpr TReaderBaseOptions ReaderOptions{TReaderBaseOption::Legacy,         TReaderBaseOption::Events,
                                           TReaderBaseOption::TextEx,         TReaderBaseOption::PersGrid,
                                           TReaderBaseOption::MirrorPainting, TReaderBaseOption::Exif,
                                           TReaderBaseOption::Mode16Bit};

// Gives the names used in the log, so they are not translated. The switch has no default; a value
// outside the enumeration falls through to the empty text.
const char* StyleName(TLayerFontStyle style) {
  switch (style) {
  case TLayerFontStyle::Regular: return "Regular";
  case TLayerFontStyle::Bold: return "Bold";
  case TLayerFontStyle::Italic: return "Italic";
  case TLayerFontStyle::BoldItalic: return "BoldItalic";
  }
  return "";
}
}  // namespace

// Making a second reader while one lives points the slot at the new one. Destroying the older one
// then leaves the slot alone, since it is cleared just when it still holds the reader being
// destroyed.
TInternalPluginVMDReader::TInternalPluginVMDReader(
    std::shared_ptr<ILocalization> localization, std::shared_ptr<IPluginHostSession> session,
    std::shared_ptr<IDialogs> dialogs, std::shared_ptr<IErrorHandler> errorHandler, std::shared_ptr<IProgress> progress,
    std::shared_ptr<ICheck> check, std::shared_ptr<IFontsManager> fontsManager,
    std::shared_ptr<IPreferences> preferences, std::shared_ptr<IProductInfo> productInfo)
    : FLocalization(std::move(localization)), FSession(std::move(session)), FDialogs(std::move(dialogs)),
      FErrorHandler(std::move(errorHandler)), FProgress(std::move(progress)), FCheck(std::move(check)),
      FFontsManager(std::move(fontsManager)), FPreferences(std::move(preferences)),
      FProductInfo(std::move(productInfo)), FInstance(this) {}

TInternalPluginVMDReader::~TInternalPluginVMDReader() = default;

void TInternalPluginVMDReader::Register(TPluginRegistry& registry) {
  // The registry gets a static entry function and no pointer to this object, so a call that comes
  // after the reader is gone is answered with PLUGIN_NOT_AVAILABLE.
  TVMDPluginInstance<TInternalPluginVMDReader>::Register(registry, VMDReaderPluginName, TPluginKind::FileOpen,
                                                         *FLocalization);
}

int32_t TInternalPluginVMDReader::Execute(const char* name, int32_t selector, TPluginMainBlock*) {
  // The name is tested for null before strcmp, which must not be given a null pointer.
  if (selector != PLUGIN_SELECTOR_RUN || !name || std::strcmp(name, VMDReaderPluginName) != 0)
    return PLUGIN_NOT_AVAILABLE;
  // The main block is not used; the file to open comes from the session.
  return Open(FSession->GetFileName());
}

int32_t TInternalPluginVMDReader::Open(const QString& fileName) {
  TFileLoader loader(fileName, ReaderOptions);
  // The document, the loaded flag and the reason live outside the try block because the failure
  // path after it still reads them.
  std::unique_ptr<TDocumentData> document;
  bool loaded = false;
  QString refusal;
  try {
    loader.OnProgress = [this](uint8_t percent) { FProgress->Update(percent); };
    loader.OnValidateFont = [this](QString& font, TLayerFontStyle& style) { return ValidateFont(font, style); };
    // Runs while the loader works and leaves its reason in the local variable it captured by
    // reference; returning false refuses the file.
    loader.OnCheckHeader = [this, &refusal](uint32_t width, uint32_t height, uint8_t bpp) {
      // The range is tested before the casts: a width of 3000000000 would become negative as
      // int32_t and reach the size check as a wrong number.
      if (width > INT32_MAX || height > INT32_MAX || !FCheck->IsSizeOk(int32_t(width), int32_t(height))) {
        refusal = QStringLiteral("Unsupported size: %1x%2").arg(width).arg(height);
        return false;
      }
      // The product is formed in 64 bits, since 50000 x 50000 alone is 2500000000 and exceeds
      // int32_t.
      if (!FCheck->IsMemoryOk(TCheckMemory::Virtual, int64_t(width) * int64_t(height) * bpp)) {
        refusal = QStringLiteral("Not enough memory available for %1x%2 pixels").arg(width).arg(height);
        return false;
      }
      return true;
    };
    const TVariantValue history = FPreferences->GetValue(TPreferencesEntry::HistoryCount);
    // A preference that holds no integer gives the default count instead of failing the open.
    const int32_t historyCount = history.IsInteger() ? history.AsInteger() : TDocumentData::DefaultHistoryCount;
    FProgress->Show(Translate(QStringLiteral("Reading document")), 100);
    // The inner block exists to hide the progress display when loading throws; the exception then
    // goes on to the outer handler, which makes it the reason shown.
    try {
      loaded = loader.LoadDocument(document, Translate(QStringLiteral("Open")), historyCount,
                                   VMDCreatorText(*FProductInfo));
    } catch (...) {
      FProgress->Hide();
      throw;
    }
    FProgress->Hide();
    // A file that loads but yields no layer counts as a failure and gets its own reason further
    // down.
    if (loaded && document && document->Layer().Count() > 0) {
      // This must come before the document is moved to the session, because it reads the layers
      // and sets the modified and damaged marks. Its result also decides on the notices: a damaged
      // document has already brought up a warning, so the others are left out.
      const bool damaged = MarkDamage(loader, fileName, *document);
      FSession->AddDocumentData(std::move(document));
      if (!damaged)
        ShowMessages(loader.Messages());
      return PLUGIN_OK;
    }
  } catch (const std::exception& e) {
    // Nothing may pass back into the host's plain call.
    TLog<TInternalPluginVMDReader>::Error(e, "Failed to open document");
    refusal = QString::fromUtf8(e.what());
  }
  // Taken before the reset, which clears the pointer it tests. A document with layers has normally
  // returned by now, so a loaded one here is one without layers.
  const bool empty = loaded && document;
  document.reset();
  // The most specific reason wins: the one from the header check or an exception, then the
  // loader's own text, then the missing layer, and last the general text.
  if (refusal.isEmpty())
    refusal = !loader.FailureText().isEmpty() ? loader.FailureText()
              : empty                        ? QStringLiteral("The document holds no layer")
                                             : QStringLiteral("The document is damaged");
  ShowFailure(loader.Version(), fileName, refusal);
  return PLUGIN_ERROR;
}

// The version the loader found picks the message. For the three versions named here the reason
// goes to the log and the user sees a fixed text; in all other cases the error handler receives
// the reason along with the file name.
void TInternalPluginVMDReader::ShowFailure(TFileLoaderVersion version, const QString& fileName,
                                           const QString& reason) {
  // What the user is told is in the log too, for the event log and error reports.
  const auto box = [this, &fileName, &reason](const QString& text) {
    TLog<TInternalPluginVMDReader>::Warning("Could not open %s: %s", VMDBareFileName(fileName), reason);
    FDialogs->MessageBox(text, TMsgDlgType::Error, TMsgDlgButtons{TMsgDlgBtn::OK});
  };
  switch (version) {
  case TFileLoaderVersion::Unsupported:
    // The name is put in after translation, so that the text looked up is the same for every file.
    box(Translate(QStringLiteral("The version of the file \"%s\" is not supported."))
            .replace(QStringLiteral("%s"), VMDBareFileName(fileName)));
    return;
  case TFileLoaderVersion::Unknown:
    box(Translate(QStringLiteral("Could not complete your request because this is not a valid Velmira document.")));
    return;
  case TFileLoaderVersion::UnsupportedColorMode:
    box(Translate(QStringLiteral("The color depth / resolution of this %s file is not supported."))
            .replace(QStringLiteral("%s"), QStringLiteral("VMD")));
    return;
  // Also reached for files of a supported version that were refused for size or memory, were
  // damaged or raised an exception.
  default:
    TLog<TInternalPluginVMDReader>::Error("Error reading file %s", VMDBareFileName(fileName));
    FErrorHandler->ShowError(TErrorCode::ReadingFile, QStringList{VMDBareFileName(fileName), reason});
  }
}

bool TInternalPluginVMDReader::MarkDamage(const TFileLoader& loader, const QString& fileName, TDocumentData& document) {
  QStringList layers;
  // Positions without a layer are skipped, and a layer counts as damaged when it carries the
  // Warning option.
  for (int32_t index = 0; index < document.Layer().Count(); ++index)
    if (const TPixelLayer* layer = document.Layer().GetLayer(index); layer && layer->Options().Contains(TLayerOption::Warning))
      layers.append(layer->Name());
  // Any one of the three signs is enough: recorded errors, reading past the end, or a marked
  // layer. A file cut short may therefore be reported although no layer is marked.
  if (loader.Errors().IsEmpty() && !loader.RanPastEnd() && layers.isEmpty())
    return false;
  TLog<TInternalPluginVMDReader>::Warning("The document %s is damaged", VMDBareFileName(fileName));
  // What was read differs from the file, and saving it there must not pass unnoticed.
  document.SetModified(true);
  document.SetDamagedFileName(fileName);
  QString text = Translate(QStringLiteral("The document \"%s\" is damaged. What could be read was opened; saving it "
                                          "over the original file replaces what might still be recovered."))
                     .replace(QStringLiteral("%s"), VMDBareFileName(fileName));
  text += QStringLiteral("\n\n");
  // Without marked layers the text stays general; with the layers Sky and Ink it ends in "Damaged
  // layers: Sky, Ink."
  text += layers.isEmpty()
              ? Translate(QStringLiteral("Layers may be missing or incomplete."))
              : Translate(QStringLiteral("Damaged layers: %s.")).replace(QStringLiteral("%s"), layers.join(QStringLiteral(", ")));
  FDialogs->MessageBox(text, TMsgDlgType::Warning, TMsgDlgButtons{TMsgDlgBtn::OK});
  return true;
}

// Gathers all notices into one text, so the user gets a single box however many apply. With
// nothing to tell, no box appears.
void TInternalPluginVMDReader::ShowMessages(const TReaderMessages& messages) {
  QString text;
  // The blank line goes before every paragraph but the first, so the text neither starts nor ends
  // with one.
  const auto add = [&text](const QString& paragraph) {
    if (!text.isEmpty())
      text += QStringLiteral("\n\n");
    text += paragraph;
  };
  if (const auto missing = messages.find(TReaderBaseMessage::MissingFont); missing != messages.end())
    add(Translate(QStringLiteral("Some text layers contain fonts that are missing. The missing fonts were replaced by "
                                 "a default font. Missing fonts: %s."))
            .replace(QStringLiteral("%s"), missing->second.join(QStringLiteral(", "))));
  if (messages.contains(TReaderBaseMessage::TextLayerConvert))
    add(Translate(QStringLiteral("Some text layers in the document where updated. Therefore they can differ from the "
                                 "original version.")));
  // Both messages lead to the same paragraph, and testing them together keeps it from appearing
  // twice.
  if (messages.contains(TReaderBaseMessage::UnsupportedEvents) ||
      messages.contains(TReaderBaseMessage::UnsupportedCreator))
    add(Translate(QStringLiteral("This document contains events which are not supported by this Velmira version. "
                                 "Those events will be ignored.")));
  // The user may have switched these notices off.
  if (text.isEmpty() || !VMDPreferenceFlag(*FPreferences, TPreferencesEntry::WarningOpenUnsupported, true))
    return;
  FDialogs->NotificationBox(QString(), text, TMsgDlgType::Information, TMsgDlgButtons{TMsgDlgBtn::OK});
}

// Changes the font and style in place to something that is installed. The result tells only
// whether the font itself was found: a replaced style still returns true.
bool TInternalPluginVMDReader::ValidateFont(QString& font, TLayerFontStyle& style) {
  const int32_t index = FFontsManager->IndexOf(font);
  if (index < 0) {
    // Logged before the name is overwritten, so the log keeps the font the document asked for.
    TLog<TInternalPluginVMDReader>::Warning("Font %s is not installed", font);
    font = DefaultFontName();
    style = TLayerFontStyle::Regular;
    return false;
  }
  const TFontsManagerFontStyles styles = FFontsManager->GetFont(index).Styles;
  // The style is converted by its number, so both enumerations must number the styles alike; a new
  // or moved value in one has to be matched in the other.
  const auto has = [&styles](TLayerFontStyle s) { return styles.Contains(TFontsManagerFontStyle(uint8_t(s))); };
  if (!has(style)) {
    TLog<TInternalPluginVMDReader>::Warning("Font %s does not support style %s", font, StyleName(style));
    style = TLayerFontStyle::Italic;
    // The order sets the preference: a font with Bold and BoldItalic that is asked for Italic
    // gives Bold.
    for (TLayerFontStyle candidate : {TLayerFontStyle::Regular, TLayerFontStyle::Bold, TLayerFontStyle::Italic,
                                      TLayerFontStyle::BoldItalic})
      if (has(candidate)) {
        style = candidate;
        break;
      }
  }
  return true;
}

QString TInternalPluginVMDReader::Translate(const QString& text) const { return FLocalization->TranslateText(text); }
