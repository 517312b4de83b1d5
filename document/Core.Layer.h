#pragma once
// The document's layers: a raster layer over the engine's bitmap layer, a text layer whose
// pixels are rendered from its text, and a group that stands for the layers linked to it.
// All three live in the engine document's flat layer collection (index 0 is the bottom); a
// group's members normally lie directly below it.

#include "document/fonts/Core.FontEngine.DefaultFontName.h"
#include "engine/ZTK.BitmapLayer.h"
#include "engine/base/ZTK.ColorTypes.h"
#include "engine/base/ZTK.EnumSet.h"
#include "engine/base/ZTK.Types.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <unordered_map>
#include <vector>

enum class TLayerLock : uint8_t { Position, Transparency, All };
using TLayerLocking = TZTKEnumSet<TLayerLock>;

enum class TLayerStyle : uint8_t { Pixel, Text, Group };

enum class TLayerOption : uint8_t { Grouped, Expanded, Warning };
using TLayerOptions = TZTKEnumSet<TLayerOption>;

// The colour tag the layers palette shows beside a layer.
struct TLayerColor {
  bool Valid = false;
  uint8_t R = 0, G = 0, B = 0;

  static TLayerColor Default() { return {}; }
  static TLayerColor Create(uint8_t r, uint8_t g, uint8_t b) { return {true, r, g, b}; }
  // Opaque 0xAARRGGBB for a valid tag, 0 for the empty one.
  uint32_t ToAlphaColor() const;
  friend bool operator==(const TLayerColor&, const TLayerColor&) = default;
};
static_assert(sizeof(TLayerColor) == 4);

enum class TLayerFontStyle : uint8_t { Regular, Bold, Italic, BoldItalic };
enum class TLayerFontOption : uint8_t { AntiAlias, StrikeOut, Underline, AllCaps, Kerning };
using TLayerFontOptions = TZTKEnumSet<TLayerFontOption>;
enum class TLayerTextAlignment : uint8_t { Left, Center, Right };

class TGroupLayer;
enum class TDocumentChange : uint8_t;

// Every change of a layer that lies in a document is recorded in the document's change set.
class TPixelLayer : public TZTKBitmapLayer {
public:
  // The engine's copies are made without an identity (ID -1).
  TPixelLayer() : TPixelLayer(-1) {}
  explicit TPixelLayer(int32_t id);
  // Leaves its group first.
  ~TPixelLayer() override;

  TLayerClass LayerClass() const override { return &CreateLayerOf<TPixelLayer>; }
  // Showing a grouped layer also shows its group, which then restores the visibility it
  // remembers for each member.
  void SetVisible(bool value) override;
  void SetIndex(int32_t value) override;
  void SetLocation(const TFloatRect& value) override;

  // Records that the layer's pixels changed within area (document pixels): its preview and,
  // while it shows, that part of the image are drawn again. Called by whoever writes them.
  void PixelsChanged(const TRect& area);
  void PixelsChanged() { PixelsChanged(Bounds()); }
  // Records that the layer leaves its document, with the image it showed; called by whoever
  // takes it out.
  void RecordDeletion() const;

  // A pixel layer without alpha channel (RGB8 or RGB16).
  virtual bool IsBackground() const;
  // Whether the layer does not yet cover exactly its document from the origin.
  virtual bool IsExtendable() const;
  // Percent, clamped into 0..100; the pixel bitmap's master alpha follows.
  virtual void SetOpacity(int32_t value);
  virtual TZTKBlendMode BlendMode() const;
  virtual void SetBlendMode(TZTKBlendMode value);
  // The location grown to whole pixels.
  virtual TRect Bounds() const;
  virtual bool IsTransparencyLocked() const;

  int32_t ID() const { return FID; }
  const QString& Name() const { return FName; }
  void SetName(const QString& value);
  TLayerLocking Locking() const { return FLocking; }
  void SetLocking(TLayerLocking value);
  TLayerStyle Style() const { return FStyle; }
  TLayerColor Color() const { return FColor; }
  void SetColor(TLayerColor value);
  TGroupLayer* Master() const { return FMaster; }
  TLayerOptions Options() const { return FOptions; }
  void SetOptions(TLayerOptions value);
  uint8_t Opacity() const { return FOpacity; }

protected:
  void SetStyle(TLayerStyle value);
  // Records the change with the part of the image it shows differently (empty for none).
  void RecordChange(TDocumentChange kind, const TRect& area = {}) const;
  // The bounds while the layer shows; empty while it is hidden.
  TRect ShownBounds() const;

private:
  friend class TGroupLayer;
  template <class T>
  void SetProperty(T& field, const T& value);

  int32_t FID;
  QString FName;
  TLayerLocking FLocking;
  TLayerStyle FStyle = TLayerStyle::Pixel;
  TLayerColor FColor;
  TGroupLayer* FMaster = nullptr;
  TLayerOptions FOptions;
  uint8_t FOpacity = 100;
};

class TTextLayer : public TPixelLayer {
public:
  TTextLayer() : TTextLayer(-1) {}
  explicit TTextLayer(int32_t id);

  TLayerClass LayerClass() const override { return &CreateLayerOf<TTextLayer>; }
  bool IsExtendable() const override;
  bool IsTransparencyLocked() const override;

  // Renders the text into the layer's pixels and clears Warning. Raises EInvalidOperation
  // for a layer that is no longer text and while no font engine is running.
  void UpdateText();
  // Names the layer after the start of its text; a blank text keeps the name.
  void UpdateName();
  // Between Text and Pixel only; the text settings go back to their defaults.
  bool ConvertTo(TLayerStyle newStyle);

  const QString& FontName() const { return FFontName; }
  void SetFontName(const QString& value) { FFontName = value; }
  int32_t FontSize() const { return FFontSize; }
  void SetFontSize(int32_t value) { FFontSize = value; }
  TLayerFontStyle FontStyle() const { return FFontStyle; }
  void SetFontStyle(TLayerFontStyle value) { FFontStyle = value; }
  TLayerFontOptions FontOptions() const { return FFontOptions; }
  void SetFontOptions(TLayerFontOptions value) { FFontOptions = value; }
  TColorRGB8 FontColor() const { return FFontColor; }
  void SetFontColor(TColorRGB8 value) { FFontColor = value; }
  int32_t FontLeading() const { return FFontLeading; }
  void SetFontLeading(int32_t value) { FFontLeading = value; }
  int32_t FontTracking() const { return FFontTracking; }
  void SetFontTracking(int32_t value) { FFontTracking = value; }
  QStringList& TextData() { return FTextData; }
  const QStringList& TextData() const { return FTextData; }
  TLayerTextAlignment TextAlignment() const { return FTextAlignment; }
  void SetTextAlignment(TLayerTextAlignment value) { FTextAlignment = value; }
  int32_t Displacement() const { return FDisplacement; }
  void SetDisplacement(int32_t value) { FDisplacement = value; }

private:
  void SetTextDefaults();

  QString FFontName;
  int32_t FFontSize = 8;
  TLayerFontStyle FFontStyle = TLayerFontStyle::Regular;
  TLayerFontOptions FFontOptions{TLayerFontOption::AntiAlias};
  TColorRGB8 FFontColor{0, 0, 0};
  int32_t FFontLeading = 100;
  int32_t FFontTracking = 0;
  QStringList FTextData;
  TLayerTextAlignment FTextAlignment = TLayerTextAlignment::Left;
  int32_t FDisplacement = 0;
};

// Clears lines and adds the lines of text; CR LF, CR and LF all end a line, and a text ending
// in a line break gives a last empty line.
void SplitTextLines(QStringList& lines, const QString& text);
// The lines joined with CR LF, without a trailing line break.
QString JoinTextLines(const QStringList& lines);
void AssignTextLines(QStringList& lines, const QStringList& source);
// No line holds more than control characters and spaces.
bool TextLinesEmpty(const QStringList& lines);

class TGroupLayer : public TPixelLayer {
public:
  TGroupLayer() : TGroupLayer(-1) {}
  explicit TGroupLayer(int32_t id);
  // Unlinks the members, which stay in the collection.
  ~TGroupLayer() override;

  TLayerClass LayerClass() const override { return &CreateLayerOf<TGroupLayer>; }
  // Hiding remembers each member's visibility and hides it; showing restores it.
  void SetVisible(bool value) override;
  // A group has no place of its own: its bounds are its members'.
  void SetLocation(const TFloatRect& value) override;
  bool IsBackground() const override;
  bool IsExtendable() const override;
  void SetOpacity(int32_t value) override;
  TZTKBlendMode BlendMode() const override;
  void SetBlendMode(TZTKBlendMode value) override;
  TRect Bounds() const override;
  bool IsTransparencyLocked() const override;

  virtual void SetExpanded(bool value);
  // The bottom of the group's block: the lowest index of the group and its members.
  virtual int32_t LowIndex() const;
  // The member's remembered visibility, or its own when none is remembered.
  virtual bool GetLinkedLayerVisibility(const TPixelLayer* layer) const;

  // Makes layer a member (taking it from another group first); with customIndex its place in
  // the member list follows its place in the collection.
  void LinkLayer(TPixelLayer* layer, bool customIndex);
  void UnlinkLayer(TPixelLayer* layer);
  void UnlinkAll();
  // Moves the member's entry so that the member directly below the group comes first.
  void UpdateLinkedLayerIndex(TPixelLayer* layer);

  const std::vector<TPixelLayer*>& LinkedLayers() const { return FLinkedLayers; }
  bool Expanded() const { return FExpanded; }

private:
  static void LeaveGroup(TPixelLayer& layer);

  std::vector<TPixelLayer*> FLinkedLayers;
  std::unordered_map<int32_t, bool> FLinkedVisibility;
  bool FExpanded = true;
};
