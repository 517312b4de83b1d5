/*
 * Turns plug-in calls on a preview handle into calls on an IPluginPreviewPanel. A preview is made
 * by New, given its picture by PreviewInit or PreviewInitEx, and then read and redrawn through the
 * scan-line and update entries. Both init entries meet in Init, which asks TPluginPreviewSource
 * for the data record and gives the control a reader that converts one row at a time. The
 * scan-line entries share ScanLine, which has a short path for rows that exist and a logged one
 * for the rest. Simple setters go through Set, and entries with their own answer go through On.
 */
#pragma once
// The entries the two preview sub-blocks share, over the factory TFactory that logs them; both
// make the same control, the zoomable one with its zoom bar switched on.

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.ControlEntries.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.PreviewSource.h"

#include <cstdio>

// The flatten-mode code: 1, 2 and 3 name the modes with impasto, alpha or both; anything else
// is the plain RGB picture.
inline TPluginFlattenMode DlgMgrFlattenMode(int32_t code) {
  // Code 2 becomes the mode with value 2, while 0, 4 and -1 all give NoImpastoRGB. The range check
  // comes before the cast so that no unnamed mode reaches the control.
  return code >= 1 && code <= 3 ? TPluginFlattenMode(code) : TPluginFlattenMode::NoImpastoRGB;
}

// The drag-button code: 1 right, 2 middle, anything else left.
inline Qt::MouseButton DlgMgrDragButton(int32_t code) {
  return code == 1 ? Qt::RightButton : code == 2 ? Qt::MiddleButton : Qt::LeftButton;
}

// A new preview panel of the form factory; raises without one.
inline std::shared_ptr<IPluginPreviewPanel> DlgMgrCreatePreviewPanel(const std::shared_ptr<IPluginFormFactory>& factory) {
  if (!factory)
    throw EVelmiraError(QStringLiteral("No form factory is registered"));
  return factory->CreatePreviewPanel();
}

// TFactory must offer Session() and CreateControl() and be registered as a live block. The base
// depends on TFactory, so its On and Set are not found by plain name without the using
// declarations.
template <class TFactory>
struct TPluginDlgMgrPreviewEntries : TPluginDlgMgrControlEntries<TFactory, IPluginPreviewPanel> {
  using TBase = TPluginDlgMgrControlEntries<TFactory, IPluginPreviewPanel>;
  using TBase::On;
  using TBase::Set;

  static TPluginBool New(void** handle, void* form) noexcept {
    // CreateControl belongs to the factory, so each sub-block decides how its panel is made while
    // this entry stays shared. No further set-up is needed, hence the empty second lambda.
    return DlgMgrNew<TFactory>(
        handle, form, [](TFactory& self) { return self.CreateControl(); }, [](IPluginPreviewPanel&) {});
  }
  // The handle parameter is unnamed because it is not looked at: no window handle is given out,
  // and 0 is passed as the answer.
  static uintptr_t GetHandle(void*) noexcept { return DlgMgrDeprecated<TFactory>("GetHandle", false, uintptr_t(0)); }
  static uintptr_t GetPreviewHandle(void*) noexcept {
    return DlgMgrDeprecated<TFactory>("GetPreviewHandle", false, uintptr_t(0));
  }
  static TPluginBool SetColor(void* handle, TDMColor color) noexcept {
    return Set("SetColor", handle, [&](IPluginPreviewPanel& c) { c.SetColor(DlgMgrColorToARGB(color)); });
  }
  static TPluginBool SetFlattenMode(void* handle, int32_t code) noexcept {
    // Init reads the mode back from the control, so it must be set before PreviewInit to shape
    // that picture. It matters only for a flattened source; layer data is fetched without it.
    return Set("SetFlattenMode", handle, [&](IPluginPreviewPanel& c) { c.SetFlattenMode(DlgMgrFlattenMode(code)); });
  }
  static TPluginBool SetCursor(void* handle, int32_t code) noexcept {
    return Set("SetCursor", handle, [&](IPluginPreviewPanel& c) { c.SetCursor(DlgMgrCursor(code)); });
  }
  static TPluginBool SetDragMouseBtn(void* handle, int32_t code) noexcept {
    return Set("SetDragMouseBtn", handle, [&](IPluginPreviewPanel& c) { c.SetDragButton(DlgMgrDragButton(code)); });
  }
  static TPluginBool PreviewUpdate(void* handle) noexcept {
    return Set("PreviewUpdate", handle, [](IPluginPreviewPanel& c) { c.Update(); });
  }
  static TPluginBool PreviewReset(void* handle) noexcept {
    return Set("PreviewReset", handle, [](IPluginPreviewPanel& c) { c.Reset(); });
  }
  static TPluginBool PreviewInit(void* handle, TPluginBool flatten, pPluginDocumentObject document,
                                 pPluginLayerObject layer) noexcept {
    // The flag becomes an option bit: non-zero asks for the flattened document, 0 for a layer.
    // Cropping to the selection cannot be asked for here, only through PreviewInitEx.
    return Init("PreviewInit", handle, flatten ? PluginPreviewFlatten : 0, document, layer);
  }
  static TPluginBool PreviewInitEx(void* handle, uint32_t options, pPluginDocumentObject document,
                                   pPluginLayerObject layer) noexcept {
    // The options pass through as a bit mask: 3 asks for the flattened document cropped to the
    // selection, 2 for a cropped layer.
    return Init("PreviewInitEx", handle, options, document, layer);
  }
  static int32_t GetPreviewWidth(void* handle) noexcept {
    // -1 marks a failed call, so a preview of width 0 stays distinguishable; the height and zoom
    // entries do the same.
    return On("GetPreviewWidth", handle, int32_t(-1),
              [](IPluginPreviewPanel& c, TFactory&) { return int32_t(c.GetPreviewSize().width()); });
  }
  static int32_t GetPreviewHeight(void* handle) noexcept {
    return On("GetPreviewHeight", handle, int32_t(-1),
              [](IPluginPreviewPanel& c, TFactory&) { return int32_t(c.GetPreviewSize().height()); });
  }
  static void* GetPreviewScanLine(void* handle, int32_t y) noexcept {
    // The member pointer picks the surface, so the preview and buffer entries differ only in it
    // and in the logged name.
    return ScanLine("GetPreviewScanLine", handle, y, &IPluginPreviewPanel::GetPreviewScanline);
  }
  static void* GetBufferScanLine(void* handle, int32_t y) noexcept {
    return ScanLine("GetBufferScanLine", handle, y, &IPluginPreviewPanel::GetBufferScanline);
  }
  static TPluginBool SetMouseDownHandler(void* handle, TDlgMgrMouseEventProc proc) noexcept {
    // The plug-in's function is wrapped into a handler that the control keeps after this call
    // returns; the move and up entries do likewise.
    return Set("SetMouseDownHandler", handle,
               [&](IPluginPreviewPanel& c) { c.SetMouseDownHandler(DlgMgrMouseHandler(proc)); });
  }
  static TPluginBool SetMouseMoveHandler(void* handle, TDlgMgrMouseEventProc proc) noexcept {
    return Set("SetMouseMoveHandler", handle,
               [&](IPluginPreviewPanel& c) { c.SetMouseMoveHandler(DlgMgrMouseHandler(proc)); });
  }
  static TPluginBool SetMouseUpHandler(void* handle, TDlgMgrMouseEventProc proc) noexcept {
    return Set("SetMouseUpHandler", handle,
               [&](IPluginPreviewPanel& c) { c.SetMouseUpHandler(DlgMgrMouseHandler(proc)); });
  }
  // An unknown menu changes nothing and answers 0 without a line.
  static TPluginBool SetPopupMenu(void* handle, void* menuHandle) noexcept {
    return On("SetPopupMenu", handle, PLUGIN_FALSE, [&](IPluginPreviewPanel& c, TFactory& self) {
      const std::shared_ptr<IPluginPopupMenu> menu = self.Session().template GetControl<IPluginPopupMenu>(menuHandle);
      if (!menu)
        return PLUGIN_FALSE;
      // The control is given shared ownership of the menu, not the plug-in's handle.
      c.SetPopupMenu(menu);
      return PLUGIN_TRUE;
    });
  }
  static int32_t GetZoom(void* handle) noexcept {
    return On("GetZoom", handle, int32_t(-1), [](IPluginPreviewPanel& c, TFactory&) { return c.GetZoom(); });
  }
  static TPluginBool SetZoom(void* handle, int32_t zoom) noexcept {
    return Set("SetZoom", handle, [&](IPluginPreviewPanel& c) { c.SetZoom(zoom); });
  }
  static TPluginBool SetChangedHandler(void* handle, TDlgMgrEventProc proc) noexcept {
    return Set("SetChangedHandler", handle,
               [&](IPluginPreviewPanel& c) { c.SetChangedHandler(DlgMgrClickHandler(proc)); });
  }

private:
  // No data from the host answers 0 without a line; anything else that fails logs.
  static TPluginBool Init(const char* entry, void* handle, uint32_t options, pPluginDocumentObject document,
                          pPluginLayerObject layer) noexcept {
    // Shared body of both init entries. The control is left untouched until a source has been
    // found, so a failed init keeps the previous picture.
    return On(entry, handle, PLUGIN_FALSE, [&](IPluginPreviewPanel& c, TFactory& self) {
      const TPluginPreviewSourceData source =
          TPluginPreviewSource::GetSourceData(self.Session(), document, layer, c.GetFlattenMode(), options);
      if (!source.Data)
        return PLUGIN_FALSE;
      // The reader must not refer to source, a local that ends with this call, so it copies the
      // bare record pointer. That does not own the record, which has to stay valid for as long as
      // the control asks for rows.
      const pPluginDataObject data = source.Data;
      c.Init(source.Size, source.Clip,
             [data](int32_t y, uint8_t* row) { TPluginPreviewSource::GetRowRGBA(data, y, row); });
      // Must follow Init, so that the view is reset for the new source's size and clip, not the
      // old one's.
      c.Reset();
      return PLUGIN_TRUE;
    });
  }
  // Logged as "<entry> [y]". Plug-ins ask for every row of every redraw: a row that is there
  // is answered without the entry's guard, which only a failure needs.
  static void* ScanLine(const char* entry, void* handle, int32_t y,
                        uint8_t* (IPluginPreviewPanel::*row)(int32_t)) noexcept {
    // The quick path looks the control up directly. A null control, a null row or an exception all
    // fall through to the guarded path, which tries again and reports. Nothing may escape, because
    // the function is noexcept and the program would end.
    try {
      if (const std::shared_ptr<IPluginPreviewPanel> control =
              TPluginLiveBlock<TFactory>::Get().Session().template GetControl<IPluginPreviewPanel>(handle))
        if (uint8_t* line = ((*control).*row)(y))
          return line;
    } catch (...) {
    }
    // The longest name passed in, GetPreviewScanLine, has 18 characters; with " [-2147483648]" it
    // makes 32 and the terminator 33, so 48 is enough. The text is formatted only after the quick
    // path has failed.
    char name[48];
    std::snprintf(name, sizeof(name), "%s [%d]", entry, int(y));
    return On(name, handle, static_cast<void*>(nullptr), [&](IPluginPreviewPanel& c, TFactory&) -> void* {
      // Asked again, because the first failure may have been an exception; a row that is there now
      // is returned normally.
      uint8_t* line = (c.*row)(y);
      if (!line)
        throw EVelmiraError(QStringLiteral("Row %1 lies outside the surface").arg(y));
      return line;
    });
  }
};
