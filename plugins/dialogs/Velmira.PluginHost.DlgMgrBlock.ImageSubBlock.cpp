/*
 * Gives a plug-in a table of plain functions for picture controls and turns its calls into calls
 * on an IPluginImage. New comes first: it has the factory's CreateControl make the control, and
 * the handle it yields is what the other entries take. Those entries mostly go through Set or On,
 * which receive the entry's name, the handle and a callable that does the work on the control; the
 * deprecated ones touch no control at all. The factory owns both the table and the form factory,
 * files itself as the live one once the table is filled, and withdraws when it is destroyed.
 */
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.ImageSubBlock.h"

#include "plugins/Velmira.PluginHost.PluginResources.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.ControlEntries.h"

namespace {

// The point list of a polyline: a null array or a count below 1 is an empty list; a count above
// the limit is refused.
std::vector<QPoint> DlgMgrPointList(const TDMPoint* first, int32_t length) {
  // The limit itself is allowed: 1000000 points pass and 1000001 raise. This test comes before the
  // null test, so an excessive count is refused even when the array is null.
  if (length > DlgMgrMaxPolylinePoints)
    throw EVelmiraError(QStringLiteral("The point count %1 is above %2").arg(length).arg(DlgMgrMaxPolylinePoints));
  std::vector<QPoint> points;
  // Must stay ahead of the reserve: a count of -1 cast to size_t would ask for an enormous vector.
  // Here it gives an empty list instead.
  if (!first || length < 1)
    return points;
  points.reserve(std::size_t(length));
  // Reads exactly length elements, so the caller's array must hold at least that many. The points
  // are copied, and the result does not refer to the plug-in's memory afterwards.
  for (int32_t i = 0; i < length; ++i)
    points.emplace_back(first[i].X, first[i].Y);
  return points;
}

// The functions are static because the table holds plain function pointers, which carry no object;
// the factory type given to the helpers tells them which factory to work with. Names defined here
// hide inherited ones, while entries such as Free and SetTop come from the base.
struct TPluginDlgMgrImageEntries : TPluginDlgMgrControlEntries<TPluginDlgMgrImageBlockFactory, IPluginImage> {
  using TFactory = TPluginDlgMgrImageBlockFactory;

  static TPluginBool New(void** handle, void* form) noexcept {
    // The first callable makes the control and raises when there is no form factory. The second is
    // handed the new control and does nothing, so an image gets no further setup here.
    return DlgMgrNew<TFactory>(
        handle, form, [](TFactory& self) { return self.CreateControl(); }, [](IPluginImage&) {});
  }
  // A template because the answers differ in type: GetHandle answers a uintptr_t, the others a
  // TPluginBool. The callers leave their handle unnamed, so a bad handle makes no difference to
  // the answer.
  template <class TResult>
  static TResult Deprecated(const char* entry, TResult value) noexcept {
    return DlgMgrDeprecated<TFactory>(entry, false, value);
  }
  static TDMColor GetPixel(void* handle, int32_t x, int32_t y) noexcept {
    // Coordinates go to the control unchanged. Colours cross this boundary as TDMColor and are
    // ARGB on the control's side, so reading converts one way and SetPixel, like the drawing
    // entries, the other.
    return On("GetPixel", handle, TDMColor{0, 0, 0},
              [&](IPluginImage& c, TFactory&) { return DlgMgrColorFromARGB(c.GetPixel(x, y)); });
  }
  static TPluginBool SetPixel(void* handle, int32_t x, int32_t y, TDMColor color) noexcept {
    return Set("SetPixel", handle, [&](IPluginImage& c) { c.SetPixel(x, y, DlgMgrColorToARGB(color)); });
  }
  static TPluginBool SetAutoSize(void*, TPluginBool) noexcept { return Deprecated("SetAutoSize", PLUGIN_FALSE); }
  static TPluginBool SetTransparent(void*, TPluginBool) noexcept {
    return Deprecated("SetTransparent", PLUGIN_FALSE);
  }
  static uintptr_t GetHandle(void*) noexcept { return Deprecated("GetHandle", uintptr_t(0)); }
  static TPluginBool SetBitmapBpp(void*, int32_t) noexcept { return Deprecated("SetBitmapBpp", PLUGIN_FALSE); }
  static TPluginBool SetPopupMenu(void* handle, void* menuHandle) noexcept {
    // Uses DlgMgrEntry rather than Set because two handles have to be resolved, both in the same
    // session: the menu's and the image's.
    return DlgMgrEntry<TFactory>("SetPopupMenu", PLUGIN_FALSE, [&](TFactory& self) {
      const std::shared_ptr<IPluginPopupMenu> menu = self.Session().GetControl<IPluginPopupMenu>(menuHandle);
      // The menu is looked up first, so a handle that yields no menu ends the call with
      // PLUGIN_FALSE before the image is looked up, and the image keeps the menu it had.
      if (!menu)
        return PLUGIN_FALSE;
      RequireControl<IPluginImage>(self.Session(), handle)->SetPopupMenu(menu);
      return PLUGIN_TRUE;
    });
  }
  static TPluginBool SetCursor(void* handle, int32_t code) noexcept {
    return Set("SetCursor", handle, [&](IPluginImage& c) { c.SetCursor(DlgMgrCursor(code)); });
  }
  static TPluginBool SetMouseDownHandler(void* handle, TDlgMgrMouseEventProc proc) noexcept {
    // The plug-in's bare function pointer is wrapped by DlgMgrMouseHandler into the handler form
    // the control takes. The move and up entries do the same, and all three share one procedure
    // type.
    return Set("SetMouseDownHandler", handle, [&](IPluginImage& c) { c.SetMouseDownHandler(DlgMgrMouseHandler(proc)); });
  }
  static TPluginBool SetMouseMoveHandler(void* handle, TDlgMgrMouseEventProc proc) noexcept {
    return Set("SetMouseMoveHandler", handle, [&](IPluginImage& c) { c.SetMouseMoveHandler(DlgMgrMouseHandler(proc)); });
  }
  static TPluginBool SetMouseUpHandler(void* handle, TDlgMgrMouseEventProc proc) noexcept {
    return Set("SetMouseUpHandler", handle, [&](IPluginImage& c) { c.SetMouseUpHandler(DlgMgrMouseHandler(proc)); });
  }
  static TPluginBool Repaint(void* handle) noexcept {
    return Set("Repaint", handle, [](IPluginImage& c) { c.Repaint(); });
  }
  static TPluginBool LoadFromFile(void* handle, const char16_t* fileName) noexcept {
    return Set("LoadFromFile", handle, [&](IPluginImage& c) { c.LoadBitmap(PluginTextArgument(fileName)); });
  }
  // The module named by Instance is never looked at: the resource comes from the calling
  // plug-in's own library.
  static TPluginBool LoadFromRes(void* handle, uint32_t, uint32_t id) noexcept {
    // On is used instead of Set because the callable also needs the factory: its session leads to
    // the host session, by which the resource loader knows the calling plug-in. PLUGIN_FALSE is
    // the fallback; the callable reports success itself, after the load.
    return On("LoadFromRes", handle, PLUGIN_FALSE, [&](IPluginImage& c, TFactory& self) {
      c.LoadBitmapData(TPluginResources::LoadFromCaller(self.Session().HostSession().get(), PLUGIN_RESOURCE_RCDATA, id));
      return PLUGIN_TRUE;
    });
  }
  static TPluginBool LoadFromResName(void* handle, uint32_t, const char* name) noexcept {
    return On("LoadFromResName", handle, PLUGIN_FALSE, [&](IPluginImage& c, TFactory& self) {
      // The null test must come first, since the second test reads the first character. A missing
      // name raises here, before the loader is asked for anything.
      if (!name || !*name)
        throw EVelmiraError(QStringLiteral("The resource has no name"));
      // A load by name passes 0 as the id and adds the name as a last argument, whereas
      // LoadFromRes passes the id alone. The name is handed on as the plug-in's bytes, without
      // conversion.
      c.LoadBitmapData(
          TPluginResources::LoadFromCaller(self.Session().HostSession().get(), PLUGIN_RESOURCE_RCDATA, 0, name));
      return PLUGIN_TRUE;
    });
  }
  // Common body of the single-line entries. The entry name is a parameter so that each public
  // entry is still known to Set by its own name.
  static TPluginBool DrawLineOf(const char* entry, void* handle, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                int32_t width, TDMColor color, bool antiAlias) noexcept {
    return Set(entry, handle, [&](IPluginImage& c) {
      c.DrawLine(QPoint(x1, y1), QPoint(x2, y2), width, DlgMgrColorToARGB(color), antiAlias);
    });
  }
  static TPluginBool DrawLinesOf(const char* entry, void* handle, const TDMPoint* first, int32_t length, int32_t width,
                                 TDMColor color, bool antiAlias) noexcept {
    return Set(entry, handle, [&](IPluginImage& c) {
      // The point list is built inside the callable on purpose: it raises on too many points, and
      // an exception leaving this noexcept function directly, outside Set, would end the process.
      // A null array still reaches DrawLines, as an empty list.
      c.DrawLines(DlgMgrPointList(first, length), width, DlgMgrColorToARGB(color), antiAlias);
    });
  }
  // The six line entries differ in two fixed arguments. The plain and A forms draw with width 1,
  // the A forms with anti-aliasing; the Ex forms take the caller's width and draw without
  // anti-aliasing. DrawLine is thus DrawLineEx with a width of 1.
  static TPluginBool DrawLine(void* h, int32_t x1, int32_t y1, int32_t x2, int32_t y2, TDMColor color) noexcept {
    return DrawLineOf("DrawLine", h, x1, y1, x2, y2, 1, color, false);
  }
  static TPluginBool DrawLineA(void* h, int32_t x1, int32_t y1, int32_t x2, int32_t y2, TDMColor color) noexcept {
    return DrawLineOf("DrawLineA", h, x1, y1, x2, y2, 1, color, true);
  }
  static TPluginBool DrawLineEx(void* h, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width,
                                TDMColor color) noexcept {
    return DrawLineOf("DrawLineEx", h, x1, y1, x2, y2, width, color, false);
  }
  static TPluginBool DrawLines(void* h, const TDMPoint* first, int32_t length, TDMColor color) noexcept {
    return DrawLinesOf("DrawLines", h, first, length, 1, color, false);
  }
  static TPluginBool DrawLinesA(void* h, const TDMPoint* first, int32_t length, TDMColor color) noexcept {
    return DrawLinesOf("DrawLinesA", h, first, length, 1, color, true);
  }
  static TPluginBool DrawLinesEx(void* h, const TDMPoint* first, int32_t length, int32_t width, TDMColor color) noexcept {
    return DrawLinesOf("DrawLinesEx", h, first, length, width, color, false);
  }
  static TPluginBool DrawRect(void* handle, int32_t x1, int32_t y1, int32_t x2, int32_t y2, TDMColor color) noexcept {
    return Set("DrawRect", handle,
               [&](IPluginImage& c) { c.DrawRect(QPoint(x1, y1), QPoint(x2, y2), DlgMgrColorToARGB(color)); });
  }
  static TPluginBool DrawRoundRect(void* handle, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t r1, int32_t r2,
                                   TDMColor color) noexcept {
    return Set("DrawRoundRect", handle, [&](IPluginImage& c) {
      // The two radii travel as one QPoint, r1 as its x and r2 as its y, so swapping them would
      // compile and change the corners.
      c.DrawRoundRect(QPoint(x1, y1), QPoint(x2, y2), QPoint(r1, r2), DlgMgrColorToARGB(color));
    });
  }
  static TPluginBool Clear(void* handle) noexcept {
    return Set("Clear", handle, [](IPluginImage& c) { c.Clear(); });
  }
  static TPluginBool FloodFill(void* handle, int32_t x, int32_t y, TDMColor color) noexcept {
    return Set("FloodFill", handle, [&](IPluginImage& c) { c.FloodFill(QPoint(x, y), DlgMgrColorToARGB(color)); });
  }
  // The last argument is unnamed and has no effect on the bitmap. Width and height are passed on
  // without a range check here.
  static TPluginBool CreateBitmap(void* handle, int32_t width, int32_t height, int32_t) noexcept {
    return Set("CreateBitmap", handle, [&](IPluginImage& c) { c.SetSize(QSize(width, height)); });
  }
  static TPluginBool FreeBitmap(void* handle) noexcept {
    // Freeing is a resize to 0 by 0 through the same SetSize call that CreateBitmap uses. The
    // control is not released, so its handle stays usable for a later CreateBitmap or load.
    return Set("FreeBitmap", handle, [](IPluginImage& c) { c.SetSize(QSize(0, 0)); });
  }
  static TPluginBool SetCenterBitmap(void* handle, TPluginBool) noexcept {
    return Set("SetCenterBitmap", handle, [](IPluginImage& c) { c.CenterBitmap(); });
  }
  static int32_t GetBitmapWidth(void* handle) noexcept {
    return On("GetBitmapWidth", handle, int32_t(0),
              [](IPluginImage& c, TFactory&) { return int32_t(c.GetBitmapSize().width()); });
  }
  static int32_t GetBitmapHeight(void* handle) noexcept {
    return On("GetBitmapHeight", handle, int32_t(0),
              [](IPluginImage& c, TFactory&) { return int32_t(c.GetBitmapSize().height()); });
  }
  static TPluginBool SetBitmapWidth(void* handle, int32_t value) noexcept {
    // The control takes a whole size, so the other dimension is read back and kept: on a 640 by
    // 480 bitmap, a width of 320 sets 320 by 480. This is SetBitmapSize, a different call from the
    // SetSize used by CreateBitmap and FreeBitmap.
    return Set("SetBitmapWidth", handle,
               [&](IPluginImage& c) { c.SetBitmapSize(QSize(value, c.GetBitmapSize().height())); });
  }
  static TPluginBool SetBitmapHeight(void* handle, int32_t value) noexcept {
    return Set("SetBitmapHeight", handle,
               [&](IPluginImage& c) { c.SetBitmapSize(QSize(c.GetBitmapSize().width(), value)); });
  }
  static int32_t GetBitmapBpp(void* handle) noexcept {
    return On("GetBitmapBpp", handle, int32_t(0), [](IPluginImage& c, TFactory&) { return c.GetBitmapBpp(); });
  }
  static void* BitmapScanline(void* handle, int32_t y) noexcept {
    // The cast gives the fallback the type void*, which a bare nullptr would not have. The pointer
    // is the control's own answer; no pixels are copied here.
    return On("BitmapScanline", handle, static_cast<void*>(nullptr),
              [&](IPluginImage& c, TFactory&) { return c.GetBitmapScanline(y); });
  }
  static TPluginBool SetStretch(void* handle, TPluginBool value) noexcept {
    // A TPluginBool is compared with 0 rather than with PLUGIN_TRUE, so any non-zero value, 2 for
    // example, switches stretching on.
    return Set("SetStretch", handle, [&](IPluginImage& c) { c.SetStretch(value != 0); });
  }
  static TPluginBool GetStretch(void* handle) noexcept {
    return On("GetStretch", handle, PLUGIN_FALSE, [](IPluginImage& c, TFactory&) { return DlgMgrBool(c.GetStretch()); });
  }
  static TPluginBool SetSizeChangedHandler(void* handle, TDlgMgrEventProc proc) noexcept {
    // This event uses the plain event procedure, not the mouse one, and so is wrapped by
    // DlgMgrClickHandler although no click is involved.
    return Set("SetSizeChangedHandler", handle,
               [&](IPluginImage& c) { c.SetSizeChangedHandler(DlgMgrClickHandler(proc)); });
  }
  static TPluginBool SetBitmapLocked(void* handle, TPluginBool value) noexcept {
    return Set("SetBitmapLocked", handle, [&](IPluginImage& c) { c.SetBitmapLocked(value != 0); });
  }
};

}  // namespace

TPluginDlgMgrImageBlockFactory::TPluginDlgMgrImageBlockFactory(TPluginDlgMgrSession& session,
                                                               std::shared_ptr<IPluginFormFactory> formFactory)
    : TPluginDlgMgrSubBlock(session), FFormFactory(std::move(formFactory)) {
  using E = TPluginDlgMgrImageEntries;
  // The list is positional and must follow the field order of the record, which differs from the
  // order of the functions above. Many neighbours have the same signature: swapping SetTop and
  // SetLeft would compile and quietly send plug-in calls to the wrong entry.
  FBlock = {1,
            &E::New,
            &E::Free,
            &E::SetTop,
            &E::SetLeft,
            &E::GetWidth,
            &E::SetWidth,
            &E::GetHeight,
            &E::SetHeight,
            &E::GetPixel,
            &E::SetPixel,
            &E::SetAutoSize,
            &E::SetPopupMenu,
            &E::SetCursor,
            &E::SetTransparent,
            &E::SetMouseDownHandler,
            &E::SetMouseMoveHandler,
            &E::SetMouseUpHandler,
            &E::Repaint,
            &E::LoadFromFile,
            &E::LoadFromRes,
            &E::LoadFromResName,
            &E::GetHandle,
            &E::DrawLine,
            &E::DrawRect,
            &E::Clear,
            &E::FloodFill,
            &E::DrawLines,
            &E::DrawRoundRect,
            &E::CreateBitmap,
            &E::FreeBitmap,
            &E::SetCenterBitmap,
            &E::GetBitmapWidth,
            &E::SetBitmapWidth,
            &E::GetBitmapHeight,
            &E::SetBitmapHeight,
            &E::GetBitmapBpp,
            &E::SetBitmapBpp,
            &E::BitmapScanline,
            &E::DrawLineA,
            &E::DrawLinesA,
            &E::SetStretch,
            &E::GetStretch,
            &E::SetSizeChangedHandler,
            &E::DrawLineEx,
            &E::DrawLinesEx,
            &E::SetBitmapLocked};
  // Last step on purpose: once the factory is filed as the live one, its table has to be complete.
  TPluginLiveBlock<TPluginDlgMgrImageBlockFactory>::Set(this);
}

TPluginDlgMgrImageBlockFactory::~TPluginDlgMgrImageBlockFactory() {
  // Runs before the members are destroyed, so the factory is withdrawn while its table and form
  // factory still exist. It passes its own pointer, which names the factory to take out.
  TPluginLiveBlock<TPluginDlgMgrImageBlockFactory>::Reset(this);
}

std::shared_ptr<IPluginImage> TPluginDlgMgrImageBlockFactory::CreateControl() {
  // The constructor accepts a null form factory, so its absence shows up here, at the first New,
  // and not when the block is built.
  if (!FFormFactory)
    throw EVelmiraError(QStringLiteral("No form factory is registered"));
  return FFormFactory->CreateImage();
}
