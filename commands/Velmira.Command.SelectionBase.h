#pragma once
// The base of the commands that replace or reshape the live selection: the target document's
// data and the mask size carried from Execute to Update, and the services they all take.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Frames.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"
#include "core/contracts/Velmira.Interfaces.SelectionValidator.h"
#include "engine/base/ZTK.Types.h"

#include <memory>

class TDocumentData;

class TSelectionCommandBase : public ICommand {
protected:
  TSelectionCommandBase(std::shared_ptr<IFrames> frames, std::shared_ptr<ILocalization> localization,
                        std::shared_ptr<ICheck> check, std::shared_ptr<IProgress> progress,
                        std::shared_ptr<ISelectionValidator> selectionValidator = nullptr);

  // The refresh after the selection was made anew over the canvas (SelectAll, GrowSelection).
  void UpdateNewSelection(const std::shared_ptr<IDocument>& document, bool repaint);
  // The refresh after the selection changed shape, with the validator.
  void UpdateChangedSelection(const std::shared_ptr<IDocument>& document, bool hideEmpty);

  TDocumentData* FDocumentData = nullptr;
  // The mask's size after a successful Execute, for the info palette.
  TSize FSelectionSize{-1, -1};
  std::shared_ptr<IFrames> FFrames;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<ICheck> FCheck;
  std::shared_ptr<IProgress> FProgress;
  std::shared_ptr<ISelectionValidator> FSelectionValidator;
};
