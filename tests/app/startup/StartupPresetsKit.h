#pragma once
// The presets facade over recording stand-ins of its nine services, all writing one log, so
// that the start-up and shut-down tasks' order across the services can be followed.

#include "tests/support/Velmira.StandIn.PresetLibraries.h"
#include "core/Velmira.StandardResources.h"
#include "presets/Velmira.CustomShapeLibrary.h"
#include "presets/Velmira.PresetIds.h"
#include "presets/Velmira.Presets.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "tests/support/Velmira.TestPresetLibraries.h"
#include "ui/dialogs/models/Velmira.DocumentSizePresets.h"
#include "tests/app/startup/StartupPalettesKit.h"

#include <memory>

class TPresetsLog : public TStandInRecorder {
public:
  using TStandInRecorder::Record;
};

// A preset library of a kind whose loading and session go to the log under the kind's name.
template <class TLibrary>
class TLoggedPresetLibrary : public TLibrary {
public:
  // The arguments after the name are the library's own.
  template <class... TArgs>
  TLoggedPresetLibrary(std::shared_ptr<TPresetsLog> log, QString name, TArgs&&... args)
      : TLibrary(std::forward<TArgs>(args)...), FLog(std::move(log)), FName(std::move(name)) {}
  bool LoadPresets(const QString& folderName) override {
    FLog->Record(FName + QStringLiteral(" LoadPresets ") + folderName);
    return TLibrary::LoadPresets(folderName);
  }
  bool LoadSession(const TSessionValues& values) override {
    FLog->Record(FName + QStringLiteral(" LoadSession"));
    return TLibrary::LoadSession(values);
  }
  bool SaveSession(TSessionValues& values) override {
    FLog->Record(FName + QStringLiteral(" SaveSession"));
    return TLibrary::SaveSession(values);
  }

private:
  std::shared_ptr<TPresetsLog> FLog;
  QString FName;
};

// The custom shape library over the standard resources, without folders of its own.
class TKitCustomShapeLibrary : public TCustomShapeLibrary {
public:
  explicit TKitCustomShapeLibrary(std::shared_ptr<IMessenger> messenger)
      : TCustomShapeLibrary(std::make_shared<TStandardResources>(), std::move(messenger), nullptr, TPresetFileFolders{}) {}
};

// The real document size presets, without files to read, logging their loads and saves.
class TLoggedDocumentSizes : public TDocumentSizePresets {
public:
  explicit TLoggedDocumentSizes(std::shared_ptr<TPresetsLog> log)
      : TDocumentSizePresets(nullptr, nullptr, nullptr, nullptr, QStringLiteral("1.2")), FLog(std::move(log)) {}
  void LoadFromFile(const QString& fileName, TPresetFlags flags) override {
    FLog->Record(QStringLiteral("DocumentSizes LoadFromFile %1 %2").arg(fileName, FlagsName(flags)));
    TDocumentSizePresets::LoadFromFile(fileName, flags);
  }
  void SaveToFile(const QString& fileName, TPresetFlags flags) override {
    FLog->Record(QStringLiteral("DocumentSizes SaveToFile %1 %2").arg(fileName, FlagsName(flags)));
  }

private:
  static QString FlagsName(TPresetFlags flags) {
    return flags == TPresetFlags::Custom ? QStringLiteral("Custom") : QStringLiteral("Default");
  }
  std::shared_ptr<TPresetsLog> FLog;
};

// A colour set whose loading and saving are only recorded, in its calls and in the log; it holds
// no colours.
class TLoggedColorSet : public IColorSetLibrary, public TStandInRecorder {
public:
  explicit TLoggedColorSet(std::shared_ptr<TPresetsLog> log) : FLog(std::move(log)) {}
  void LoadDefault(bool append) override {
    Log(QStringLiteral("LoadDefault ") + (append ? QStringLiteral("Append") : QStringLiteral("Replace")));
  }
  bool LoadFromFile(const QString& fileName, bool append) override {
    Log(QStringLiteral("LoadFromFile %1 %2").arg(fileName, append ? u"Append" : u"Replace"));
    return false;
  }
  bool SaveToFile(const QString& fileName) override {
    Log(QStringLiteral("SaveToFile ") + fileName);
    return false;
  }
  std::vector<TColorRGB8> Swatches() override { return {}; }
  bool CaptureSwatches(const TZTKBitmap*, const TRect&, uint8_t, bool) override { return false; }
  int32_t SwatchCount() override { return 0; }
  TColorRGB8 GetSwatch(int32_t) override { return {}; }
  int32_t AddSwatch(TColorRGB8) override { return -1; }
  bool DeleteSwatch(int32_t) override { return false; }
  bool SortSwatches(TColorSetSortOrder, bool) override { return false; }

private:
  void Log(const QString& call) {
    Record(call);
    FLog->Record(QStringLiteral("ColorSet ") + call);
  }

  std::shared_ptr<TPresetsLog> FLog;
};

// Logs the start-up's and shut-down's calls and keeps the active variant in the session.
class TLoggedBrushes : public IBrushLibrary {
public:
  explicit TLoggedBrushes(std::shared_ptr<TPresetsLog> log) : FLog(std::move(log)) {}
  bool HasVariant(const QUuid&) override { return false; }
  void Initialize(const QString& settingsFileName) override {
    FLog->Record(QStringLiteral("Brushes Initialize ") + settingsFileName);
  }
  bool LoadBrushes(const QString& folderName) override {
    FLog->Record(QStringLiteral("Brushes LoadBrushes ") + folderName);
    return false;
  }
  void Release() override { FLog->Record(QStringLiteral("Brushes Release")); }
  bool LoadSession(const TSessionValues& values) override {
    FLog->Record(QStringLiteral("Brushes LoadSession"));
    (void)values;
    return true;
  }
  bool SaveSession(TSessionValues& values) override {
    FLog->Record(QStringLiteral("Brushes SaveSession"));
    values[QStringLiteral("BrushVariant")] = PresetIdToText(QUuid());
    return true;
  }

private:
  std::shared_ptr<TPresetsLog> FLog;
};

class TLoggedPalettesLayouts : public TStartupPalettesLayouts {
public:
  explicit TLoggedPalettesLayouts(std::shared_ptr<TPresetsLog> log) : FLog(std::move(log)) {}
  bool LoadPresets(const QString& folderName) override {
    FLog->Record(QStringLiteral("PalettesLayout LoadPresets ") + folderName);
    return TStartupPalettesLayouts::LoadPresets(folderName);
  }
  bool LoadSession(const TSessionValues& values) override {
    FLog->Record(QStringLiteral("PalettesLayout LoadSession"));
    return TStartupPalettesLayouts::LoadSession(values);
  }
  bool SaveSession(TSessionValues& values) override {
    FLog->Record(QStringLiteral("PalettesLayout SaveSession"));
    return TStartupPalettesLayouts::SaveSession(values);
  }

private:
  std::shared_ptr<TPresetsLog> FLog;
};

// The nine services and the facade over them; the paper, image stamp and gradient libraries are
// the program's, over a temporary folder holding the four items of each that the test kit
// writes, under the same ids on every start.
struct TStartupPresets {
  explicit TStartupPresets(std::shared_ptr<IMessenger> messenger = nullptr)
      : FileMessenger(messenger ? messenger : std::make_shared<TTestMessenger>()),
        Files(FileMessenger),
        Captured(std::make_shared<TLoggedPresetLibrary<TStandInCapturedLibrary>>(Log, "Captured", messenger)),
        Paper(std::make_shared<TLoggedPresetLibrary<TPaperLibrary>>(
            Log, "Paper", std::make_shared<TStandardResources>(), FileMessenger,
            std::make_shared<TStandInLocalization>(), Files.Folders())),
        Imagestamp(std::make_shared<TLoggedPresetLibrary<TImagestampLibrary>>(
            Log, "Imagestamp", std::make_shared<TStandardResources>(), FileMessenger,
            std::make_shared<TStandInLocalization>(), Files.Folders())),
        Gradient(std::make_shared<TLoggedPresetLibrary<TGradientLibrary>>(
            Log, "Gradient", std::make_shared<TStandardResources>(), FileMessenger, nullptr,
            std::make_shared<TStandInLocalization>(), Files.Folders())),
        CustomShape(std::make_shared<TLoggedPresetLibrary<TKitCustomShapeLibrary>>(Log, "CustomShape", messenger)),
        Presets(std::make_shared<TPresets>(DocumentSizes, Brushes, Captured, Paper, Imagestamp, Gradient, ColorSet,
                                           PalettesLayouts, CustomShape)) {
    // The libraries read the items the kit wrote, as a start reads the user's files.
    Paper->TPaperLibrary::LoadPresets(Files.Folders().User);
    Imagestamp->TImagestampLibrary::LoadPresets(Files.Folders().User);
    Gradient->TGradientLibrary::LoadPresets(Files.Folders().User);
  }

  std::shared_ptr<TPresetsLog> Log = std::make_shared<TPresetsLog>();
  std::shared_ptr<TLoggedDocumentSizes> DocumentSizes = std::make_shared<TLoggedDocumentSizes>(Log);
  std::shared_ptr<TLoggedBrushes> Brushes = std::make_shared<TLoggedBrushes>(Log);
  std::shared_ptr<TLoggedColorSet> ColorSet = std::make_shared<TLoggedColorSet>(Log);
  std::shared_ptr<TLoggedPalettesLayouts> PalettesLayouts = std::make_shared<TLoggedPalettesLayouts>(Log);
  std::shared_ptr<IMessenger> FileMessenger;
  TTestPresetLibraries Files;
  std::shared_ptr<TLoggedPresetLibrary<TStandInCapturedLibrary>> Captured;
  std::shared_ptr<TLoggedPresetLibrary<TPaperLibrary>> Paper;
  std::shared_ptr<TLoggedPresetLibrary<TImagestampLibrary>> Imagestamp;
  std::shared_ptr<TLoggedPresetLibrary<TGradientLibrary>> Gradient;
  std::shared_ptr<TLoggedPresetLibrary<TKitCustomShapeLibrary>> CustomShape;
  std::shared_ptr<TPresets> Presets;
};
