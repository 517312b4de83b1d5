#pragma once
// The controls behind the dialog manager's handles: every kind is an object of an interface
// derived from IPluginControl, made by the form factory of the window layer. The entries of
// block 9999 turn their C arguments into calls of these operations.

#include <QByteArray>
#include <QByteArray>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <Qt>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// Handlers a control calls when its event fires; the sub-blocks wrap the plug-in's callbacks
// in them.
using TPluginClickHandler = std::function<void()>;
using TPluginKeyHandler = std::function<void(uint16_t key, Qt::KeyboardModifiers shift)>;
using TPluginMouseHandler = std::function<void(int32_t x, int32_t y, Qt::MouseButton button)>;

enum class TPluginCursor : uint8_t { Default, Dropper, Hand, HandDrag, No, Move, Cross };
// A button's modal result: what a click ends the shown form with.
enum class TPluginModalResult : uint8_t { None = 0, OK = 1, Cancel = 2 };

class IPluginControl {
public:
  virtual ~IPluginControl();
  // The control's framework object, which the form parents; null once released.
  virtual QObject* AsObject() = 0;
  // Destroys the framework object (once; a second call does nothing); the control object
  // itself lives until its last reference goes.
  virtual void Release() = 0;
};

class IPluginPopupMenu : public IPluginControl {
public:
  // The index of the new item.
  virtual int32_t AddEntry(const QString& text, TPluginClickHandler handler) = 0;
  virtual int32_t AddSeparator() = 0;
  virtual int32_t GetCount() = 0;
  // Raise for an index outside the items.
  virtual bool GetEnabled(int32_t index) = 0;
  virtual void SetEnabled(int32_t index, bool value) = 0;
  virtual bool GetVisible(int32_t index) = 0;
  virtual void SetVisible(int32_t index, bool value) = 0;
  virtual void SetPopupHandler(TPluginClickHandler handler) = 0;
};

// What most kinds share: a place, a size, enabled and visible states. A radio group lays its
// options out again on SetSize; a label's SetSize ends its automatic width.
class IPluginWidgetControl : public IPluginControl {
public:
  virtual void SetLocation(QPoint point) = 0;
  virtual QPoint GetLocation() = 0;
  virtual void SetSize(QSize size) = 0;
  virtual QSize GetSize() = 0;
  virtual void SetEnabled(bool value) = 0;
  virtual bool GetEnabled() = 0;
  virtual void SetVisible(bool value) = 0;
  virtual bool GetVisible() = 0;
};

class IPluginButton : public IPluginWidgetControl {
public:
  virtual void SetCaption(const QString& text) = 0;
  virtual QString GetCaption() = 0;
  virtual void SetModalResult(TPluginModalResult result) = 0;
  virtual void SetClickHandler(TPluginClickHandler handler) = 0;
  virtual void SetKeyHandler(TPluginKeyHandler handler) = 0;
};

// A check box or radio button: a captioned control with a checked state. The click handler
// runs whenever the state changes, on a user's click (main thread) and on a SetChecked that
// changes it (on the caller's thread, before SetChecked returns); never for the same state.
class IPluginCheckControl : public IPluginControl {
public:
  virtual void SetCaption(const QString& text) = 0;
  virtual QString GetCaption() = 0;
  virtual void SetLocation(QPoint point) = 0;
  virtual QPoint GetLocation() = 0;
  // Ends the automatic width, which follows the caption.
  virtual void SetSize(QSize size) = 0;
  virtual QSize GetSize() = 0;
  virtual void SetChecked(bool value) = 0;
  virtual bool GetChecked() = 0;
  virtual void SetEnabled(bool value) = 0;
  virtual bool GetEnabled() = 0;
  virtual void SetVisible(bool value) = 0;
  virtual bool GetVisible() = 0;
  virtual void SetClickHandler(TPluginClickHandler handler) = 0;
};

class IPluginCheckbox : public IPluginCheckControl {};

// Radio buttons on one form exclude each other: checking one unchecks the checked one, and
// both handlers run. Unchecking one touches no other.
class IPluginRadioButton : public IPluginCheckControl {};

// A slider for a whole number. The changed handler runs when the value changes: on the user's
// input (main thread) and on a SetValue or SetRange that changes it (on the caller's thread,
// before the call returns).
class IPluginTrackbarControl : public IPluginWidgetControl {
public:
  // Kept within the range.
  virtual void SetValue(int32_t value) = 0;
  virtual int32_t GetValue() = 0;
  // The range [min, max]; a max at or below min gives min + 1 on the edit and min on the bar.
  virtual void SetRange(int32_t min, int32_t max) = 0;
  virtual void SetChangedHandler(TPluginClickHandler handler) = 0;
};

// The plain slider: its value is continuous, read back rounded to the nearest whole number
// (ties to even).
class IPluginTrackbar : public IPluginTrackbarControl {};
// The slider with a number field: whole numbers only.
class IPluginTrackbarEdit : public IPluginTrackbarControl {};

// A number field with a drop-down slider. Its value and range pass as 32-bit floats; the
// changed handler runs as a slider's does.
enum class TPluginSpinValueType : int32_t { Integer = 0, Float = 1 };
class IPluginSpinEdit : public IPluginWidgetControl {
public:
  virtual void SetValueType(TPluginSpinValueType type) = 0;
  // Kept within the range; a whole-number field rounds.
  virtual void SetValue(float value) = 0;
  virtual float GetValue() = 0;
  virtual void SetRange(float min, float max) = 0;
  virtual void SetChangedHandler(TPluginClickHandler handler) = 0;
};

// A round dial for an angle in degrees. Angles are read back above 0 and up to 360; the range
// only places the dial's first angle. The changed handler runs as a slider's does.
class IPluginAngleEdit : public IPluginWidgetControl {
public:
  virtual void SetValue(float degrees) = 0;
  virtual float GetValue() = 0;
  virtual void SetMin(double value) = 0;
  virtual void SetMax(double value) = 0;
  virtual void SetChangedHandler(TPluginClickHandler handler) = 0;
};

// A colour swatch (ARGB). A click lets the user pick a colour in the program's colour dialog;
// each confirmed pick calls the changed handler, on the main thread. SetColor calls nothing.
class IPluginColorPanel : public IPluginWidgetControl {
public:
  virtual void SetColor(uint32_t color) = 0;
  virtual uint32_t GetColor() = 0;
  virtual void SetChangedHandler(TPluginClickHandler handler) = 0;
};

// A file dialog a plug-in fills and shows. Its texts take effect at the next Show, which runs
// the dialog on the main thread (the caller waiting) and answers whether a file was chosen.
class IPluginFileDialog : public IPluginControl {
public:
  virtual void SetTitle(const QString& title) = 0;
  virtual void SetFileName(const QString& fileName) = 0;
  // The name set, or the chosen file with its folder after a confirmed Show.
  virtual QString GetFileName() = 0;
  virtual void SetInitialDir(const QString& dir) = 0;
  virtual void SetDefaultExt(const QString& extension) = 0;
  // Adds the file type "caption|*.extension" to the filter.
  virtual void AddExt(const QString& caption, const QString& extension) = 0;
  virtual QString GetFilter() = 0;
  virtual bool Show() = 0;
};
// Offers existing files only.
class IPluginOpenDialog : public IPluginFileDialog {};
// Asks before it hands back an existing file.
class IPluginSaveDialog : public IPluginFileDialog {};

// A picture to draw on: a working bitmap (ARGB, 4 bytes a pixel) shown in the control after
// each drawing operation. The first drawing gives an empty bitmap the control's size. Every
// change of the bitmap raises while it is locked, and pixels or rows outside it raise.
enum class TPluginImageWrap : uint8_t { Fit, Stretch, Center };
class IPluginImage : public IPluginControl {
public:
  virtual void SetLocation(QPoint point) = 0;
  virtual QPoint GetLocation() = 0;
  // Calls the size-changed handler; negative sides raise.
  virtual void SetSize(QSize size) = 0;
  virtual QSize GetSize() = 0;
  virtual void SetEnabled(bool value) = 0;
  virtual bool GetEnabled() = 0;
  virtual void SetVisible(bool value) = 0;
  virtual bool GetVisible() = 0;
  virtual void SetPixel(int32_t x, int32_t y, uint32_t color) = 0;
  // 0 while locked and for an empty bitmap.
  virtual uint32_t GetPixel(int32_t x, int32_t y) = 0;
  virtual void SetPopupMenu(const std::shared_ptr<IPluginPopupMenu>& menu) = 0;
  virtual void SetCursor(TPluginCursor cursor) = 0;
  virtual void SetMouseDownHandler(TPluginMouseHandler handler) = 0;
  virtual void SetMouseMoveHandler(TPluginMouseHandler handler) = 0;
  virtual void SetMouseUpHandler(TPluginMouseHandler handler) = 0;
  virtual void Repaint() = 0;
  // The bitmap becomes the decoded picture (a file, or the bytes of a resource); raises for
  // what cannot be read or is too large. Both call the size-changed handler.
  virtual void LoadBitmap(const QString& fileName) = 0;
  virtual void LoadBitmapData(const QByteArray& data) = 0;
  virtual void DrawLine(QPoint from, QPoint to, int32_t width, uint32_t color, bool antiAlias) = 0;
  virtual void DrawLines(const std::vector<QPoint>& points, int32_t width, uint32_t color, bool antiAlias) = 0;
  // Filled; right and bottom exclusive.
  virtual void DrawRect(QPoint topLeft, QPoint bottomRight, uint32_t color) = 0;
  virtual void DrawRoundRect(QPoint topLeft, QPoint bottomRight, QPoint radii, uint32_t color) = 0;
  // Four-connected over pixels of exactly the seed's colour; a seed outside does nothing.
  virtual void FloodFill(QPoint seed, uint32_t color) = 0;
  virtual void Clear() = 0;
  virtual void CenterBitmap() = 0;
  virtual QSize GetBitmapSize() = 0;
  virtual void SetBitmapSize(QSize size) = 0;
  virtual int32_t GetBitmapBpp() = 0;
  virtual void SetBitmapLocked(bool value) = 0;
  // Row y while locked, on the calling thread; null while unlocked.
  virtual void* GetBitmapScanline(int32_t y) = 0;
  virtual void SetStretch(bool value) = 0;
  virtual bool GetStretch() = 0;
  virtual TPluginImageWrap GetWrap() = 0;
  virtual void SetSizeChangedHandler(TPluginClickHandler handler) = 0;
};

// A list of named items with pictures, as icons or as a plain list. Item k shows picture k of
// the dialog's shared picture list. The changed handler runs when the selection changes: on
// the user's click (main thread) and on an entry that changes it (the caller's thread).
enum class TPluginListViewStyle : uint8_t { Icon, SmallIcon, List, Report };
class IPluginListView : public IPluginWidgetControl {
public:
  // Every item's cell.
  virtual void SetItemSize(QSize size) = 0;
  // -1 when none is selected.
  virtual int32_t GetItemIndex() = 0;
  virtual void SetItemIndex(int32_t index) = 0;
  virtual void AddItem(const QString& name) = 0;
  virtual int32_t GetItemCount() = 0;
  virtual void SetChangedHandler(TPluginClickHandler handler) = 0;
  // Appends a decoded picture (the bytes of a resource, or a file) to the shared list; raises for
  // what cannot be read.
  virtual void AddIcon(const QByteArray& data) = 0;
  virtual void AddIconFile(const QString& fileName) = 0;
  virtual void SetStyle(TPluginListViewStyle style) = 0;
  virtual TPluginListViewStyle GetStyle() = 0;
  // The pictures stay.
  virtual void ClearItems() = 0;
  virtual void SetCursor(TPluginCursor cursor) = 0;
  // Columns <= 0: square cells of the item height; more: that many columns of automatic width.
  virtual void SetColumns(int32_t columns) = 0;
};

// A drop-down list of texts. The changed handler runs when the selection changes: on the
// user's choice (main thread) and on a SetItemIndex that changes it (on the caller's thread,
// before the call returns).
class IPluginCombobox : public IPluginWidgetControl {
public:
  // -1 selects nothing; raises for an index outside -1 .. count - 1.
  virtual void SetItemIndex(int32_t index) = 0;
  virtual int32_t GetItemIndex() = 0;
  // Appends, keeping the selection.
  virtual void AddItem(const QString& text) = 0;
  // Raises for an index outside the list.
  virtual QString GetItem(int32_t index) = 0;
  virtual int32_t GetItemCount() = 0;
  virtual void SetChangedHandler(TPluginClickHandler handler) = 0;
};

// The picture a preview shows: 0 NoImpastoRGB, 1 ImpastoRGB, 2 NoImpastoRGBA, 3 ImpastoRGBA
// (bit 0 impasto shading, bit 1 alpha channel).
enum class TPluginFlattenMode : int32_t { NoImpastoRGB, ImpastoRGB, NoImpastoRGBA, ImpastoRGBA };
// Fills row, 4 bytes (B, G, R, A) for each column of the source, with source row y.
using TPluginPreviewRows = std::function<void(int32_t y, uint8_t* row)>;

// A preview of a picture at a zoom: the buffer surface holds the source's pixels as shown, the
// preview surface what the plug-in makes of them. Both are 32-bit B, G, R, A rows without
// padding; the surfaces and their sizes are read on the caller's thread. A zoomable panel has
// a zoom bar and pans with the drag button. The changed handler runs at every redraw: on the
// caller's thread for Update, on the main thread for the user's zooms and at the end of a pan;
// never from inside itself.
class IPluginPreviewPanel : public IPluginControl {
public:
  // Takes the source's clip (limited to the source), fits the zoom while it was never chosen,
  // and fills the buffer.
  virtual void Init(QSize sourceSize, QRect sourceClip, TPluginPreviewRows rows) = 0;
  virtual void Update() = 0;
  // The preview surface becomes a copy of the buffer; nothing is drawn.
  virtual void Reset() = 0;
  virtual void SetLocation(QPoint point) = 0;
  virtual QPoint GetLocation() = 0;
  virtual void SetSize(QSize size) = 0;
  virtual QSize GetSize() = 0;
  virtual void SetZoomable(bool value) = 0;
  virtual int32_t GetZoom() = 0;
  // Only on a zoomable panel; kept to 13 .. 500.
  virtual void SetZoom(int32_t value) = 0;
  // ARGB of the area around the preview.
  virtual void SetColor(uint32_t color) = 0;
  virtual void SetDragButton(Qt::MouseButton button) = 0;
  virtual void SetCursor(TPluginCursor cursor) = 0;
  virtual void SetFlattenMode(TPluginFlattenMode mode) = 0;
  virtual TPluginFlattenMode GetFlattenMode() = 0;
  virtual QSize GetPreviewSize() = 0;
  // Row y of a surface; null outside it.
  virtual uint8_t* GetPreviewScanline(int32_t y) = 0;
  virtual uint8_t* GetBufferScanline(int32_t y) = 0;
  // Positions in preview-surface pixels, kept to the surface.
  virtual void SetMouseDownHandler(TPluginMouseHandler handler) = 0;
  virtual void SetMouseMoveHandler(TPluginMouseHandler handler) = 0;
  virtual void SetMouseUpHandler(TPluginMouseHandler handler) = 0;
  // Opens on a right click over the preview; null changes nothing.
  virtual void SetPopupMenu(const std::shared_ptr<IPluginPopupMenu>& menu) = 0;
  virtual void SetChangedHandler(TPluginClickHandler handler) = 0;
};

// A frame or single line that groups controls visually; the sides drawn are a set.
enum class TPluginBevelSide : uint8_t { Top, Left, Bottom, Right };
struct TPluginBevelSides {
  static constexpr uint8_t All = 0x0F;
  uint8_t Bits = All;
  static TPluginBevelSides Of(TPluginBevelSide side) { return {uint8_t(1u << uint8_t(side))}; }
  bool Has(TPluginBevelSide side) const { return (Bits >> uint8_t(side)) & 1u; }
  bool operator==(const TPluginBevelSides&) const = default;
};
class IPluginBevel : public IPluginWidgetControl {
public:
  virtual void SetSides(TPluginBevelSides sides) = 0;
};

// A filled, optionally framed area with a centred caption.
class IPluginPanel : public IPluginWidgetControl {
public:
  virtual void SetCaption(const QString& text) = 0;
  // All four sides or none.
  virtual void SetBorder(bool value) = 0;
  // The fill, ARGB; always opaque.
  virtual void SetColor(uint32_t color) = 0;
  virtual uint32_t GetColor() = 0;
  // Shown on a right click; null changes nothing.
  virtual void SetPopupMenu(const std::shared_ptr<IPluginPopupMenu>& menu) = 0;
};

// A captioned frame of options of which one is checked. The click handler runs for every option
// whose state changes: on the user's choice inside the click (main thread), the losing option
// first, both calls already reading the new index; on a SetItemIndex that changes the choice,
// the same two calls on the caller's thread before it returns.
class IPluginRadioGroup : public IPluginWidgetControl {
public:
  virtual void SetCaption(const QString& text) = 0;
  virtual QString GetCaption() = 0;
  // Raises for an index outside the options.
  virtual void SetItemIndex(int32_t index) = 0;
  // The first checked option; 0 when none is.
  virtual int32_t GetItemIndex() = 0;
  // The first option added starts checked.
  virtual void AddItem(const QString& text) = 0;
  virtual void SetClickHandler(TPluginClickHandler handler) = 0;
  virtual void SetPopupMenu(const std::shared_ptr<IPluginPopupMenu>& menu) = 0;
};

// A small tool button with a caption and a glyph. Buttons of one form with the same group index
// exclude each other and stay down once pressed; a button without a group never stays down. The
// click handler runs on user clicks only.
class IPluginSpeedButton : public IPluginWidgetControl {
public:
  virtual void SetCaption(const QString& text) = 0;
  virtual QString GetCaption() = 0;
  virtual void SetGroupIndex(int32_t index) = 0;
  // -1 while the button has no group.
  virtual int32_t GetGroupIndex() = 0;
  virtual void SetPressed(bool value) = 0;
  virtual bool GetPressed() = 0;
  // An encoded picture (PNG, BMP, JPEG; "svg" in `format` for SVG text); empty data removes the
  // glyph. Raises for data that is no picture, keeping the glyph.
  virtual void SetGlyph(const QByteArray& picture, const QByteArray& format) = 0;
  virtual void SetClickHandler(TPluginClickHandler handler) = 0;
};

// Static text. Its width follows the text until a size is set or automatic size is chosen.
enum class TPluginFontStyle : uint8_t { Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8 };
class IPluginLabel : public IPluginWidgetControl {
public:
  virtual void SetCaption(const QString& text) = 0;
  virtual QString GetCaption() = 0;
  // ARGB as it stands.
  virtual void SetFontColor(uint32_t color) = 0;
  virtual void SetFontSize(int32_t size) = 0;
  // TPluginFontStyle bits.
  virtual void SetFontStyles(uint8_t styles) = 0;
  virtual uint8_t GetFontStyles() = 0;
  // Ends the automatic width, then lets the size follow the text or not.
  virtual void SetAutoSize(bool value) = 0;
  virtual void SetWordWrap(bool value) = 0;
  // Qt::AlignLeft, Qt::AlignRight or Qt::AlignHCenter.
  virtual void SetAlignment(Qt::Alignment alignment) = 0;
  virtual void SetTransparent(bool value) = 0;
};

// A single-line text field. The changed handler runs when a changed text is committed: on Enter
// or when the field loses focus after typing (main thread), and on a SetText with another text
// (on the caller's thread, before it returns).
enum class TPluginInputMode : int32_t { Default = 0, TextOnly = 1, NumbersOnly = 2 };
class IPluginEdit : public IPluginWidgetControl {
public:
  virtual void SetText(const QString& text) = 0;
  virtual QString GetText() = 0;
  virtual void SetReadOnly(bool value) = 0;
  virtual void SetChangedHandler(TPluginClickHandler handler) = 0;
  virtual void SetPopupMenu(const std::shared_ptr<IPluginPopupMenu>& menu) = 0;
  // Masks the text while `mask` is not empty; the character itself is the style's.
  virtual void SetPasswordChar(const QString& mask) = 0;
  // Filters typed characters only: pasted and set texts pass.
  virtual void SetInputMode(TPluginInputMode mode) = 0;
  // 0 or less: no limit.
  virtual void SetMaxLength(int32_t length) = 0;
};

// A multi-line text area filled line by line. It has no events.
class IPluginMemo : public IPluginWidgetControl {
public:
  virtual void SetReadonly(bool value) = 0;
  virtual void SetWordwrap(bool value) = 0;
  virtual void AddLine(const QString& text) = 0;
  virtual void ClearLines() = 0;
  // Copies the selection; without one the clipboard keeps what it holds.
  virtual void CopyToClipboard() = 0;
  virtual void SelectAllLines() = 0;
  virtual void SetPopupMenu(const std::shared_ptr<IPluginPopupMenu>& menu) = 0;
  // The lines joined with "\n", without one after the last.
  virtual QString GetAllLines() = 0;
};

// The dialog window. Its changes run on the main thread; the caller waits.
class IPluginForm : public IPluginControl {
public:
  // Runs the modal loop; true when it ended with OK. Raises when the form is already shown.
  virtual bool ShowModal() = 0;
  // Ends a running modal loop with OK.
  virtual void Hide() = 0;
  virtual void Center() = 0;
  virtual void SetTitle(const QString& value) = 0;
  virtual void SetLocation(QPoint point) = 0;
  virtual QPoint GetLocation() = 0;
  // The client area.
  virtual void SetSize(QSize size) = 0;
  virtual QSize GetSize() = 0;
  virtual void SetEnabled(bool value) = 0;
  virtual bool GetEnabled() = 0;
  virtual void SetPopupMenu(const std::shared_ptr<IPluginPopupMenu>& menu) = 0;
  virtual void SetKeyHandler(TPluginKeyHandler handler) = 0;
  // Names the control "PluginControl<n>" and makes it a child of the window's layout.
  virtual void AddControl(const std::shared_ptr<IPluginControl>& control) = 0;
  // ARGB.
  virtual void SetColor(uint32_t color) = 0;
  virtual uint32_t GetColor() = 0;
  virtual void SetExtendedMouseCapture(bool value) = 0;
  virtual bool GetExtendedMouseCapture() = 0;
  virtual void SetMouseDownHandler(TPluginMouseHandler handler) = 0;
  virtual void SetMouseMoveHandler(TPluginMouseHandler handler) = 0;
  virtual void SetMouseUpHandler(TPluginMouseHandler handler) = 0;
  virtual void SetCursor(TPluginCursor cursor) = 0;
  virtual void SetOutsideCursor(TPluginCursor cursor) = 0;
};

// Makes the controls of every kind; the window layer implements it.
class IPluginFormFactory {
public:
  virtual ~IPluginFormFactory();
  // Null, after a warning, while a form exists.
  virtual std::shared_ptr<IPluginForm> CreateForm() = 0;
  virtual std::shared_ptr<IPluginPopupMenu> CreatePopupMenu() = 0;
  virtual std::shared_ptr<IPluginButton> CreateButton() = 0;
  virtual std::shared_ptr<IPluginCheckbox> CreateCheckbox() = 0;
  virtual std::shared_ptr<IPluginRadioButton> CreateRadioButton() = 0;
  virtual std::shared_ptr<IPluginTrackbar> CreateTrackbar() = 0;
  virtual std::shared_ptr<IPluginTrackbarEdit> CreateTrackbarEdit() = 0;
  virtual std::shared_ptr<IPluginSpinEdit> CreateSpinEdit() = 0;
  virtual std::shared_ptr<IPluginAngleEdit> CreateAngleEdit() = 0;
  virtual std::shared_ptr<IPluginColorPanel> CreateColorPanel() = 0;
  virtual std::shared_ptr<IPluginOpenDialog> CreateOpenDialog() = 0;
  virtual std::shared_ptr<IPluginSaveDialog> CreateSaveDialog() = 0;
  virtual std::shared_ptr<IPluginImage> CreateImage() = 0;
  virtual std::shared_ptr<IPluginListView> CreateListView() = 0;
  virtual std::shared_ptr<IPluginCombobox> CreateCombobox() = 0;
  virtual std::shared_ptr<IPluginPreviewPanel> CreatePreviewPanel() = 0;
  virtual std::shared_ptr<IPluginBevel> CreateBevel() = 0;
  virtual std::shared_ptr<IPluginPanel> CreatePanel() = 0;
  virtual std::shared_ptr<IPluginRadioGroup> CreateRadioGroup() = 0;
  virtual std::shared_ptr<IPluginSpeedButton> CreateSpeedButton() = 0;
  virtual std::shared_ptr<IPluginLabel> CreateLabel() = 0;
  virtual std::shared_ptr<IPluginEdit> CreateEdit() = 0;
  virtual std::shared_ptr<IPluginMemo> CreateMemo() = 0;
  // Whether the program shows its dark style.
  virtual bool IsDarkStyle() = 0;
};
