/*
 * Remembers one brush variant for each pen end and swaps the library's active variant when the end
 * changes. LoadSession and SaveSession move the same array from and to session text, keyed by the
 * names from CursorName. The cursor values index this array of two, so they must be 0 and 1.
 */
#include "app/pen/Velmira.Stylus.h"

#include "core/Core.TypesRegistry.h"

namespace {

constexpr std::array<TPenTabletCursor, 2> Cursors{TPenTabletCursor::Pen, TPenTabletCursor::Eraser};

QString CursorName(TPenTabletCursor cursor) {
  return cursor == TPenTabletCursor::Pen ? QStringLiteral("Pen") : QStringLiteral("Eraser");
}

} // namespace

const QUuid TStylus::DefaultPenVariant{QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E81E2A8E5}")};
const QUuid TStylus::DefaultEraserVariant{QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E16FFD524}")};

TStylus::TStylus(std::shared_ptr<IBrushLibrary> brushLibrary, std::shared_ptr<ITools> tools)
    : FBrushLibrary(std::move(brushLibrary)), FTools(std::move(tools)) {}

bool TStylus::LoadSession(const TSessionValues& values) {
  for (TPenTabletCursor cursor : Cursors) {
    const auto found = values.find(CursorName(cursor));
    if (found == values.end())
      continue;
    // Only the braced form is accepted; QUuid would also take bare or truncated text.
    const QUuid id = QUuid::fromString(found->second);
    // Unparsable text gives the null id, whose printed form does not match it. Case is ignored
    // because SaveSession writes upper case while toString gives lower case. A bad Eraser value
    // leaves a Pen value read before it in place.
    if (id.toString(QUuid::WithBraces).compare(found->second, Qt::CaseInsensitive) != 0)
      return false;
    FBrushVariants[size_t(cursor)] = id;
  }
  return true;
}

bool TStylus::SaveSession(TSessionValues& values) {
  for (TPenTabletCursor cursor : Cursors) {
    const QUuid& id = FBrushVariants[size_t(cursor)];
    if (!id.isNull())
      values[CursorName(cursor)] = id.toString(QUuid::WithBraces).toUpper();
  }
  return true;
}

TPenTabletCursor TStylus::GetActive() { return FActive; }

bool TStylus::SetActive(TPenTabletCursor cursor) {
  if (cursor == FActive)
    return false;
  const std::shared_ptr<ITool> tool = FTools->GetActive();
  // A missing tool also refuses the switch; FActive is unchanged, so the same call can succeed
  // later.
  if (!tool || tool->GetInUse())
    return false;
  // This must come before the two changes below: afterwards FActive names the new end and the
  // library no longer holds the old end's variant.
  FBrushVariants[size_t(FActive)] = FBrushLibrary->GetActiveVariant();
  FActive = cursor;
  const QUuid& remembered = FBrushVariants[size_t(cursor)];
  // A null id means nothing is remembered yet, so the first turn to the eraser without a loaded
  // session selects DefaultEraserVariant.
  FBrushLibrary->SetActiveVariant(!remembered.isNull() ? remembered
                                  : cursor == TPenTabletCursor::Pen ? DefaultPenVariant
                                                                    : DefaultEraserVariant);
  return true;
}

void RegisterStylusTypes() { TTypesRegistry::Add<IStylus, TStylus>().AsSingleton(); }
