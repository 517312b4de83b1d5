/*
 * Loads a fixed set of cursors from resources into a store and hands them out by enum value.
 * Initialize must run once before Get can return anything but crNo; InitializeInterfaceCursors
 * does this and then sets the scrub cursor from the store.
 */
#include "ui/controls/Velmira.CustomCursor.h"

#include "ui/controls/OVT.FMX.Labl.h"

#include "core/Core.InvalidOperation.h"
#include "core/Core.TypesRegistry.h"

#include <array>

namespace {

// Indexed by the numeric value of TCustomCursor, so the entries must stay in the order of the
// enum.
constexpr std::array<QPoint, CustomCursorCount> Hotspots = {{
    {12, 14}, {16, 8},  {11, 6},  {11, 6},  {2, 15},  {0, 0},   {6, 1},   {16, 15}, {1, 1},   {7, 7},   {7, 7},
    {1, 1},   {7, 7},   {8, 22},  {19, 16}, {6, 0},   {16, 15}, {16, 15}, {16, 15}, {16, 15}, {2, 1},   {22, 20},
    {24, 20}, {24, 20}, {22, 20}, {11, 21}, {11, 21}, {11, 21}, {11, 21}, {4, 15},  {4, 15},  {4, 15},  {4, 15},
    {4, 15},  {12, 10}, {8, 8},   {8, 8},   {7, 8},   {7, 8},   {15, 15}, {7, 7},   {12, 12}, {1, 1},   {1, 1},
    {1, 1},   {1, 1},   {1, 1},   {12, 12}, {15, 9},  {15, 9},  {1, 1},   {1, 1},   {7, 6},   {10, 5},  {9, 7},
    {10, 10}, {7, 9},   {5, 10},  {6, 7},   {5, 5},   {1, 11},  {9, 14},  {20, 21}, {15, 7},  {0, 0},
}};

} // namespace

// at() throws for a value outside the table.
QPoint CustomCursorHotspot(TCustomCursor cursor) { return Hotspots.at(static_cast<size_t>(cursor)); }

QString CustomCursorResourceName(TCustomCursor cursor) {
  // ToolPixel shares the picture of PaintingPixel but keeps its own hotspot. Resource numbers
  // start at 1, so enum value 0 gives RESCURSOR1.
  const TCustomCursor image = cursor == TCustomCursor::ToolPixel ? TCustomCursor::PaintingPixel : cursor;
  return QStringLiteral("RESCURSOR%1").arg(static_cast<int>(image) + 1);
}

void TCustomCursorStore::Initialize() {
  // A second call is refused before any cursor is added again.
  if (!FItems.empty()) {
    throw EInvalidOperation("The custom cursors are already loaded");
  }
  for (int i = 0; i < CustomCursorCount; ++i) {
    const auto cursor = static_cast<TCustomCursor>(i);
    FItems[cursor] =
        TOVTCursorService::AddIconAsCursorFromResource(CustomCursorResourceName(cursor), CustomCursorHotspot(cursor));
  }
}

TCursor TCustomCursorStore::Get(TCustomCursor cursor) const {
  const auto it = FItems.find(cursor);
  return it != FItems.end() ? it->second : crNo;
}

void RegisterCustomCursorTypes() { TTypesRegistry::Add<ICustomCursor, TCustomCursorStore>().AsSingleton(); }

void InitializeInterfaceCursors(ICustomCursor& cursors) {
  // Has to come first, or the scrub cursor below would be looked up in an empty store.
  cursors.Initialize();
  SetScrubEnabled(true);
  SetScrubCursor(TOVTCursorService::Cursor(cursors.Get(TCustomCursor::HandScrub)));
}
