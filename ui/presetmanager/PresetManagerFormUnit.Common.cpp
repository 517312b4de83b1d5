/*
 * Compares preset names, tests the active document and wraps message boxes and command execution
 * for the preset helpers. The name checks build on one another: letter folding serves
 * PresetNameSame, PresetNameMatches applies that to the stored and the translated text, and the
 * brush variant search applies the result to the library. Both document checks rest on
 * ActivePixelLayer and look the document up on every call, so they hold no state.
 */
#include "ui/presetmanager/PresetManagerFormUnit.Common.h"

#include "core/Core.Common.h"
#include "document/Core.DocumentData.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"

namespace {
// Keeps the distance from the start of the alphabet: "q" is "a" + 16 and becomes "A" + 16, "Q".
// Other characters pass unchanged, so an accented letter still differs from its capital.
QChar FoldLatinCase(QChar c) {
  const char16_t u = c.unicode();
  return u >= u'a' && u <= u'z' ? QChar(char16_t(u - u'a' + u'A')) : c;
}

// Null when there is no document, data or active layer, or when the layer has another style. The
// raw pointer does not keep the document alive, so use it at once and do not store it.
const TPixelLayer* ActivePixelLayer(IDocuments& documents) {
  const std::shared_ptr<IDocument> document = documents.GetActive();
  TDocumentData* data = document ? document->Data() : nullptr;
  const TPixelLayer* layer = data ? data->Layer().Active() : nullptr;
  return layer && layer->Style() == TLayerStyle::Pixel ? layer : nullptr;
}
} // namespace

bool PresetNameSame(const QString& a, const QString& b) {
  // Equal sizes keep b[i] in range in the loop below; two empty names count as the same.
  if (a.size() != b.size())
    return false;
  for (qsizetype i = 0; i < a.size(); ++i)
    if (FoldLatinCase(a[i]) != FoldLatinCase(b[i]))
      return false;
  return true;
}

bool PresetNameMatches(const QString& storedName, const QString& name, const ILocalization& localization) {
  return PresetNameSame(storedName, name) || PresetNameSame(localization.TranslatePreset(storedName), name);
}

bool BrushVariantNameExists(IBrushLibrary& library, const QString& name, const ILocalization& localization) {
  for (const std::shared_ptr<IBrushCategory>& category : library.Categories())
    for (const std::shared_ptr<IBrushVariant>& variant : category->Variants())
      if (variant && PresetNameMatches(variant->GetName(), name, localization))
        return true;
  return false;
}

QString PresetFolderSafeName(const QString& text) { return ReplaceInvalidChars(text, QStringLiteral(".")); }

void ShowPresetWarning(IDialogs& dialogs, const ILocalization& localization, const QString& message) {
  dialogs.MessageBox(localization.TranslateText(message), TOVTMsgDlgType::Warning, TOVTMsgDlgButtons{TOVTMsgDlgBtn::OK});
}

bool ConfirmPresetQuestion(IDialogs& dialogs, const ILocalization& localization, const QString& question,
                           const QString& name) {
  // The text is translated before the name goes in, so the lookup sees the fixed template. A
  // gradient called Sky turns the question into: Delete the gradient "Sky"?
  const QString text = localization.TranslateText(question).replace(QStringLiteral("%s"), name);
  return dialogs.MessageBox(text, TOVTMsgDlgType::Confirmation,
                            TOVTMsgDlgButtons{TOVTMsgDlgBtn::Yes, TOVTMsgDlgBtn::No}) == ModalResult::Yes;
}

bool CanCaptureFromActiveDocument(IDocuments& documents, bool needsAlpha) {
  const std::shared_ptr<IDocument> document = documents.GetActive();
  TDocumentData* data = document ? document->Data() : nullptr;
  if (!data || !data->Selection().IsPresent())
    return false;
  const TPixelLayer* layer = ActivePixelLayer(documents);
  if (!layer)
    return false;
  const TZTKColorFormat format = layer->Pixel().ColorFormat();
  // Without needsAlpha the colour format does not matter; with it, only the 8-bit and 16-bit RGBA
  // formats pass.
  return !needsAlpha || format == TZTKColorFormat::RGBA8 || format == TZTKColorFormat::RGBA16;
}

bool CanMapActiveDocument(IDocuments& documents) { return ActivePixelLayer(documents) != nullptr; }

void ExecutePresetCommand(ICommandFactory& factory, TCommandName name, TCommandParameterPtr parameter) {
  factory.Execute(CommandNameToString(name), std::move(parameter),
                  TCommandOptions{TCommandOption::IgnoreBlockedUserInteraction});
}
