/*
 * Lets dialog code run without a screen. The code under test asks TFakeFormFactory for a control
 * and gets it as an interface, while the factory keeps a typed pointer to the same object; through
 * it a test reads the public fields and calls the stored handlers to play the user. Some setters
 * call the change handler at once and others stay silent, so look at the setter before counting
 * calls. ShowModal runs the test's OnShow in the middle, which is where such play takes place
 * while a form is up.
 */
#pragma once
// Controls of the dialog manager without windows: they keep what they are told, count their
// releases and fire their handlers when a test says so. The form factory makes one form at a
// time, as the window layer does.

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.Controls.h"

#include <QObject>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace DlgMgrFakes {

// State shared by the fakes whatever their interface. Release destroys nothing; it raises a count,
// so a test can still read the control afterwards and can tell one release from two.
class TFakeControlBase {
public:
  // After the first release the pointer is null, so a user of AsObject sees the control as gone
  // although the fake still exists.
  QObject* Object() { return FReleases == 0 ? &FObject : nullptr; }
  void CountRelease() { ++FReleases; }
  int Releases() const { return FReleases; }

private:
  QObject FObject;
  // Atomic, so a release on one thread and a reading on another do not race.
  std::atomic<int> FReleases{0};
};

// What every fake widget keeps: place, size, enabled and visible flags.
template <class TInterface>
class TFakeWidget : public TInterface, public TFakeControlBase {
public:
  explicit TFakeWidget(QSize size) : Size(size) {}
  // TFakeControlBase does not derive from the interface, so its methods cannot override the
  // virtual ones; these two lines join them.
  QObject* AsObject() override { return Object(); }
  void Release() override { CountRelease(); }
  void SetLocation(QPoint point) override { Location = point; }
  QPoint GetLocation() override { return Location; }
  void SetSize(QSize size) override { Size = size; }
  QSize GetSize() override { return Size; }
  void SetEnabled(bool value) override { Enabled = value; }
  bool GetEnabled() override { return Enabled; }
  void SetVisible(bool value) override { Visible = value; }
  bool GetVisible() override { return Visible; }

  QPoint Location;
  QSize Size;
  bool Enabled = true, Visible = true;
};

// Click and Key are empty until the code under test sets them. A test presses the button by
// calling Click; ModalResult is only kept and closes no form.
class TFakeButton : public TFakeWidget<IPluginButton> {
public:
  TFakeButton() : TFakeWidget<IPluginButton>(QSize(88, 22)) {}
  void SetCaption(const QString& text) override { Caption = text; }
  QString GetCaption() override { return Caption; }
  void SetModalResult(TPluginModalResult result) override { ModalResult = result; }
  void SetClickHandler(TPluginClickHandler handler) override { Click = std::move(handler); }
  void SetKeyHandler(TPluginKeyHandler handler) override { Key = std::move(handler); }

  QString Caption;
  TPluginModalResult ModalResult = TPluginModalResult::None;
  TPluginClickHandler Click;
  TPluginKeyHandler Key;
};

// A menu has no place or size, so it builds on TFakeControlBase directly. Items are addressed by
// the order in which they were added, from 0.
class TFakePopupMenu : public IPluginPopupMenu, public TFakeControlBase {
public:
  // AddEntry gives text and handler only; the flags then take their defaults, so a new item is
  // enabled and visible.
  struct TItem {
    QString Text;
    TPluginClickHandler Handler;
    bool Enabled = true, Visible = true;
  };
  QObject* AsObject() override { return Object(); }
  void Release() override { CountRelease(); }
  int32_t AddEntry(const QString& text, TPluginClickHandler handler) override {
    Items.push_back({text, std::move(handler)});
    return int32_t(Items.size()) - 1;
  }
  // A separator is an item like the others and uses up an index: entry, separator, entry are 0, 1
  // and 2. Its handler is empty and must not be called.
  int32_t AddSeparator() override { return AddEntry(QStringLiteral("-"), nullptr); }
  int32_t GetCount() override { return int32_t(Items.size()); }
  bool GetEnabled(int32_t index) override { return At(index).Enabled; }
  void SetEnabled(int32_t index, bool value) override { At(index).Enabled = value; }
  bool GetVisible(int32_t index) override { return At(index).Visible; }
  void SetVisible(int32_t index, bool value) override { At(index).Visible = value; }
  void SetPopupHandler(TPluginClickHandler handler) override { Popup = std::move(handler); }

  // Common range check of the calls that take an index. A negative one is caught before the cast,
  // which would turn -1 into a huge number. The reference is good until the next AddEntry, as the
  // vector may move its items.
  TItem& At(int32_t index) {
    if (index < 0 || index >= int32_t(Items.size()))
      throw std::out_of_range("The menu has no item at this index");
    return Items[std::size_t(index)];
  }
  std::vector<TItem> Items;
  TPluginClickHandler Popup;
};

// A check box or radio button: SetChecked with the other state calls the handler at once.
template <class TInterface>
class TFakeCheckControl : public TFakeWidget<TInterface> {
public:
  // The size goes to the base class and not through SetSize, so AutoWidth is still true for a new
  // control.
  TFakeCheckControl() : TFakeWidget<TInterface>(QSize(60, 17)) {}
  void SetCaption(const QString& text) override { Caption = text; }
  QString GetCaption() override { return Caption; }
  void SetSize(QSize size) override {
    AutoWidth = false;
    // The qualified name is needed: a plain SetSize would call this override again without end.
    TFakeWidget<TInterface>::SetSize(size);
  }
  // Radio buttons share this code and know nothing of each other: checking one does not clear
  // another. The state already held is no change, so SetChecked(true) twice on a cleared control
  // gives one click.
  void SetChecked(bool value) override {
    if (value == Checked)
      return;
    // Stored before the call, so a handler that asks GetChecked gets the new state, and one that
    // sets the same state again returns above.
    Checked = value;
    if (Click)
      Click();
  }
  bool GetChecked() override { return Checked; }
  void SetClickHandler(TPluginClickHandler handler) override { Click = std::move(handler); }

  QString Caption;
  bool Checked = false, AutoWidth = true;
  TPluginClickHandler Click;
};
using TFakeCheckbox = TFakeCheckControl<IPluginCheckbox>;
using TFakeRadioButton = TFakeCheckControl<IPluginRadioButton>;

// A slider with the track-bar edit's rules: whole numbers, each end giving way to the other.
template <class TInterface>
class TFakeSlider : public TFakeWidget<TInterface> {
public:
  TFakeSlider() : TFakeWidget<TInterface>(QSize(145, 20)) {}
  void SetValue(int32_t value) override {
    // Clamped before the comparison: with the range 0 to 100, SetValue(300) stores 100 and calls
    // Changed, and a second SetValue(300) is no change.
    value = std::clamp(value, Min, Max);
    if (value == Value)
      return;
    Value = value;
    if (Changed)
      Changed();
  }
  int32_t GetValue() override { return Value; }
  // A new range can move the value and so call Changed: from value 1, SetRange(10, 20) moves it to
  // 10 and calls once. A value already inside the range causes no call.
  void SetRange(int32_t min, int32_t max) override {
    Min = min;
    // The upper end stays at least one above the lower: SetRange(50, 50) gives 50 to 51,
    // SetRange(10, 5) gives 10 to 11. At INT32_MAX adding 1 would overflow, so both ends are equal
    // there. std::clamp needs Min not above Max, which this line ensures.
    Max = std::max(max, min == INT32_MAX ? min : min + 1);
    SetValue(Value);
  }
  void SetChangedHandler(TPluginClickHandler handler) override { Changed = std::move(handler); }

  int32_t Min = 0, Max = 100, Value = 1;
  TPluginClickHandler Changed;
};
using TFakeTrackbar = TFakeSlider<IPluginTrackbar>;
using TFakeTrackbarEdit = TFakeSlider<IPluginTrackbarEdit>;

// A number field: the range clamps, a whole-number field rounds.
class TFakeSpinEdit : public TFakeWidget<IPluginSpinEdit> {
public:
  TFakeSpinEdit() : TFakeWidget<IPluginSpinEdit>(QSize(45, 22)) {}
  // Only the type is stored; a fraction already held stays until the next SetValue or SetRange.
  void SetValueType(TPluginSpinValueType type) override { Type = type; }
  void SetValue(float value) override {
    // Clamping comes first, then rounding, with halves going away from zero: 2.5 becomes 3 in a
    // whole-number field. The comparison below sees the rounded number, so 3.2 on a field holding
    // 3 is no change.
    double next = std::clamp(double(value), Min, Max);
    if (Type == TPluginSpinValueType::Integer)
      next = std::round(next);
    if (next == Value)
      return;
    Value = next;
    if (Changed)
      Changed();
  }
  float GetValue() override { return float(Value); }
  void SetRange(float min, float max) override {
    Min = min;
    // Unlike the slider, a range of a single value is allowed: SetRange(5, 2) gives 5 to 5.
    Max = std::max(double(max), Min);
    // Applies the new range and, in a whole-number field, the rounding; Changed is called if the
    // value moves. The value came in as a float, so the cast back loses nothing.
    SetValue(float(Value));
  }
  void SetChangedHandler(TPluginClickHandler handler) override { Changed = std::move(handler); }

  TPluginSpinValueType Type = TPluginSpinValueType::Float;
  double Min = 0, Max = 100, Value = 0;
  TPluginClickHandler Changed;
};

// An angle dial: the angle as set, the handler on a change.
class TFakeAngleEdit : public TFakeWidget<IPluginAngleEdit> {
public:
  TFakeAngleEdit() : TFakeWidget<IPluginAngleEdit>(QSize(28, 30)) {}
  // Min and Max are not applied: 400 stays 400 with Max at 360, so a test sees the angle just as
  // it was sent.
  void SetValue(float degrees) override {
    if (degrees == Value)
      return;
    Value = degrees;
    if (Changed)
      Changed();
  }
  float GetValue() override { return Value; }
  void SetMin(double value) override { Min = value; }
  void SetMax(double value) override { Max = value; }
  void SetChangedHandler(TPluginClickHandler handler) override { Changed = std::move(handler); }

  float Value = 0;
  double Min = 0, Max = 360;
  TPluginClickHandler Changed;
};

class TFakeColorPanel : public TFakeWidget<IPluginColorPanel> {
public:
  TFakeColorPanel() : TFakeWidget<IPluginColorPanel>(QSize(42, 22)) {}
  // Silent, unlike SetValue of the number fields: to play a choice by the user, a test sets Color
  // and calls Changed itself.
  void SetColor(uint32_t color) override { Color = color; }
  uint32_t GetColor() override { return Color; }
  void SetChangedHandler(TPluginClickHandler handler) override { Changed = std::move(handler); }

  uint32_t Color = 0xFFFFFFFFu;
  TPluginClickHandler Changed;
};

// A file dialog whose Show answers with Chosen (a file) or cancels when it is empty.
template <class TInterface>
class TFakeFileDialog : public TInterface, public TFakeControlBase {
public:
  QObject* AsObject() override { return Object(); }
  void Release() override { CountRelease(); }
  void SetTitle(const QString& title) override { Title = title; }
  void SetFileName(const QString& fileName) override { FileName = fileName; }
  QString GetFileName() override { return FileName; }
  void SetInitialDir(const QString& dir) override { InitialDir = dir; }
  void SetDefaultExt(const QString& extension) override { DefaultExt = extension; }
  // Kept in the order added. No filter text is built from them: GetFilter is empty whatever was
  // added, so look at Types.
  void AddExt(const QString& caption, const QString& extension) override { Types.push_back({caption, extension}); }
  QString GetFilter() override { return {}; }
  // The test fills Chosen beforehand. It is not used up, so a further Show gives the same answer.
  // Cancelling leaves FileName as it was, and both outcomes count in Shown.
  bool Show() override {
    ++Shown;
    if (Chosen.isEmpty())
      return false;
    FileName = Chosen;
    return true;
  }

  QString Title, FileName, InitialDir, DefaultExt, Chosen;
  std::vector<std::pair<QString, QString>> Types;
  int Shown = 0;
};
using TFakeOpenDialog = TFakeFileDialog<IPluginOpenDialog>;
using TFakeSaveDialog = TFakeFileDialog<IPluginSaveDialog>;

// An image that keeps what it was told to draw.
class TFakeImage : public TFakeWidget<IPluginImage> {
public:
  TFakeImage() : TFakeWidget<IPluginImage>(QSize(105, 105)) {}
  // Counts each call, also one with the same size, and does not call SizeChanged; a test does that
  // itself.
  void SetSize(QSize size) override {
    Size = size;
    ++SizeChanges;
  }
  void SetPixel(int32_t x, int32_t y, uint32_t color) override { Pixels.push_back({QPoint(x, y), color}); }
  // Ignores the position: the answer is the colour of the latest SetPixel, or 0 before the first.
  // Reading back therefore fits only the pixel just set.
  uint32_t GetPixel(int32_t, int32_t) override { return Pixels.empty() ? 0 : Pixels.back().second; }
  void SetPopupMenu(const std::shared_ptr<IPluginPopupMenu>& menu) override { Menu = menu; }
  void SetCursor(TPluginCursor cursor) override { Cursor = cursor; }
  void SetMouseDownHandler(TPluginMouseHandler handler) override { MouseDown = std::move(handler); }
  // Accepted and dropped, as is the next one: of the mouse handlers only the one for pressing can
  // be fired by a test.
  void SetMouseMoveHandler(TPluginMouseHandler) override {}
  void SetMouseUpHandler(TPluginMouseHandler) override {}
  void Repaint() override {}
  void LoadBitmap(const QString& fileName) override { Loaded = fileName; }
  void LoadBitmapData(const QByteArray&) override {}
  void DrawLine(QPoint from, QPoint to, int32_t width, uint32_t color, bool antiAlias) override {
    // Each line keeps its end points, but width, colour and smoothing are those of the latest
    // call, shared with DrawLines.
    Lines.push_back({from, to});
    LastWidth = width;
    LastColor = color;
    LastAntiAlias = antiAlias;
  }
  void DrawLines(const std::vector<QPoint>& points, int32_t width, uint32_t color, bool antiAlias) override {
    Polylines.push_back(points);
    LastWidth = width;
    LastColor = color;
    LastAntiAlias = antiAlias;
  }
  void DrawRect(QPoint, QPoint, uint32_t) override {}
  void DrawRoundRect(QPoint, QPoint, QPoint, uint32_t) override {}
  void FloodFill(QPoint, uint32_t) override {}
  void Clear() override {}
  // Centring is one of three states of Wrap, so SetStretch(false) afterwards gives Fit and does
  // not bring Center back.
  void CenterBitmap() override { Wrap = TPluginImageWrap::Center; }
  QSize GetBitmapSize() override { return Bitmap; }
  void SetBitmapSize(QSize size) override { Bitmap = size; }
  int32_t GetBitmapBpp() override { return 4; }
  void SetBitmapLocked(bool value) override { Locked = value; }
  // Null unless the bitmap is locked. Whatever row is asked for, the answer is the one 32-bit Row,
  // so no more than a single value may be written through it.
  void* GetBitmapScanline(int32_t) override { return Locked ? &Row : nullptr; }
  void SetStretch(bool value) override { Wrap = value ? TPluginImageWrap::Stretch : TPluginImageWrap::Fit; }
  bool GetStretch() override { return Wrap == TPluginImageWrap::Stretch; }
  TPluginImageWrap GetWrap() override { return Wrap; }
  void SetSizeChangedHandler(TPluginClickHandler handler) override { SizeChanged = std::move(handler); }

  std::vector<std::pair<QPoint, uint32_t>> Pixels;
  std::vector<std::pair<QPoint, QPoint>> Lines;
  std::vector<std::vector<QPoint>> Polylines;
  int32_t LastWidth = 0;
  uint32_t LastColor = 0;
  bool LastAntiAlias = false, Locked = false;
  int SizeChanges = 0;
  QSize Bitmap;
  QString Loaded;
  uint32_t Row = 0;
  TPluginImageWrap Wrap = TPluginImageWrap::Fit;
  TPluginCursor Cursor = TPluginCursor::Default;
  std::shared_ptr<IPluginPopupMenu> Menu;
  TPluginMouseHandler MouseDown;
  TPluginClickHandler SizeChanged;
};

class TFakeListView : public TFakeWidget<IPluginListView> {
public:
  TFakeListView() : TFakeWidget<IPluginListView>(QSize(250, 150)) {}
  void SetItemSize(QSize size) override { ItemSize = size; }
  int32_t GetItemIndex() override { return Index; }
  // Takes any index without a check and calls no handler, unlike the combo box below; a test that
  // plays a selection calls Changed itself.
  void SetItemIndex(int32_t index) override { Index = index; }
  void AddItem(const QString& name) override { Items.push_back(name); }
  int32_t GetItemCount() override { return int32_t(Items.size()); }
  void SetChangedHandler(TPluginClickHandler handler) override { Changed = std::move(handler); }
  void AddIcon(const QByteArray& data) override { Icons.push_back(data); }
  void AddIconFile(const QString&) override {}
  void SetStyle(TPluginListViewStyle style) override { Style = style; }
  TPluginListViewStyle GetStyle() override { return Style; }
  // Only the names go; Icons and Index keep their values.
  void ClearItems() override { Items.clear(); }
  void SetCursor(TPluginCursor) override {}
  void SetColumns(int32_t columns) override { Columns = columns; }

  std::vector<QString> Items;
  std::vector<QByteArray> Icons;
  int32_t Index = -1, Columns = 0;
  QSize ItemSize;
  TPluginListViewStyle Style = TPluginListViewStyle::Icon;
  TPluginClickHandler Changed;
};

// A drop-down list: an index outside -1 .. count - 1 raises, a changed selection calls back.
class TFakeCombobox : public TFakeWidget<IPluginCombobox> {
public:
  TFakeCombobox() : TFakeWidget<IPluginCombobox>(QSize(145, 22)) {}
  void SetItemIndex(int32_t index) override {
    // -1 means no selection and is allowed, also on an empty list. With three items -1 to 2 pass,
    // and 3 raises before anything has changed.
    if (index < -1 || index >= int32_t(Items.size()))
      throw std::out_of_range("The list has no item at this index");
    if (index == Index)
      return;
    Index = index;
    if (Changed)
      Changed();
  }
  int32_t GetItemIndex() override { return Index; }
  // Adding does not select: Index stays -1 until it is set, even for the first item.
  void AddItem(const QString& text) override { Items.push_back(text); }
  QString GetItem(int32_t index) override {
    if (index < 0 || index >= int32_t(Items.size()))
      throw std::out_of_range("The list has no item at this index");
    return Items[std::size_t(index)];
  }
  int32_t GetItemCount() override { return int32_t(Items.size()); }
  void SetChangedHandler(TPluginClickHandler handler) override { Changed = std::move(handler); }

  std::vector<QString> Items;
  int32_t Index = -1;
  TPluginClickHandler Changed;
};

// A preview at 100 %: the surfaces are the clip, filled row by row through the source.
class TFakePreviewPanel : public IPluginPreviewPanel, public TFakeControlBase {
public:
  QObject* AsObject() override { return Object(); }
  void Release() override { CountRelease(); }
  void SetLocation(QPoint point) override { Location = point; }
  QPoint GetLocation() override { return Location; }
  void SetSize(QSize size) override { Size = size; }
  QSize GetSize() override { return Size; }
  // Fills Buffer with the clip only. With a clip at left 1, top 1 and size 2 x 2 in a source 4
  // wide, rows 1 and 2 are fetched whole, and columns 1 and 2 of each go to Buffer elements 0 to 1
  // and 2 to 3. The clip must lie inside the source's width, since the copy is not checked.
  void Init(QSize sourceSize, QRect sourceClip, TPluginPreviewRows rows) override {
    SourceSize = sourceSize;
    Clip = sourceClip;
    Rows = std::move(rows);
    Buffer.assign(std::size_t(Clip.width()) * std::size_t(Clip.height()), 0);
    std::vector<uint32_t> row(std::size_t(std::max(sourceSize.width(), 0)));
    for (int y = 0; y < Clip.height(); ++y) {
      // Called during Init itself, top row first, with row numbers of the source. One line as wide
      // as the source is used for all rows, so the callback must write the whole of it, or values
      // of the row before remain.
      Rows(Clip.top() + y, reinterpret_cast<uint8_t*>(row.data()));
      std::copy_n(row.begin() + Clip.left(), Clip.width(), Buffer.begin() + std::ptrdiff_t(y) * Clip.width());
    }
  }
  void Update() override {
    ++Updates;
    if (Changed)
      Changed();
  }
  // Preview is empty until the first Reset and takes the clip's size only here, so a Reset must
  // come between Init and any reading of preview rows. Changes made to Preview since the last
  // Reset are lost.
  void Reset() override { Preview = Buffer; }
  void SetZoomable(bool value) override { Zoomable = value; }
  int32_t GetZoom() override { return Zoom; }
  // Kept within 13 to 500, so 5 becomes 13; the surfaces do not follow the zoom.
  void SetZoom(int32_t value) override { Zoom = std::clamp(value, 13, 500); }
  void SetColor(uint32_t color) override { Color = color; }
  void SetDragButton(Qt::MouseButton button) override { DragButton = button; }
  void SetCursor(TPluginCursor cursor) override { Cursor = cursor; }
  void SetFlattenMode(TPluginFlattenMode mode) override { Mode = mode; }
  TPluginFlattenMode GetFlattenMode() override { return Mode; }
  QSize GetPreviewSize() override { return Clip.size(); }
  uint8_t* GetPreviewScanline(int32_t y) override { return Row(Preview, y); }
  uint8_t* GetBufferScanline(int32_t y) override { return Row(Buffer, y); }
  void SetMouseDownHandler(TPluginMouseHandler handler) override { MouseDown = std::move(handler); }
  void SetMouseMoveHandler(TPluginMouseHandler handler) override { MouseMove = std::move(handler); }
  void SetMouseUpHandler(TPluginMouseHandler handler) override { MouseUp = std::move(handler); }
  void SetPopupMenu(const std::shared_ptr<IPluginPopupMenu>& menu) override { Menu = menu; }
  void SetChangedHandler(TPluginClickHandler handler) override { Changed = std::move(handler); }

  // Start of one clip row, with y counted from the clip's top: at a width of 2, row 1 begins at
  // element 2. Null for a row outside the clip or a surface not yet filled. The pointer covers
  // Clip.width() pixels and is good until the surface is filled again.
  uint8_t* Row(std::vector<uint32_t>& surface, int32_t y) {
    if (y < 0 || y >= Clip.height() || surface.empty())
      return nullptr;
    return reinterpret_cast<uint8_t*>(surface.data() + std::ptrdiff_t(y) * Clip.width());
  }

  QPoint Location;
  QSize Size{200, 200}, SourceSize;
  QRect Clip;
  TPluginPreviewRows Rows;
  std::vector<uint32_t> Buffer, Preview;
  bool Zoomable = false;
  int32_t Zoom = 100;
  int Updates = 0;
  uint32_t Color = 0;
  Qt::MouseButton DragButton = Qt::LeftButton;
  TPluginCursor Cursor = TPluginCursor::Default;
  TPluginFlattenMode Mode = TPluginFlattenMode::NoImpastoRGB;
  TPluginMouseHandler MouseDown, MouseMove, MouseUp;
  std::shared_ptr<IPluginPopupMenu> Menu;
  TPluginClickHandler Changed;
};

// Bevels, panels, radio groups, speed buttons, labels, edits and memos keep what they are told.
class TFakeBevel : public TFakeWidget<IPluginBevel> {
public:
  TFakeBevel() : TFakeWidget<IPluginBevel>(QSize(50, 50)) {}
  void SetSides(TPluginBevelSides sides) override { Sides = sides; }
  TPluginBevelSides Sides;
};

class TFakePanel : public TFakeWidget<IPluginPanel> {
public:
  TFakePanel() : TFakeWidget<IPluginPanel>(QSize(185, 41)) {}
  void SetCaption(const QString& text) override { Caption = text; }
  void SetBorder(bool value) override { Border = value; }
  void SetColor(uint32_t color) override { Color = color; }
  uint32_t GetColor() override { return Color; }
  void SetPopupMenu(const std::shared_ptr<IPluginPopupMenu>& menu) override { Menu = menu; }
  QString Caption;
  bool Border = true;
  uint32_t Color = 0xFFF0F0F0u;
  std::shared_ptr<IPluginPopupMenu> Menu;
};

// Choosing another option calls the handler twice, as the losing and the winning option change.
class TFakeRadioGroup : public TFakeWidget<IPluginRadioGroup> {
public:
  TFakeRadioGroup() : TFakeWidget<IPluginRadioGroup>(QSize(185, 105)) {}
  void SetCaption(const QString& text) override { Caption = text; }
  QString GetCaption() override { return Caption; }
  // There is no way to select nothing: -1 raises. Index starts at 0 even without options, so
  // setting 0 after adding the first option is no change and calls nothing.
  void SetItemIndex(int32_t index) override {
    if (index < 0 || index >= int32_t(Items.size()))
      throw std::out_of_range("The radio group has no option at this index");
    if (index == Index)
      return;
    Index = index;
    // Index is already the new one in both calls. Click is tested before each, so a handler
    // removed during the first is not called again.
    for (int i = 0; i < 2 && Click; ++i)
      Click();
  }
  int32_t GetItemIndex() override { return Index; }
  void AddItem(const QString& text) override { Items.push_back(text); }
  void SetClickHandler(TPluginClickHandler handler) override { Click = std::move(handler); }
  void SetPopupMenu(const std::shared_ptr<IPluginPopupMenu>& menu) override { Menu = menu; }
  QString Caption;
  std::vector<QString> Items;
  int32_t Index = 0;
  TPluginClickHandler Click;
  std::shared_ptr<IPluginPopupMenu> Menu;
};

class TFakeSpeedButton : public TFakeWidget<IPluginSpeedButton> {
public:
  TFakeSpeedButton() : TFakeWidget<IPluginSpeedButton>(QSize(22, 22)) {}
  void SetCaption(const QString& text) override { Caption = text; }
  QString GetCaption() override { return Caption; }
  void SetGroupIndex(int32_t index) override { Group = index; }
  int32_t GetGroupIndex() override { return Group; }
  // Only a button in a group can stay down: with Group at its starting -1, SetPressed(true) leaves
  // it up, so SetGroupIndex must come first. Other buttons of the group are not released.
  void SetPressed(bool value) override { Pressed = Group >= 0 && value; }
  bool GetPressed() override { return Pressed; }
  void SetGlyph(const QByteArray& picture, const QByteArray& format) override {
    // A picture starting with "bad" lets a test provoke a failure. It is raised before the fields
    // are written, so the former glyph stays.
    if (picture.startsWith("bad"))
      throw std::runtime_error("The picture cannot be read");
    Glyph = picture, GlyphFormat = format;
  }
  void SetClickHandler(TPluginClickHandler handler) override { Click = std::move(handler); }
  QString Caption;
  int32_t Group = -1;
  bool Pressed = false;
  QByteArray Glyph, GlyphFormat;
  TPluginClickHandler Click;
};

class TFakeLabel : public TFakeWidget<IPluginLabel> {
public:
  TFakeLabel() : TFakeWidget<IPluginLabel>(QSize(65, 17)) {}
  void SetCaption(const QString& text) override { Caption = text; }
  QString GetCaption() override { return Caption; }
  void SetSize(QSize size) override {
    AutoWidth = false;
    TFakeWidget<IPluginLabel>::SetSize(size);
  }
  void SetFontColor(uint32_t color) override { FontColor = color; }
  void SetFontSize(int32_t size) override { FontSize = size; }
  void SetFontStyles(uint8_t styles) override { Styles = styles; }
  uint8_t GetFontStyles() override { return Styles; }
  void SetAutoSize(bool value) override {
    // Any call ends the automatic width, with true as well as false.
    AutoWidth = false;
    AutoSize = value;
  }
  void SetWordWrap(bool value) override { WordWrap = value; }
  void SetAlignment(Qt::Alignment alignment) override { Alignment = alignment; }
  void SetTransparent(bool value) override { Transparent = value; }
  QString Caption;
  uint32_t FontColor = 0;
  int32_t FontSize = 0;
  uint8_t Styles = 0;
  bool AutoWidth = true, AutoSize = false, WordWrap = false, Transparent = true;
  Qt::Alignment Alignment = Qt::AlignLeft;
};

// SetText with another text calls the changed handler at once.
class TFakeEdit : public TFakeWidget<IPluginEdit> {
public:
  TFakeEdit() : TFakeWidget<IPluginEdit>(QSize(82, 22)) {}
  // ReadOnly, MaxLength and Mode do not hold back the text; they are only kept for a test to read.
  // The new text is stored before the call, so a handler that asks GetText gets it.
  void SetText(const QString& text) override {
    if (text == Text)
      return;
    Text = text;
    if (Changed)
      Changed();
  }
  QString GetText() override { return Text; }
  void SetReadOnly(bool value) override { ReadOnly = value; }
  void SetChangedHandler(TPluginClickHandler handler) override { Changed = std::move(handler); }
  void SetPopupMenu(const std::shared_ptr<IPluginPopupMenu>& menu) override { Menu = menu; }
  void SetPasswordChar(const QString& mask) override { Mask = mask; }
  void SetInputMode(TPluginInputMode mode) override { Mode = mode; }
  void SetMaxLength(int32_t length) override { MaxLength = length; }
  QString Text, Mask;
  bool ReadOnly = false;
  TPluginInputMode Mode = TPluginInputMode::Default;
  int32_t MaxLength = 0;
  TPluginClickHandler Changed;
  std::shared_ptr<IPluginPopupMenu> Menu;
};

class TFakeMemo : public TFakeWidget<IPluginMemo> {
public:
  TFakeMemo() : TFakeWidget<IPluginMemo>(QSize(185, 89)) {}
  void SetReadonly(bool value) override { ReadOnly = value; }
  void SetWordwrap(bool value) override { WordWrap = value; }
  void AddLine(const QString& text) override { Lines.push_back(text); }
  void ClearLines() override { Lines.clear(); }
  void CopyToClipboard() override { ++Copies; }
  void SelectAllLines() override { ++SelectAlls; }
  void SetPopupMenu(const std::shared_ptr<IPluginPopupMenu>& menu) override { Menu = menu; }
  // Lines are joined with a line feed and none at the end: "a" and "b" give "a\nb", and an empty
  // memo gives an empty text.
  QString GetAllLines() override { return Lines.join(u'\n'); }
  QStringList Lines;
  bool ReadOnly = false, WordWrap = false;
  int Copies = 0, SelectAlls = 0;
  std::shared_ptr<IPluginPopupMenu> Menu;
};

// No event loop runs here: ShowModal returns as soon as OnShow has, so whatever the user does to
// an open form has to happen inside OnShow.
class TFakeForm : public IPluginForm, public TFakeControlBase {
public:
  QObject* AsObject() override { return Object(); }
  void Release() override { CountRelease(); }
  // Answers what the test put in ShowResult, after running OnShow (the user's part).
  bool ShowModal() override {
    // Catches a second ShowModal made while OnShow is still running.
    if (Showing)
      throw std::runtime_error("The form is already shown");
    Showing = true;
    if (OnShow)
      OnShow();
    Showing = false;
    ++Shown;
    // Read after OnShow, so a test may still decide there whether the form was accepted.
    return ShowResult;
  }
  // Does not end ShowModal or change ShowResult; the call is only counted.
  void Hide() override { ++Hidden; }
  void Center() override { ++Centred; }
  void SetTitle(const QString& value) override { Title = value; }
  void SetLocation(QPoint point) override { Location = point; }
  QPoint GetLocation() override { return Location; }
  void SetSize(QSize size) override { Size = size; }
  QSize GetSize() override { return Size; }
  void SetEnabled(bool value) override { Enabled = value; }
  bool GetEnabled() override { return Enabled; }
  void SetPopupMenu(const std::shared_ptr<IPluginPopupMenu>& menu) override { Menu = menu; }
  void SetKeyHandler(TPluginKeyHandler handler) override { Key = std::move(handler); }
  // Shares ownership, so the form keeps its adopted controls alive.
  void AddControl(const std::shared_ptr<IPluginControl>& control) override { Adopted.push_back(control); }
  void SetColor(uint32_t color) override { Color = color; }
  uint32_t GetColor() override { return Color; }
  void SetExtendedMouseCapture(bool value) override { Capture = value; }
  bool GetExtendedMouseCapture() override { return Capture; }
  void SetMouseDownHandler(TPluginMouseHandler handler) override { MouseDown = std::move(handler); }
  void SetMouseMoveHandler(TPluginMouseHandler handler) override { MouseMove = std::move(handler); }
  void SetMouseUpHandler(TPluginMouseHandler handler) override { MouseUp = std::move(handler); }
  void SetCursor(TPluginCursor cursor) override { Cursor = cursor; }
  void SetOutsideCursor(TPluginCursor cursor) override { OutsideCursor = cursor; }

  std::function<void()> OnShow;
  bool ShowResult = true, Showing = false, Enabled = true, Capture = false;
  int Shown = 0, Hidden = 0, Centred = 0;
  QString Title;
  QPoint Location{100, 50};
  QSize Size{400, 300};
  uint32_t Color = 0xFF000000u;
  std::shared_ptr<IPluginPopupMenu> Menu;
  std::vector<std::shared_ptr<IPluginControl>> Adopted;
  TPluginKeyHandler Key;
  TPluginMouseHandler MouseDown, MouseMove, MouseUp;
  TPluginCursor Cursor = TPluginCursor::Default, OutsideCursor = TPluginCursor::Default;
};

// The lists follow the order of creation, so Buttons[0] is the first button made, and they still
// hold a control after its release. The form is the exception: only the latest is kept.
class TFakeFormFactory : public IPluginFormFactory {
public:
  std::shared_ptr<IPluginForm> CreateForm() override {
    // While the last form is not yet released, the answer is null and Form stays. After the
    // release a new form takes its place; a test that still needs the old one must hold its own
    // pointer.
    if (Form && Form->Releases() == 0)
      return nullptr;
    Form = std::make_shared<TFakeForm>();
    return Form;
  }
  std::shared_ptr<IPluginPopupMenu> CreatePopupMenu() override {
    // The list holds the concrete type and the caller gets the interface. Both share one object,
    // so a handler set through the interface can be called through the list.
    Menus.push_back(std::make_shared<TFakePopupMenu>());
    return Menus.back();
  }
  std::shared_ptr<IPluginButton> CreateButton() override {
    Buttons.push_back(std::make_shared<TFakeButton>());
    return Buttons.back();
  }
  std::shared_ptr<IPluginCheckbox> CreateCheckbox() override {
    Checkboxes.push_back(std::make_shared<TFakeCheckbox>());
    return Checkboxes.back();
  }
  std::shared_ptr<IPluginRadioButton> CreateRadioButton() override {
    RadioButtons.push_back(std::make_shared<TFakeRadioButton>());
    return RadioButtons.back();
  }
  std::shared_ptr<IPluginTrackbar> CreateTrackbar() override {
    Trackbars.push_back(std::make_shared<TFakeTrackbar>());
    return Trackbars.back();
  }
  std::shared_ptr<IPluginTrackbarEdit> CreateTrackbarEdit() override {
    TrackbarEdits.push_back(std::make_shared<TFakeTrackbarEdit>());
    return TrackbarEdits.back();
  }
  std::shared_ptr<IPluginSpinEdit> CreateSpinEdit() override {
    SpinEdits.push_back(std::make_shared<TFakeSpinEdit>());
    return SpinEdits.back();
  }
  std::shared_ptr<IPluginAngleEdit> CreateAngleEdit() override {
    AngleEdits.push_back(std::make_shared<TFakeAngleEdit>());
    return AngleEdits.back();
  }
  std::shared_ptr<IPluginColorPanel> CreateColorPanel() override {
    ColorPanels.push_back(std::make_shared<TFakeColorPanel>());
    return ColorPanels.back();
  }
  std::shared_ptr<IPluginOpenDialog> CreateOpenDialog() override {
    OpenDialogs.push_back(std::make_shared<TFakeOpenDialog>());
    return OpenDialogs.back();
  }
  std::shared_ptr<IPluginSaveDialog> CreateSaveDialog() override {
    SaveDialogs.push_back(std::make_shared<TFakeSaveDialog>());
    return SaveDialogs.back();
  }
  std::shared_ptr<IPluginImage> CreateImage() override {
    Images.push_back(std::make_shared<TFakeImage>());
    return Images.back();
  }
  std::shared_ptr<IPluginListView> CreateListView() override {
    ListViews.push_back(std::make_shared<TFakeListView>());
    return ListViews.back();
  }
  std::shared_ptr<IPluginCombobox> CreateCombobox() override {
    Comboboxes.push_back(std::make_shared<TFakeCombobox>());
    return Comboboxes.back();
  }
  std::shared_ptr<IPluginPreviewPanel> CreatePreviewPanel() override {
    PreviewPanels.push_back(std::make_shared<TFakePreviewPanel>());
    return PreviewPanels.back();
  }
  std::shared_ptr<IPluginBevel> CreateBevel() override { return Made(Bevels); }
  std::shared_ptr<IPluginPanel> CreatePanel() override { return Made(Panels); }
  std::shared_ptr<IPluginRadioGroup> CreateRadioGroup() override { return Made(RadioGroups); }
  std::shared_ptr<IPluginSpeedButton> CreateSpeedButton() override { return Made(SpeedButtons); }
  std::shared_ptr<IPluginLabel> CreateLabel() override { return Made(Labels); }
  std::shared_ptr<IPluginEdit> CreateEdit() override { return Made(Edits); }
  std::shared_ptr<IPluginMemo> CreateMemo() override { return Made(Memos); }
  // Does in one place what the longer methods above write out. T follows from the list passed in
  // and must be constructible without arguments; the result converts to the interface pointer.
  template <class T>
  static std::shared_ptr<T> Made(std::vector<std::shared_ptr<T>>& made) {
    made.push_back(std::make_shared<T>());
    return made.back();
  }
  // Answers the flag a test sets, whatever the style of the running system.
  bool IsDarkStyle() override { return Dark; }

  bool Dark = false;
  std::shared_ptr<TFakeForm> Form;
  std::vector<std::shared_ptr<TFakePopupMenu>> Menus;
  std::vector<std::shared_ptr<TFakeButton>> Buttons;
  std::vector<std::shared_ptr<TFakeCheckbox>> Checkboxes;
  std::vector<std::shared_ptr<TFakeRadioButton>> RadioButtons;
  std::vector<std::shared_ptr<TFakeTrackbar>> Trackbars;
  std::vector<std::shared_ptr<TFakeTrackbarEdit>> TrackbarEdits;
  std::vector<std::shared_ptr<TFakeSpinEdit>> SpinEdits;
  std::vector<std::shared_ptr<TFakeAngleEdit>> AngleEdits;
  std::vector<std::shared_ptr<TFakeColorPanel>> ColorPanels;
  std::vector<std::shared_ptr<TFakeOpenDialog>> OpenDialogs;
  std::vector<std::shared_ptr<TFakeSaveDialog>> SaveDialogs;
  std::vector<std::shared_ptr<TFakeImage>> Images;
  std::vector<std::shared_ptr<TFakeListView>> ListViews;
  std::vector<std::shared_ptr<TFakeCombobox>> Comboboxes;
  std::vector<std::shared_ptr<TFakePreviewPanel>> PreviewPanels;
  std::vector<std::shared_ptr<TFakeBevel>> Bevels;
  std::vector<std::shared_ptr<TFakePanel>> Panels;
  std::vector<std::shared_ptr<TFakeRadioGroup>> RadioGroups;
  std::vector<std::shared_ptr<TFakeSpeedButton>> SpeedButtons;
  std::vector<std::shared_ptr<TFakeLabel>> Labels;
  std::vector<std::shared_ptr<TFakeEdit>> Edits;
  std::vector<std::shared_ptr<TFakeMemo>> Memos;
};

}  // namespace DlgMgrFakes
