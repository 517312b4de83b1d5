#pragma once
// The one snapshot of the program's state that every menu command decides on: the active
// document, its active layer and whether the main menu is blocked. Update recomputes every
// field; the queries answer from the last Update and never look again.

#include "core/contracts/Velmira.Interfaces.Dialogs.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.MenuCommand.h"
#include "core/contracts/Velmira.Interfaces.UserInteraction.h"
#include "core/Core.Container.h"

#include <memory>

class TMenuCommandStatus : public IMenuCommandStatus {
public:
  using Inject = TInject<IDocuments, IUserInteraction, IDialogs, ILocalization>;
  TMenuCommandStatus(std::shared_ptr<IDocuments> documents, std::shared_ptr<IUserInteraction> userInteraction,
                     std::shared_ptr<IDialogs> dialogs, std::shared_ptr<ILocalization> localization);

  void Update() override;
  uint32_t TranslateSource() override { return FTranslateSource; }
  // Looks at the active document again rather than at the snapshot: the question must match
  // what the command is about to change.
  bool TextRasterized() override;
  std::shared_ptr<IDocuments> Documents() override { return FDocuments; }
  TDocumentData* DocumentData() override { return FDocumentData; }
  TPixelLayer* Layer() override { return FLayer; }
  TGroupLayer* GroupLayer() override { return FGroupLayer; }
  TTextLayer* TextLayer() override { return FTextLayer; }
  bool IsUnlocked() override { return FIsUnlocked; }
  bool HasDocument() override { return FHasDocument; }
  bool HasLayer() override { return FHasLayer; }
  bool HasSelection() override { return FHasSelection; }
  bool HasImpasto() override { return FHasImpasto; }
  bool HasLayerBackground() override { return FHasLayerBackground; }
  bool IsLayerBackground() override { return FIsLayerBackground; }
  bool IsLayerPixel() override { return FIsLayerPixel; }
  bool IsLayerGroup() override { return FIsLayerGroup; }
  bool IsLayerText() override { return FIsLayerText; }
  bool IsLayerVisible() override { return FIsLayerVisible; }
  bool IsLayerEmpty() override { return FIsLayerEmpty; }
  bool IsLayerImpasto() override { return FIsLayerImpasto; }
  bool IsLayerGrouped() override { return FIsLayerGrouped; }
  bool IsProtected() override { return FIsProtected; }

private:
  uint32_t FTranslateSource;
  TDocumentData* FDocumentData = nullptr;
  TPixelLayer* FLayer = nullptr;
  TGroupLayer* FGroupLayer = nullptr;
  TTextLayer* FTextLayer = nullptr;
  bool FIsUnlocked = false;
  bool FHasDocument = false;
  bool FHasLayer = false;
  bool FHasLayerBackground = false;
  bool FHasSelection = false;
  bool FHasImpasto = false;
  bool FIsLayerBackground = false;
  bool FIsLayerPixel = false;
  bool FIsLayerGroup = false;
  bool FIsLayerText = false;
  bool FIsLayerVisible = false;
  bool FIsLayerEmpty = true;
  bool FIsLayerImpasto = false;
  bool FIsLayerGrouped = false;
  bool FIsProtected = false;
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<IUserInteraction> FUserInteraction;
  std::shared_ptr<IDialogs> FDialogs;
  std::shared_ptr<ILocalization> FLocalization;
};

void RegisterMenuCommandStatusTypes();
