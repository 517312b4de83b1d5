#pragma once
// Opens a stored captured brush, paper or image stamp as a new document, so that it can be
// painted on and captured again: grey presets as a white RGB background showing the grey, a
// stamp as one transparent pixel layer. Needs no open document; not recorded, and the new
// document's history starts with its "New" entry alone.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "core/contracts/Velmira.Interfaces.Presets.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"
#include "paintcore/Core.PaintCore.Buffer.h"

#include <QString>
#include <QUuid>

#include <cstdint>
#include <memory>

class TDocumentData;

enum class TEditPresetPreset : uint8_t { Captured, Paper, Imagestamp };

class TEditPresetCommandParameter : public TCommandParameter {
public:
  TEditPresetCommandParameter(QString name, TEditPresetPreset preset, const QUuid& id)
      : FName(std::move(name)), FPreset(preset), FID(id) {}

  // The new document's name, made unique among the open documents.
  QString FName;
  TEditPresetPreset FPreset;
  QUuid FID;
};

// Copies the preset's pixels into the layer: a Gray8 buffer into an RGB8 layer as grey, an
// RGBA8 stamp into an RGBA8 layer in the layer's channel order. Nothing for an empty buffer,
// an empty layer, another size or formats that do not pair.
void CopyPresetIntoLayer(const TPaintCoreBuffer& buffer, TZTKBitmap& layer);

class TEditPresetCommand : public ICommand {
public:
  using Inject = TInject<IDocuments, ILocalization, IPreferences, ICheck, IProgress, IPaintPresets>;
  TEditPresetCommand(std::shared_ptr<IDocuments> documents, std::shared_ptr<ILocalization> localization,
                     std::shared_ptr<IPreferences> preferences, std::shared_ptr<ICheck> check,
                     std::shared_ptr<IProgress> progress, std::shared_ptr<IPaintPresets> presets);
  ~TEditPresetCommand() override;

  // InvalidParameter for another class, a kind past Imagestamp or an item the library lacks;
  // OutOfMemory when the preset's pixels and the layer's do not fit.
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  // Opens the new document's window and hands it back.
  void Update(std::shared_ptr<IDocument>& document) override;

private:
  // The preset's pixels; an empty buffer for an unknown kind or item.
  TPaintCoreBuffer ReadPreset(const TEditPresetCommandParameter& values);

  // The pixels CanExecute read, kept for Execute.
  TPaintCoreBuffer FPixels;
  std::unique_ptr<TDocumentData> FData;
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IPreferences> FPreferences;
  std::shared_ptr<ICheck> FCheck;
  std::shared_ptr<IProgress> FProgress;
  std::shared_ptr<IPaintPresets> FPresets;
};

void RegisterEditPresetCommand();
