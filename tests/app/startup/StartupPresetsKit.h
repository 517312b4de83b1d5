#pragma once
// The presets facade over recording stand-ins of its nine services, all writing one log, so
// that the start-up and shut-down tasks' order across the services can be followed.

#include "app/standins/Velmira.StandIn.DocumentSizePresets.h"
#include "app/standins/Velmira.StandIn.PaintPresets.h"
#include "app/standins/Velmira.StandIn.PresetLibraries.h"
#include "presets/Velmira.PresetIds.h"
#include "presets/Velmira.Presets.h"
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
  TLoggedPresetLibrary(std::shared_ptr<TPresetsLog> log, QString name, std::shared_ptr<IMessenger> messenger)
      : TLibrary(std::move(messenger)), FLog(std::move(log)), FName(std::move(name)) {}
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

class TLoggedDocumentSizes : public TStandInDocumentSizePresets {
public:
  explicit TLoggedDocumentSizes(std::shared_ptr<TPresetsLog> log) : FLog(std::move(log)) {}
  void LoadFromFile(const QString& fileName, TPresetFlags flags) override {
    TStandInDocumentSizePresets::LoadFromFile(fileName, flags);
    FLog->Record(QStringLiteral("DocumentSizes ") + Calls().back());
  }
  void SaveToFile(const QString& fileName, TPresetFlags flags) override {
    TStandInDocumentSizePresets::SaveToFile(fileName, flags);
    FLog->Record(QStringLiteral("DocumentSizes ") + Calls().back());
  }

private:
  std::shared_ptr<TPresetsLog> FLog;
};

class TLoggedColorSet : public TStandInColorSetLibrary {
public:
  explicit TLoggedColorSet(std::shared_ptr<TPresetsLog> log) : FLog(std::move(log)) {}
  void LoadDefault(bool append) override {
    TStandInColorSetLibrary::LoadDefault(append);
    FLog->Record(QStringLiteral("ColorSet ") + Calls().back());
  }
  bool LoadFromFile(const QString& fileName, bool append) override {
    const bool loaded = TStandInColorSetLibrary::LoadFromFile(fileName, append);
    FLog->Record(QStringLiteral("ColorSet ") + Calls().back());
    return loaded;
  }
  bool SaveToFile(const QString& fileName) override {
    const bool saved = TStandInColorSetLibrary::SaveToFile(fileName);
    FLog->Record(QStringLiteral("ColorSet ") + Calls().back());
    return saved;
  }

private:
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

// The nine services and the facade over them.
struct TStartupPresets {
  explicit TStartupPresets(std::shared_ptr<IMessenger> messenger = nullptr)
      : Captured(std::make_shared<TLoggedPresetLibrary<TStandInCapturedLibrary>>(Log, "Captured", messenger)),
        Paper(std::make_shared<TLoggedPresetLibrary<TStandInPaperLibrary>>(Log, "Paper", messenger)),
        Imagestamp(std::make_shared<TLoggedPresetLibrary<TStandInImagestampLibrary>>(Log, "Imagestamp", messenger)),
        Gradient(std::make_shared<TLoggedPresetLibrary<TStandInGradientLibrary>>(Log, "Gradient", messenger)),
        CustomShape(std::make_shared<TLoggedPresetLibrary<TStandInCustomShapeLibrary>>(Log, "CustomShape", messenger)),
        Presets(std::make_shared<TPresets>(DocumentSizes, Brushes, Captured, Paper, Imagestamp, Gradient, ColorSet,
                                           PalettesLayouts, CustomShape)) {}

  std::shared_ptr<TPresetsLog> Log = std::make_shared<TPresetsLog>();
  std::shared_ptr<TLoggedDocumentSizes> DocumentSizes = std::make_shared<TLoggedDocumentSizes>(Log);
  std::shared_ptr<TLoggedBrushes> Brushes = std::make_shared<TLoggedBrushes>(Log);
  std::shared_ptr<TLoggedColorSet> ColorSet = std::make_shared<TLoggedColorSet>(Log);
  std::shared_ptr<TLoggedPalettesLayouts> PalettesLayouts = std::make_shared<TLoggedPalettesLayouts>(Log);
  std::shared_ptr<TLoggedPresetLibrary<TStandInCapturedLibrary>> Captured;
  std::shared_ptr<TLoggedPresetLibrary<TStandInPaperLibrary>> Paper;
  std::shared_ptr<TLoggedPresetLibrary<TStandInImagestampLibrary>> Imagestamp;
  std::shared_ptr<TLoggedPresetLibrary<TStandInGradientLibrary>> Gradient;
  std::shared_ptr<TLoggedPresetLibrary<TStandInCustomShapeLibrary>> CustomShape;
  std::shared_ptr<TPresets> Presets;
};
