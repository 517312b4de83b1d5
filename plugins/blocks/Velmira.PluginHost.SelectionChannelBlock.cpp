/*
 * Gives plug-ins a table of plain functions for a document's selections, and a second table,
 * copied into each channel handle, for one selection's name and place. A block entry turns the
 * document handle into its data through the document helper, works on its selection list and wraps
 * the selection found or added in a handle from FHandles. The handle entries turn such a handle
 * back into the selection through FHelper. The functions carry no object of their own, so they
 * reach the factory through one file-wide pointer, which the constructor sets and the destructor
 * clears.
 */
#include "plugins/blocks/Velmira.PluginHost.SelectionChannelBlock.h"

#include "document/Core.DocumentData.h"
#include "plugins/Core.Plugin.Strings.h"
#include "plugins/Velmira.PluginHost.Session.h"
#include "plugins/Velmira.PluginHost.StringBuffer.h"
#include "plugins/blocks/Velmira.PluginHost.DocumentBlock.Helper.h"
#include "plugins/blocks/Velmira.PluginHost.Handles.h"
#include "plugins/blocks/Velmira.PluginHost.SelectionChannelBlock.Helper.h"

#include <algorithm>
#include <limits>

namespace {

// The factory built last takes this pointer over. It is not an owner, so the destructor has to
// clear it before the object goes.
TPluginHostSelectionChannelBlockFactory* SelectionChannelBlockInstance = nullptr;

// Stands for "no position". Zero and negative coordinates are places a channel can really have, so
// neither could signal a failure.
constexpr TPluginPoint NoChannelPosition{std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max()};

// Raises instead of returning null, so callers can use the result unchecked. The entries call it
// from inside their guarded work, where the raise becomes the entry's failure value.
TPluginHostSelectionChannelBlockFactory& LiveSelectionChannelBlock() {
  if (!SelectionChannelBlockInstance)
    throw EVelmiraError(QStringLiteral("The selection channel block is gone"));
  return *SelectionChannelBlockInstance;
}

// Runs work under the guard for functions of the block's own table; failure is what the plug-in
// gets when work raises. The twin below does the same for functions reached through a channel
// handle.
template <class TResult, class TWork>
TResult SelectionChannelBlockEntry(const char* entry, TResult failure, TWork&& work) {
  return PluginBlockEntry<TPluginSelectionChannelBlock>(entry, failure, std::forward<TWork>(work));
}

template <class TResult, class TWork>
TResult SelectionChannelHandleEntry(const char* entry, TResult failure, TWork&& work) {
  return PluginBlockEntry<TPluginSelectionChannelObject>(entry, failure, std::forward<TWork>(work));
}

bool FitsInt32(int64_t value) {
  return value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
}

}  // namespace

struct TPluginSelectionChannelEntries {
  static TDocumentData* Document(const void* handle) { return LiveSelectionChannelBlock().FDocumentHelper->GetDocumentData(handle); }
  static TSelectionItem* Item(const void* handle) { return LiveSelectionChannelBlock().FHelper->GetSelectionItem(handle); }

  // The record starts zeroed, so a field added to the handle type stays null until it is assigned
  // here.
  static TPluginSelectionChannelObject Prototype() {
    TPluginSelectionChannelObject record{};
    record.GetName = &GetName;
    record.SetName = &SetName;
    record.GetPosition = &GetPosition;
    record.SetPosition = &SetPosition;
    return record;
  }

  // Passes a null selection on as a null handle, so that GetActive needs no check of its own when
  // no selection is active. The document goes along with the item into the handle table.
  static pPluginSelectionChannelObject MakeHandle(TSelectionItem* item, TDocumentData* document) {
    return item ? LiveSelectionChannelBlock().FHandles->AddChannel(Prototype(), item, document) : nullptr;
  }

  static pPluginSelectionChannelObject Get(pPluginDocumentObject document, int32_t index) {
    return SelectionChannelBlockEntry("Get", pPluginSelectionChannelObject{nullptr}, [&]() -> pPluginSelectionChannelObject {
      TDocumentData* data = Document(document);
      // The empty list has to be ruled out before the clamp below, whose upper bound would
      // otherwise be -1, under its lower bound of 0.
      if (!data || data->Selections().Count() == 0)
        return nullptr;
      // An index out of range takes the nearest end instead of failing: with three selections, 7
      // gives the one at 2 and -4 the one at 0.
      return MakeHandle(data->Selections().Get(std::clamp(index, 0, data->Selections().Count() - 1)), data);
    });
  }

  static pPluginSelectionChannelObject GetActive(pPluginDocumentObject document) {
    return SelectionChannelBlockEntry("GetActive", pPluginSelectionChannelObject{nullptr}, [&]() -> pPluginSelectionChannelObject {
      TDocumentData* data = Document(document);
      return data ? MakeHandle(data->Selections().Active(), data) : nullptr;
    });
  }

  static int32_t SetActive(pPluginDocumentObject document, pPluginSelectionChannelObject channel) {
    return SelectionChannelBlockEntry("SetActive", PLUGIN_ERROR, [&] {
      TDocumentData* data = Document(document);
      const TSelectionItem* item = Item(channel);
      // Both handles must resolve before the list is touched, so a bad one leaves the active
      // selection as it was.
      if (!data || !item)
        return PLUGIN_INVALID;
      data->Selections().SetActive(item);
      return PLUGIN_OK;
    });
  }

  static pPluginSelectionChannelObject CreateNew(pPluginDocumentObject document, const char16_t* name, int32_t width,
                                                 int32_t height) {
    return SelectionChannelBlockEntry("CreateNew", pPluginSelectionChannelObject{nullptr}, [&]() -> pPluginSelectionChannelObject {
      TPluginHostSelectionChannelBlockFactory& self = LiveSelectionChannelBlock();
      TDocumentData* data = Document(document);
      // The size and memory check comes before the name and the list are touched, so a refused
      // size leaves the document unchanged.
      if (!data || !self.FHelper->CheckSizeAndFreeMemory(width, height, data->Mode()))
        return nullptr;
      // The selection gets the name that the helper returns, which may differ from the text passed
      // in, so a plug-in should read it back through GetName.
      const QString channelName = self.FHelper->ValidateName(*data, name);
      TSelectionItem* item = data->Selections().Add(channelName, TRect{0, 0, width, height});
      // Leaves before the session is told of a change, since nothing was added.
      if (!item)
        return nullptr;
      pPluginSelectionChannelObject handle = MakeHandle(item, data);
      // The session may be absent; the selection is then still created and returned, just without
      // the change being noted.
      if (const std::shared_ptr<IPluginHostSession> session = self.FSession.Get())
        session->AddDetail(TPluginHostApplyDetail::SelectionsChanged);
      return handle;
    });
  }

  static int32_t GetCount(pPluginDocumentObject document) {
    return SelectionChannelBlockEntry("GetCount", PLUGIN_ERROR, [&] {
      const TDocumentData* data = Document(document);
      // An unknown document gives PLUGIN_INVALID, which keeps it apart from a document without
      // selections, which gives 0.
      return data ? data->Selections().Count() : PLUGIN_INVALID;
    });
  }

  static const char16_t* GetName(pPluginSelectionChannelObject channel) {
    return SelectionChannelHandleEntry("GetName", static_cast<const char16_t*>(nullptr), [&]() -> const char16_t* {
      const TSelectionItem* item = Item(channel);
      IPluginHostStringBuffer* buffer = LiveSelectionChannelBlock().FStringBuffer.get();
      // The text is placed in the host's string buffer because the plug-in receives a bare
      // pointer, which must not point into a temporary.
      return item && buffer ? buffer->New(item->Name()) : nullptr;
    });
  }

  static int32_t SetName(pPluginSelectionChannelObject channel, const char16_t* newName) {
    return SelectionChannelHandleEntry("SetName", PLUGIN_ERROR, [&] {
      TSelectionItem* item = Item(channel);
      QString name;
      // The new text is read into a local first, so a null or unreadable name leaves the old one
      // in place.
      if (!item || !newName || !ReadPluginText(newName, name))
        return PLUGIN_INVALID;
      item->SetName(name);
      return PLUGIN_OK;
    });
  }

  static TPluginPoint GetPosition(pPluginSelectionChannelObject channel) {
    return SelectionChannelHandleEntry("GetPosition", NoChannelPosition, [&] {
      const TSelectionItem* item = Item(channel);
      return item ? TPluginPoint{item->Location().Left, item->Location().Top} : NoChannelPosition;
    });
  }

  static int32_t SetPosition(pPluginSelectionChannelObject channel, TPluginPoint newPosition) {
    return SelectionChannelHandleEntry("SetPosition", PLUGIN_ERROR, [&] {
      TSelectionItem* item = Item(channel);
      if (!item)
        return PLUGIN_INVALID;
      // The sums are made in 64 bits so that they cannot overflow: X 2147483600 with a mask 100
      // wide gives 2147483700, above the 32-bit limit of 2147483647, and the move is refused.
      const int64_t right = int64_t(newPosition.X) + item->Mask().Width();
      const int64_t bottom = int64_t(newPosition.Y) + item->Mask().Height();
      // A place whose far edge leaves the coordinate range is refused rather than wrapped.
      if (!FitsInt32(right) || !FitsInt32(bottom))
        return PLUGIN_INVALID;
      // Right and bottom are derived from the mask's size, so a move never resizes the selection.
      item->SetLocation(TRect{newPosition.X, newPosition.Y, int32_t(right), int32_t(bottom)});
      return PLUGIN_OK;
    });
  }
};

TPluginHostSelectionChannelBlockFactory::TPluginHostSelectionChannelBlockFactory(
    std::shared_ptr<IPluginSelectionChannelBlockHelper> helper,
    std::shared_ptr<IPluginDocumentBlockHelper> documentHelper, std::shared_ptr<IPluginHostStringBuffer> stringBuffer,
    std::shared_ptr<TPluginHostHandles> handles)
    : FHelper(std::move(helper)),
      FDocumentHelper(std::move(documentHelper)),
      FStringBuffer(std::move(stringBuffer)),
      FHandles(std::move(handles)) {
  Fill();
  SelectionChannelBlockInstance = this;
}

TPluginHostSelectionChannelBlockFactory::~TPluginHostSelectionChannelBlockFactory() {
  // A newer factory may already have taken the pointer over; destroying the older one must not cut
  // it off.
  if (SelectionChannelBlockInstance == this)
    SelectionChannelBlockInstance = nullptr;
}

void TPluginHostSelectionChannelBlockFactory::Fill() {
  using E = TPluginSelectionChannelEntries;
  FBlock.BlockVersion = 1;
  FBlock.Get = &E::Get;
  FBlock.GetActive = &E::GetActive;
  FBlock.SetActive = &E::SetActive;
  FBlock.CreateNew = &E::CreateNew;
  FBlock.GetCount = &E::GetCount;
}

void TPluginHostSelectionChannelBlockFactory::Initialize(const std::shared_ptr<IPluginHostSession>& session) {
  // Filling the table again restores the entries, since BlockPtr hands the record out writable.
  FSession.Set(session);
  Fill();
}

void TPluginHostSelectionChannelBlockFactory::Clear() {
  // The file-wide pointer stays set here, so the entries still find this factory between sessions.
  if (FHandles)
    FHandles->Clear();
  FSession.Reset();
}
