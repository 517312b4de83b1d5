/*
 * Puts its own overlay factories in place on construction and empties them on destruction, so a
 * test needs no more than one living object. A factory first looks at Available, then logs the
 * creation and returns an overlay that refers back to the object. Through that reference the
 * overlay logs its calls and its release and keeps Live up to date. Factories and overlays both
 * point at the object, so it must outlive the overlays it made.
 */
#pragma once
// Overlays of the painting tools without a view: while it lives, every overlay a tool asks
// for records its calls as "<overlay>.<call>[:<arguments>]" into one list, in order. Main
// thread only.

#include "tools/Velmira.Tools.Painting.Overlays.h"

#include <QString>
#include <QStringList>

#include <memory>

class TTestOverlays {
public:
  // Added to x of a point the crosshair converts to the view.
  static constexpr int32_t ViewShift = 1000;

  TTestOverlays() {
    TPaintingToolOverlayFactories factories;
    factories.Outline = [this](TDocumentData&, TPaintingToolOutlineKind kind, TPaintCore&,
                               TPaintingToolOutlineSettings settings) -> std::unique_ptr<IPaintingToolOutlineOverlay> {
      // A refused request logs nothing and leaves OutlineSettings from the previous outline.
      if (!Available)
        return nullptr;
      // Holds the settings of the latest outline alone; a second one overwrites them.
      OutlineSettings = std::move(settings);
      Log(QStringLiteral("Outline.New:%1").arg(kind == TPaintingToolOutlineKind::Basic ? "Basic" : "Precise"));
      return std::make_unique<TOutline>(*this);
    };
    factories.Crosshair = [this](TDocumentData&) -> std::unique_ptr<IPaintingToolCrosshairOverlay> {
      if (!Available)
        return nullptr;
      Log(QStringLiteral("Crosshair.New"));
      return std::make_unique<TCrosshair>(*this);
    };
    factories.Mirror = [this](TDocumentData&) -> std::unique_ptr<IBrushToolMirrorOverlay> {
      if (!Available)
        return nullptr;
      Log(QStringLiteral("Mirror.New"));
      return std::make_unique<TMirror>(*this);
    };
    TPaintingToolOverlays::SetFactories(std::move(factories));
  }
  // The factories captured this, so they must be gone before the object is.
  ~TTestOverlays() { TPaintingToolOverlays::SetFactories({}); }
  // A copy's destructor would remove the factories while the first object still needs them.
  TTestOverlays(const TTestOverlays&) = delete;
  TTestOverlays& operator=(const TTestOverlays&) = delete;

  // The calls so far; the list starts again empty.
  QStringList Take() { return std::exchange(Calls, {}); }

  void Log(const QString& call) { Calls.append(call); }

  QStringList Calls;
  // False: documents have no view, so no overlay is made.
  bool Available = true;
  // Overlays made and not yet destroyed; 0 once the tools have released them all.
  int Live = 0;
  TPaintingToolOutlineSettings OutlineSettings;

private:
  // Ties the count and the "Free" entry to construction and destruction, so an overlay cannot be
  // released without a trace. The overlays inherit it privately.
  struct TCounted {
    explicit TCounted(TTestOverlays& owner, const char* name) : Owner(owner), Name(name) { ++Owner.Live; }
    ~TCounted() {
      --Owner.Live;
      Owner.Log(QStringLiteral("%1.Free").arg(Name));
    }
    TTestOverlays& Owner;
    QString Name;
  };
  class TOutline : public IPaintingToolOutlineOverlay, TCounted {
  public:
    explicit TOutline(TTestOverlays& owner) : TCounted(owner, "Outline") {}
    void Draw(int32_t x, int32_t y, bool doRepaint) override {
      Owner.Log(QStringLiteral("Outline.Draw:%1,%2,%3").arg(x).arg(y).arg(int(doRepaint)));
    }
    void Clear(bool doRepaint) override { Owner.Log(QStringLiteral("Outline.Clear:%1").arg(int(doRepaint))); }
    void Invalidate() override { Owner.Log(QStringLiteral("Outline.Invalidate")); }
  };
  class TCrosshair : public IPaintingToolCrosshairOverlay, TCounted {
  public:
    explicit TCrosshair(TTestOverlays& owner) : TCounted(owner, "Crosshair") {}
    void Draw(TPoint p, int32_t size, bool doRepaint) override {
      Owner.Log(QStringLiteral("Crosshair.Draw:%1,%2,%3,%4").arg(p.X).arg(p.Y).arg(size).arg(int(doRepaint)));
    }
    void Clear(bool doRepaint) override { Owner.Log(QStringLiteral("Crosshair.Clear:%1").arg(int(doRepaint))); }
    // The shift tells converted points from unconverted ones in the log: {20, 30} becomes {1020,
    // 30}. The call itself is not logged.
    TPoint ConvertPos(TPoint p) const override { return {p.X + ViewShift, p.Y}; }
  };
  class TMirror : public IBrushToolMirrorOverlay, TCounted {
  public:
    explicit TMirror(TTestOverlays& owner) : TCounted(owner, "Mirror") {}
    // The colour is written as two lower-case hex digits per channel, red first and alpha last:
    // {255, 0, 16, 128} gives "ff001080".
    void Initialize(TBrushToolMirrorMode mode, TPoint center, TColorRGBA8 color) override {
      Owner.Log(QStringLiteral("Mirror.Initialize:%1,%2,%3,%4%5%6%7")
                    .arg(int(mode))
                    .arg(center.X)
                    .arg(center.Y)
                    .arg(color.R, 2, 16, QChar(u'0'))
                    .arg(color.G, 2, 16, QChar(u'0'))
                    .arg(color.B, 2, 16, QChar(u'0'))
                    .arg(color.A, 2, 16, QChar(u'0')));
    }
    void SetCenter(TPoint value) override { Owner.Log(QStringLiteral("Mirror.SetCenter:%1,%2").arg(value.X).arg(value.Y)); }
    // Alpha is left out, so two colours that differ in alpha alone give the same entry.
    void SetColor(TColorRGBA8 value) override {
      Owner.Log(QStringLiteral("Mirror.SetColor:%1%2%3")
                    .arg(value.R, 2, 16, QChar(u'0'))
                    .arg(value.G, 2, 16, QChar(u'0'))
                    .arg(value.B, 2, 16, QChar(u'0')));
    }
    void Clear() override { Owner.Log(QStringLiteral("Mirror.Clear")); }
    void Repaint() override { Owner.Log(QStringLiteral("Mirror.Repaint")); }
  };
};
