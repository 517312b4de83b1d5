/*
 * Lets plug-ins edit the guide list of a document through static entries. Each one goes through
 * GuidesBlockEntry, which finds the live factory, turns the handle into a document and passes its
 * grid to the entry's work. Checks run in a fixed order: handle, then index, then orientation,
 * each with its own result code, and the list is changed only after all have passed. Changes to
 * one guide read the item, alter one field and store the whole item back.
 */
#include "plugins/blocks/Velmira.PluginHost.GuidesBlock.h"

#include "document/Core.DocumentData.h"
#include "plugins/blocks/Velmira.PluginHost.DocumentBlock.Helper.h"

namespace {

TPluginGuidesBlockFactory* GuidesBlockInstance = nullptr;

// The throw happens inside the entry wrapper, so a call after the factory's end returns
// PLUGIN_ERROR.
TPluginGuidesBlockFactory& LiveGuidesBlock() {
  if (!GuidesBlockInstance)
    throw EVelmiraError(QStringLiteral("The guides block is gone"));
  return *GuidesBlockInstance;
}

// An index outside the list is logged as the list would report it, and refused with -1.
bool CheckIndex(const char* entry, const TGridAccess& grid, int32_t index) {
  // With 3 guides, 0 to 2 pass; an empty list refuses every index. The error is only logged, not
  // thrown, so the caller must return PLUGIN_ERROR itself.
  if (index >= 0 && index < grid.GuidesCount())
    return true;
  TLog<TPluginGuidesBlock>::Error(EZTKArgumentOutOfRange(QStringLiteral("Argument out of range: Index = %1").arg(index)),
                                  entry);
  return false;
}

// Numbers other than 0 and 1 are refused and leave the output as it was, so callers must not use
// it after false.
bool ToOrientation(int32_t number, TZTKGuideOrientation& orientation) {
  if (number != 0 && number != 1)
    return false;
  orientation = number == 0 ? TZTKGuideOrientation::Vertical : TZTKGuideOrientation::Horizontal;
  return true;
}

}  // namespace

struct TPluginGuidesEntries {
  // Runs work with the handle's document: -2 for an invalid handle, -1 after logging a failure.
  template <class TWork>
  static int32_t GuidesBlockEntry(const char* entry, pPluginDocumentObject document, TWork&& work) {
    return PluginBlockEntry<TPluginGuidesBlock>(entry, PLUGIN_ERROR, [&] {
      TDocumentData* data = LiveGuidesBlock().FHelper->GetDocumentData(document);
      // The null test comes before Grid(), so the work lambdas can rely on a real document.
      return data ? work(data->Grid()) : PLUGIN_INVALID;
    });
  }

  static int32_t GetCount(pPluginDocumentObject document) {
    return GuidesBlockEntry("GetCount", document, [](TGridAccess& grid) { return grid.GuidesCount(); });
  }

  static int32_t GetPosition(pPluginDocumentObject document, int32_t index) {
    return GuidesBlockEntry("GetPosition", document, [&](TGridAccess& grid) {
      return CheckIndex("GetPosition", grid, index) ? grid.GetGuide(index).Position : PLUGIN_ERROR;
    });
  }

  static int32_t SetPosition(pPluginDocumentObject document, int32_t index, int32_t position) {
    return GuidesBlockEntry("SetPosition", document, [&](TGridAccess& grid) {
      if (!CheckIndex("SetPosition", grid, index))
        return PLUGIN_ERROR;
      // Starts from the stored guide so that its orientation survives the move. The local is a
      // copy; without SetGuide the list would not change.
      TZTKGuideItem guide = grid.GetGuide(index);
      guide.Position = position;
      grid.SetGuide(index, guide);
      return PLUGIN_OK;
    });
  }

  static int32_t GetOrientation(pPluginDocumentObject document, int32_t index) {
    return GuidesBlockEntry("GetOrientation", document, [&](TGridAccess& grid) {
      if (!CheckIndex("GetOrientation", grid, index))
        return PLUGIN_ERROR;
      return grid.GetGuide(index).Orientation == TZTKGuideOrientation::Vertical ? 0 : 1;
    });
  }

  static int32_t SetOrientation(pPluginDocumentObject document, int32_t index, int32_t orientation) {
    return GuidesBlockEntry("SetOrientation", document, [&](TGridAccess& grid) {
      if (!CheckIndex("SetOrientation", grid, index))
        return PLUGIN_ERROR;
      TZTKGuideItem guide = grid.GetGuide(index);
      // The new orientation goes straight into the copy. For 2 the entry returns
      // PLUGIN_NOT_AVAILABLE before SetGuide, so the stored guide keeps its old orientation.
      if (!ToOrientation(orientation, guide.Orientation))
        return PLUGIN_NOT_AVAILABLE;
      grid.SetGuide(index, guide);
      return PLUGIN_OK;
    });
  }

  static int32_t CreateNew(pPluginDocumentObject document, int32_t orientation, int32_t position) {
    return GuidesBlockEntry("CreateNew", document, [&](TGridAccess& grid) {
      // Left unset, as it is read only after ToOrientation has returned true.
      TZTKGuideOrientation value;
      if (!ToOrientation(orientation, value))
        return PLUGIN_NOT_AVAILABLE;
      // The argument order turns round here: the entry takes the orientation first, the list the
      // position. The position is passed on without a range check.
      grid.AddGuide(position, value);
      return PLUGIN_OK;
    });
  }

  static int32_t RemoveAll(pPluginDocumentObject document) {
    // Succeeds on a list that is already empty too.
    return GuidesBlockEntry("RemoveAll", document, [](TGridAccess& grid) {
      grid.ClearGuides();
      return PLUGIN_OK;
    });
  }
};

// Publishes the factory last, once the helper and the table that the entries depend on are in
// place.
TPluginGuidesBlockFactory::TPluginGuidesBlockFactory(std::shared_ptr<IPluginDocumentBlockHelper> helper)
    : FHelper(std::move(helper)) {
  Fill();
  GuidesBlockInstance = this;
}

TPluginGuidesBlockFactory::~TPluginGuidesBlockFactory() {
  // A newer factory may have taken the pointer over; only the one still registered clears it.
  if (GuidesBlockInstance == this)
    GuidesBlockInstance = nullptr;
}

void TPluginGuidesBlockFactory::Fill() {
  using E = TPluginGuidesEntries;
  FBlock.BlockVersion = 1;
  FBlock.GetCount = &E::GetCount;
  FBlock.GetPosition = &E::GetPosition;
  FBlock.SetPosition = &E::SetPosition;
  FBlock.GetOrientation = &E::GetOrientation;
  FBlock.SetOrientation = &E::SetOrientation;
  FBlock.CreateNew = &E::CreateNew;
  FBlock.RemoveAll = &E::RemoveAll;
}

// Restores the entries for each session, since plug-ins hold a writable pointer to the block.
void TPluginGuidesBlockFactory::Initialize(const std::shared_ptr<IPluginHostSession>&) {
  Fill();
}
