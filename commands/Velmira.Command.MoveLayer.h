#pragma once
// Layer > Arrange: moves a layer, or a group with its layers, one step, to the bottom or top,
// or to a list index, joining or leaving groups as the layer mover decides.

#include "commands/Velmira.Command.EventsItem.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"

#include <cstdint>
#include <memory>

// Names the history entry; the values are stored in recordings.
enum class TMoveLayerDirection : uint8_t { Unknown, SendBackward, BringForward, SendToBack, BringToFront };

// Targets resolved when the command checks the parameter.
inline constexpr int32_t MoveLayerToBottom = -100;
inline constexpr int32_t MoveLayerToTop = -200;

class TMoveLayerCommandParameter : public TCommandEventsItem {
public:
  TMoveLayerCommandParameter() = default;
  TMoveLayerCommandParameter(int32_t layerSrcIndex, int32_t layerDstIndex, bool doNotLink,
                             TMoveLayerDirection direction)
      : LayerSrcIndex(layerSrcIndex), LayerDstIndex(layerDstIndex), DoNotLink(doNotLink), Direction(direction) {}
  // The target follows from the direction.
  TMoveLayerCommandParameter(int32_t layerIndex, TMoveLayerDirection direction);
  // The same for the document's active layer; without a document -1, -1, False, Unknown.
  TMoveLayerCommandParameter(const std::shared_ptr<IDocument>& document, TMoveLayerDirection direction);

  void SetDefaults() override { *this = TMoveLayerCommandParameter(); }
  // A direction outside the enumeration is kept, so that the command refuses it.
  const TEventsPropertyList& Properties() const override;

  int32_t LayerSrcIndex = -1;
  // The target index, or MoveLayerToBottom or MoveLayerToTop.
  int32_t LayerDstIndex = -1;
  // The layer must not join a group at its target.
  bool DoNotLink = false;
  TMoveLayerDirection Direction = TMoveLayerDirection::Unknown;
};

class TMoveLayerCommand : public ICommand {
public:
  using Inject = TInject<ILocalization>;
  explicit TMoveLayerCommand(std::shared_ptr<ILocalization> localization);

  // Writes the resolved placeholder back into the parameter, so that the recording carries the
  // real target. A target must name a layer, but for the top layer brought forward, which
  // stays where it is.
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;

private:
  std::shared_ptr<ILocalization> FLocalization;
};

void RegisterMoveLayerCommand();
