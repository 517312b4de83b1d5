#pragma once
// Stand-in for the selection tool's warning until the selection tools exist: it classifies a
// document's selection by its strongest mask value and announces an empty or invisible one.

#include "core/contracts/Velmira.Interfaces.Messenger.h"

#include <cstdint>
#include <memory>

class TDocumentData;
class TZTKBitmap;

namespace StandIn {

enum class TSelectionContent : uint8_t { Normal, Hidden, None };

class TSelectionToolWarning {
public:
  // The strongest value below which no pixel is more than half selected.
  static constexpr int32_t VisibleMask8 = 128;
  static constexpr int32_t VisibleMask16 = 16448;

  explicit TSelectionToolWarning(std::shared_ptr<IMessenger> messenger);

  // None without a selection or with a mask that is zero everywhere; Hidden when its
  // strongest value is below the visible one of its depth; Normal otherwise. None (or
  // noneOverride) logs "Nothing is selected" and sends TSelectionToolNoneSelectedMessage;
  // otherwise Hidden (or invisibleOverride) logs "Selection is invisible" and sends
  // TSelectionToolInvisibleMessage.
  TSelectionContent Show(TDocumentData& document, bool noneOverride, bool invisibleOverride);

  // The strongest value of an 8-bit or 16-bit mask; 0 for an empty one.
  static int32_t StrongestMaskValue(const TZTKBitmap& mask);

private:
  std::shared_ptr<IMessenger> FMessenger;
};

} // namespace StandIn
