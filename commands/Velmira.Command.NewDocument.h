#pragma once
// File > New: creates an empty document of a given size, resolution and channel depth with
// one first layer and opens its window. Its parameter is recorded as the first event of the
// new document; documents opened from files without events get one made from their data, so
// that a recording always starts by creating a document of the right size and mode.

#include "commands/Velmira.Command.EventsItem.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"
#include "engine/base/ZTK.ColorTypes.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>

class TDocumentData;

class TNewDocumentCommandParameter : public TCommandEventsItem {
public:
  TNewDocumentCommandParameter() = default;
  TNewDocumentCommandParameter(QString name, int32_t width, int32_t height, int32_t dpi, TZTKColorMode mode,
                               bool transparent, TColorRGB8 color);

  void SetDefaults() override { *this = TNewDocumentCommandParameter(); }
  const TEventsPropertyList& Properties() const override;

  // The document's name, which becomes its file name.
  QString Name;
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t Dpi = 0;
  TZTKColorMode Mode = TZTKColorMode::None;
  // A transparent pixel layer rather than a background.
  bool Transparent = false;
  // The background's colour, three bytes (blue, green, red).
  QByteArray Color = QByteArray("\xff\xff\xff", 3);
};

// The parameter the New dialog hands over: its name made safe for a file name (empty: the
// next untitled name), the size in pixels, the resolution, RGB16 for 16 bits per channel
// (else RGB8), a transparent first layer or a background of the colour.
std::shared_ptr<TNewDocumentCommandParameter> NewNewDocumentParameter(const QString& name, int32_t width,
                                                                      int32_t height, int32_t dpi, bool sixteenBits,
                                                                      bool transparent, TColorRGB8 color,
                                                                      const ILocalization& localization);

// Gives a document read from a file without recorded events the event that creates it: its
// file's name, size, resolution and mode, transparent without a background, white. Events
// that are there stay as they are.
void SeedNewDocumentEvent(TDocumentData& document);

class TNewDocumentCommand : public ICommand {
public:
  using Inject = TInject<IDocuments, ILocalization, IPreferences, ICheck, IProgress>;
  TNewDocumentCommand(std::shared_ptr<IDocuments> documents, std::shared_ptr<ILocalization> localization,
                      std::shared_ptr<IPreferences> preferences, std::shared_ptr<ICheck> check,
                      std::shared_ptr<IProgress> progress);
  ~TNewDocumentCommand() override;

  // The format of the first layer: RGB8 or RGB16, with alpha when transparent; None for None.
  static TZTKColorFormat FirstLayerFormat(TZTKColorMode mode, bool transparent);
  // The bytes of the first layer, in 64 bits.
  static int64_t Estimate(const TNewDocumentCommandParameter& values);

  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  // Opens the new document's window and hands it back, so that it records the parameter.
  void Update(std::shared_ptr<IDocument>& document) override;

private:
  std::unique_ptr<TDocumentData> FData;
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IPreferences> FPreferences;
  std::shared_ptr<ICheck> FCheck;
  std::shared_ptr<IProgress> FProgress;
};

void RegisterNewDocumentCommand();
