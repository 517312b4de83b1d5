/*
 * Gives the shape tool's helpers one object through which they reach services and settings. The
 * drag handler holds a reference to it, builds its renderer from the shared pointers and reads the
 * settings anew when it needs them.
 */
#pragma once
// What the shape tool's parts share: the base tool's services and those of the drag and the
// rendering, and the settings.

#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Colors.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"
#include "core/contracts/Velmira.Interfaces.QuickInfo.h"
#include "core/contracts/Velmira.Interfaces.UserInteraction.h"
#include "tools/Velmira.Tools.Base.h"
#include "tools/Velmira.Tools.Shape.Settings.h"

#include <memory>

class TShapeToolBase : public TBaseTool {
public:
  // The drag handler blocks with this set at the press and unblocks with the same set at the end,
  // so both calls always match.
  static constexpr TInteractions BlockedInteractions{TInteraction::MainMenu, TInteraction::Palettes,
                                                     TInteraction::DocumentSwitching};

  TShapeToolBase(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
                 std::shared_ptr<IPreferences> preferences, std::shared_ptr<ILocalization> localization,
                 std::shared_ptr<IUserInteraction> userInteraction, std::shared_ptr<IQuickInfo> quickInfo,
                 std::shared_ptr<IColors> colors, std::shared_ptr<ICustomShapeLibrary> customShapes,
                 std::shared_ptr<ICommandFactory> commandFactory, std::shared_ptr<ICheck> check,
                 std::shared_ptr<IProgress> progress);

  // Settings back to their defaults.
  void Initialize() override { FSettings = TShapeToolSettings(); }

  // Accessors that return a shared pointer serve receivers that keep the service, such as the
  // renderer; those that return a reference are for use on the spot and need a non-null service.
  const std::shared_ptr<IDocuments>& Documents() const { return FDocuments; }
  const std::shared_ptr<IMessenger>& Messenger() const { return FMessenger; }
  const std::shared_ptr<ILocalization>& Localization() const { return FLocalization; }
  IUserInteraction& UserInteraction() const { return *FUserInteraction; }
  IQuickInfo& QuickInfo() const { return *FQuickInfo; }
  IColors& Colors() const { return *FColors; }
  // May hold null: the drag handler tests it before asking for the active shape.
  const std::shared_ptr<ICustomShapeLibrary>& CustomShapes() const { return FCustomShapes; }
  ICommandFactory& CommandFactory() const { return *FCommandFactory; }
  const std::shared_ptr<ICheck>& Check() const { return FCheck; }
  const std::shared_ptr<IProgress>& Progress() const { return FProgress; }
  // A reference to the live settings, not a snapshot. Work that outlasts the call must copy what
  // it needs first, as the drag handler does when it fills its render request.
  const TShapeToolSettings& Settings() const { return FSettings; }

protected:
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IUserInteraction> FUserInteraction;
  std::shared_ptr<IQuickInfo> FQuickInfo;
  std::shared_ptr<IColors> FColors;
  std::shared_ptr<ICustomShapeLibrary> FCustomShapes;
  std::shared_ptr<ICommandFactory> FCommandFactory;
  std::shared_ptr<ICheck> FCheck;
  std::shared_ptr<IProgress> FProgress;
  TShapeToolSettings FSettings;
};
