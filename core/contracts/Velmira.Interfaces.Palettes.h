#pragma once
// Enumerations of the palettes.
// Their ordinals are stored in the program's files: keep the order and append only.

#include "core/contracts/Velmira.Interfaces.CustomPalettes.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.SessionStore.h"

#include <QUuid>

#include <cstdint>
#include <memory>
#include <vector>

enum class TPaletteKind : uint8_t { Default, Custom };

class IPalette;
class TOVTDockArea;
class TOVTDockFrame;
class TOVTPropertyBarArea;

// A layout has been loaded into the areas.
class TPaletteLayoutLoadedMessage : public TNotifyMessage {};
// A palette has been added to or removed from the registry.
class TPaletteCountChangedMessage : public TNotifyMessage {};

// The registry of the palettes and bars: it owns their frames, docks them in the main
// window's areas and keeps their arrangement. Identifiers are the frames' Idents, compared
// exactly.
class IPalettes {
public:
  virtual ~IPalettes() = default;
  // Creates and registers the program's palettes. Raises EInvalidOperation for a frame that
  // is no palette or whose Ident is taken.
  virtual void Initialize() = 0;
  // Frees every frame; the areas keep their panels, empty.
  virtual void Release() = 0;
  // Gives every palette and tool bar a control panel of the dock area, unplaced, and keeps the
  // property bars for the bar area. Raises EInvalidOperation "Areas are not attached" for a
  // missing area.
  virtual void Attach(TOVTPropertyBarArea* barArea, TOVTDockArea* dockArea) = 0;
  // Applies a layout stored as name/value pairs; false for an empty or damaged set, which
  // leaves the arrangement as it was.
  virtual bool LoadFrom(const TSessionValues& values) = 0;
  // Adds the current arrangement to values; false when it could not.
  virtual bool SaveTo(TSessionValues& values) = 0;
  // Whether every pair of a stored layout can be applied; nothing is changed.
  virtual bool IsValidLayout(const TSessionValues& values) = 0;
  // In the order of registration.
  virtual std::vector<IPalette*> GetAll() const = 0;
  virtual int32_t GetCount() const = 0;
  // Null for an unknown identifier.
  virtual IPalette* Get(const QString& id) const = 0;
  // A dock panel: open and the shown tab of its group; a property bar: open.
  virtual bool GetVisible(const QString& id) const = 0;
  virtual void SetVisible(const QString& id, bool value) = 0;
  // Registers and shows a user's palette; false, and the frame freed, for no frame or a frame
  // that is no Palette.
  virtual bool Add(std::unique_ptr<TOVTDockFrame> frame) = 0;
  // Deletes a user's palette, its file first; false, changing nothing, for any other palette
  // or when its file cannot be deleted.
  virtual bool Remove(const QString& id) = 0;
  // Gives a user's palette's panel the frame's current title.
  virtual bool Update(const QString& id) = 0;
};

// One stored palette layout: a file of the installation's (read-only) or of the user's.
class IPalettesLayoutItem {
public:
  virtual ~IPalettesLayoutItem() = default;
  virtual QUuid Id() const = 0;
  virtual QString GetName() const = 0;
  virtual bool IsReadOnly() const = 0;
  // The layout values of the file; empty when it no longer reads or holds none.
  virtual TSessionValues GetData() = 0;
  // Deletes the file of a user layout; false for a read-only layout or a file already gone.
  // Raises when the file system refuses.
  virtual bool DeleteData() = 0;
};

using TPalettesLayoutItems = std::vector<std::shared_ptr<IPalettesLayoutItem>>;

// The palette layouts: the standard ones of the installation, the user's, and the active data
// kept in the session.
class IPalettesLayoutLibrary {
public:
  virtual ~IPalettesLayoutLibrary() = default;
  // Adds a layout per readable "*.xml" file of the folder; false when it has none.
  virtual bool LoadPresets(const QString& folderName) = 0;
  // The active data becomes a copy of the session's values.
  virtual bool LoadSession(const TSessionValues& values) = 0;
  // Adds the active data to values, replacing pairs of the same name.
  virtual bool SaveSession(TSessionValues& values) = 0;
  // In the order loaded or added: the standard layouts first.
  virtual const TPalettesLayoutItems& Items() const = 0;
  // The first layout of that name in any letter case, or -1.
  virtual int32_t IndexOf(const QString& name) const = 0;
  // Null for an unknown id.
  virtual std::shared_ptr<IPalettesLayoutItem> GetItem(const QUuid& id) const = 0;
  // Deletes a user layout and its file; false for a read-only or unknown one. Raises when the
  // file system refuses.
  virtual bool DeleteItem(const QUuid& id) = 0;
  // Saves data as a new user layout of that name; false for an empty name or no data. Raises
  // when the folder or the file cannot be written.
  virtual bool AddItem(const QString& name, const TSessionValues& data) = 0;
  // A copy of the active layout data; empty when none was stored.
  virtual TSessionValues GetActiveData() = 0;
  // Replaces the active data by data.
  virtual void SetActiveData(const TSessionValues& data) = 0;
  // The data of the layout with that id; false when no layout has it.
  virtual bool GetItemData(const QUuid& id, TSessionValues& data) = 0;
};

// What the registry asks of every palette frame.
class IPalette {
public:
  virtual ~IPalette() = default;
  // The frame's Ident.
  virtual QString ID() const = 0;
  virtual QString GetTitle() const = 0;
  virtual TPaletteKind GetKind() const = 0;
  // The palette's own keys of the session's palette section; false when values is null.
  virtual bool LoadSession(const TSessionValues* values) = 0;
  virtual bool SaveSession(TSessionValues* values) = 0;
};

// The user's own palettes, one frame per palette file.
class ICustomPalettesFactory {
public:
  virtual ~ICustomPalettesFactory() = default;
  // New frames, without owner; the caller owns them.
  virtual std::vector<std::unique_ptr<TOVTDockFrame>> CreateAll() = 0;
  // Writes the first file of a new palette titled title and makes its frame, with command when
  // it is valid; null when the file does not read back. Raises when the file cannot be written.
  virtual std::unique_ptr<TOVTDockFrame> CreateNew(const QString& title, const TCustomPaletteCommand& command) = 0;
};

// The quick-access frame that the property-bar area shows at the right of its top dock.
class IQuickAccessPaletteFactory {
public:
  virtual ~IQuickAccessPaletteFactory() = default;
  // A new frame, without owner; the caller owns it.
  virtual std::unique_ptr<TOVTDockFrame> CreateIt() = 0;
};

// A palette the user assembled, kept in a file of its own. Its frame is an IPalette too, whose
// ID and GetTitle these are.
class ICustomPalette {
public:
  virtual ~ICustomPalette() = default;
  virtual QString ID() const = 0;
  virtual QString GetTitle() const = 0;
  // The file keeps the old title until the next session save.
  virtual void SetTitle(const QString& value) = 0;
  // Deletes the palette's file; raises when the file system refuses.
  virtual void Delete() = 0;
  // Appends a command; false for an invalid command or one no button can show.
  virtual bool AddCommand(const TCustomPaletteCommand& command) = 0;
  // Removes the last command; false when there is none.
  virtual bool RemoveCommand() = 0;
  virtual int32_t GetCommandCount() const = 0;
  // Empty outside 0 to count - 1.
  virtual QString GetCommandCaption(int32_t index) const = 0;
};
