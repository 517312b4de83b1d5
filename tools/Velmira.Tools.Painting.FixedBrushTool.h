#pragma once
// What the eraser and the stamp share as tools: a plain painting tool whose fixed brush is
// shaped by settings that its facet (the option panel's view of the tool) reads and writes,
// that the session keeps, and whose event handler dispatches the canvas events. The settings
// exist from construction; the derived tool makes the handler, which needs its own parts, and
// resets it first when it goes, before the stroke thread ends.

#include "tools/Velmira.Tools.Painting.PlainTool.h"

#include <cstdint>
#include <memory>

template <class TFacet, class TSettings, class THandler>
class TFixedBrushTool : public TPaintingToolPlainTool, public TFacet, public IToolReset {
public:
  TFixedBrushTool(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
                  std::shared_ptr<TPaintCore> paintCore, std::shared_ptr<IQuickInfo> quickInfo,
                  std::shared_ptr<ILocalization> localization, std::shared_ptr<IUserInteraction> userInteraction,
                  std::shared_ptr<IPenTablet> penTablet, std::shared_ptr<IPreferences> preferences)
      : TPaintingToolPlainTool(std::move(documents), std::move(messenger), std::move(paintCore), std::move(quickInfo),
                               std::move(localization), std::move(userInteraction), std::move(penTablet),
                               std::move(preferences)),
        FSettings(std::make_unique<TSettings>()) {}

  uint16_t GetSize() const override { return FSettings->GetSize(); }
  bool GetSizePressure() const override { return FSettings->GetSizePressure(); }
  void SetSizePressure(bool value) override { FSettings->SetSizePressure(value); }
  uint8_t GetOpacity() const override { return FSettings->GetOpacity(); }
  void SetOpacity(uint8_t value) override { FSettings->SetOpacity(value); }
  bool GetOpacityPressure() const override { return FSettings->GetOpacityPressure(); }
  void SetOpacityPressure(bool value) override { FSettings->SetOpacityPressure(value); }

  TSettings& Settings() const { return *FSettings; }
  THandler& EventHandler() const { return *FEventHandler; }

protected:
  TPaintingToolEventHandlerBase& Dispatcher() const override { return *FEventHandler; }
  void LoadSettings(const TSessionValues& values) override { FSettings->LoadFromSession(values); }
  void SaveSettings(TSessionValues& values) const override { FSettings->SaveToSession(values); }

  std::unique_ptr<TSettings> FSettings;
  std::unique_ptr<THandler> FEventHandler;
};
