/*
 * Switches the whole application between colour schemes and answers theme colours for the current
 * one. A switch loads a resource from the resource root, turns it into a Qt palette and a set of
 * metrics, installs both on the QApplication, has the styled controls reapply themselves, and then
 * tells the messenger. Theme colours come from the tables compiled in here, while the palette in
 * the resource feeds only the Qt palette, so a colour changed in one place does not change in the
 * other. The current type, root and messenger sit in one shared state without a lock.
 */
#include "ui/controls/OVT.FMX.Styles.h"

#include "ui/controls/OVT.FMX.StyleResource.h"
#include "ui/controls/OVT.FMX.StyledControl.h"

#include "core/base/Core.Exception.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>

#include <array>

namespace {

using TThemePalette = std::array<QRgb, ThemeColorCount>;

// Entries are 0xAARRGGBB and are found by position, so both tables must keep the same order. Entry
// 15 has alpha 0x80 in both: a QColor built without fromRgba would lose it.
constexpr TThemePalette DarkPalette = {
    0xFF292929, 0xFF474747, 0xFF1F1F1F, 0xFF3E3E3E, 0xFF323232, 0xFFE1E1E1, 0xFF292929, 0xFF6C6C6C,
    0xFF242424, 0xFF656565, 0xFFCCCCCC, 0xFFCCCCCC, 0xFF6F6F6F, 0xFF6F6F6F, 0xFF343434, 0x803C6892,
    0xFF474747, 0xFF314960, 0xFF2B2B2B, 0xFF262626, 0xFF292929, 0xFF838383, 0xFF474747, 0xFF262626,
    0xFF0F64D2, 0xFFADADAD, 0xFF212121, 0xFF6C6C6C, 0xFF656565, 0xFF262626, 0xFF161616, 0xFF474747,
};

constexpr TThemePalette LightPalette = {
    0xFFFCFCFC, 0xFFCCCCCC, 0xFFBFBFBF, 0xFFA8A8A8, 0xFFF0F0F0, 0xFF000000, 0xFFFAFAFA, 0xFFA9A9A9,
    0xFFB3B3B3, 0xFF888888, 0xFF6C6C6C, 0xFF6C6C6C, 0xFF535353, 0xFF535353, 0xFFFFFFFF, 0x8073A9F0,
    0xFFCCCCCC, 0xFFB7D2F6, 0xFFE8E8E8, 0xFFD9D9D9, 0xFFE3E3E3, 0xFF939393, 0xFFBDBDBD, 0xFFDBDBDB,
    0xFF1E76E3, 0xFF787878, 0xFFCCCCCC, 0xFFA9A9A9, 0xFF888888, 0xFFD1D1D1, 0xFF939393, 0xFFFFFFFF,
};

constexpr QRgb OpaqueBlack = 0xFF000000;

struct TStylesState {
  TOVTFMXStyleType Type = TOVTFMXStyleType::SystemDefault;
  QString ResourceRoot = QStringLiteral(":/velmira/styles");
  std::shared_ptr<IMessenger> Messenger;
};

TStylesState& State() {
  static TStylesState state;
  return state;
}

// Fusion with the metrics of the style resource; focus frames are not drawn, as the
// program's controls show focus by their own colours.
class TOVTProxyStyle : public QProxyStyle {
public:
  // QProxyStyle takes ownership of the Fusion style created here.
  TOVTProxyStyle(QPalette palette, QHash<QStyle::PixelMetric, int> metrics)
      : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), FPalette(std::move(palette)),
        FMetrics(std::move(metrics)) {}

  QPalette standardPalette() const override { return FPalette; }

  // A metric the resource does not name falls through to Fusion; with an empty hash, as for
  // SystemDefault, all of them do.
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    const auto it = FMetrics.constFind(metric);
    return it != FMetrics.constEnd() ? it.value() : QProxyStyle::pixelMetric(metric, option, widget);
  }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element != PE_FrameFocusRect) {
      QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
  }

  const QHash<QStyle::PixelMetric, int>& Metrics() const { return FMetrics; }

private:
  QPalette FPalette;
  QHash<QStyle::PixelMetric, int> FMetrics;
};

// Resources are read once per path: a switch back and forth then costs no file access.
const TOVTStyleResource& LoadStyleResource(TOVTFMXStyleType type) {
  // Keyed by the full path, so another resource root gets entries of its own. An entry is never
  // read again, even if its file changes.
  static QHash<QString, TOVTStyleResource> loaded;
  const QString path = StyleResourceRoot() + QStringLiteral("/OVT%1Style").arg(StyleTypeName(type));
  if (const auto it = loaded.constFind(path); it != loaded.constEnd()) {
    return it.value();
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    throw EVelmiraError(QStringLiteral("Missing style resource: %1").arg(path));
  }
  // A throw while reading comes before the insert, so a failed resource is not cached and the next
  // attempt opens the file again.
  return *loaded.insert(path, ReadStyleResource(file.readAll()));
}

// The palette is set on its own when only colours change, which restyles far less than a new
// style object; a new object is needed when the metrics differ.
void ApplyToApplication(const QPalette& palette, const QHash<QStyle::PixelMetric, int>& metrics) {
  // Null while the application still runs on a style not made here, which forces the first
  // installation.
  const auto* current = dynamic_cast<const TOVTProxyStyle*>(QApplication::style());
  if (current == nullptr || current->Metrics() != metrics) {
    // QApplication owns the new style and deletes the one before, so current must not be used
    // after this.
    QApplication::setStyle(new TOVTProxyStyle(palette, metrics));
  }
  // Needed also when the style object stays, since that one still holds the palette it was built
  // with.
  QApplication::setPalette(palette);
  // Controls that paint in theme colours follow at once, whether or not the event loop runs.
  IOVTStyledControl::ReapplyAllStyles();
}

} // namespace

TOVTFMXStyleType GetStyleType() { return State().Type; }

void SetStyleType(TOVTFMXStyleType value) {
  TStylesState& state = State();
  if (value == state.Type) {
    return;
  }
  try {
    if (value == TOVTFMXStyleType::SystemDefault) {
      // Set before applying, because controls restyled during the call ask ThemeColor, which reads
      // this type.
      state.Type = value;
      std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
      ApplyToApplication(fusion->standardPalette(), {});
    } else {
      // Loading comes before the type changes, so a throw here leaves the old type in place. The
      // copy matters: a switch nested in the restyling could insert into the cache and invalidate
      // a reference to it.
      const TOVTStyleResource resource = LoadStyleResource(value);
      state.Type = value;
      ApplyToApplication(StylePalette(resource.Palette), resource.Metrics);
    }
    if (state.Messenger) {
      state.Messenger->SendMessage(&state, std::make_unique<TOVTFMXStyleTypeMessage>(value));
    }
  } catch (const std::exception&) {
    // A failed switch keeps the style that shows; a subscriber's failure is its own.
  }
}

QString StyleTypeName() { return StyleTypeName(State().Type); }

// The name is part of the resource path: Dark under the default root gives
// ":/velmira/styles/OVTDarkStyle".
QString StyleTypeName(TOVTFMXStyleType type) {
  switch (type) {
  case TOVTFMXStyleType::Dark: return QStringLiteral("Dark");
  case TOVTFMXStyleType::LightDark: return QStringLiteral("LightDark");
  case TOVTFMXStyleType::DarkLight: return QStringLiteral("DarkLight");
  case TOVTFMXStyleType::Light: return QStringLiteral("Light");
  case TOVTFMXStyleType::SystemDefault: break;
  }
  return {};
}

QRgb ThemeColor(int index) { return ThemeColor(State().Type, index); }

QRgb ThemeColor(TOVTFMXStyleType type, int index) {
  // Checked before the cast, which would turn -1 into a huge index. For Light, 4 gives 0xFFF0F0F0
  // and 32 gives opaque black.
  if (index < 0 || index >= ThemeColorCount) {
    return OpaqueBlack;
  }
  const auto at = static_cast<size_t>(index);
  switch (type) {
  case TOVTFMXStyleType::Dark: return DarkPalette[at];
  case TOVTFMXStyleType::Light: return LightPalette[at];
  case TOVTFMXStyleType::LightDark:
  case TOVTFMXStyleType::DarkLight:
  case TOVTFMXStyleType::SystemDefault: break;
  }
  return OpaqueBlack;
}

// Takes effect at the next load; the style that shows is not reapplied.
void SetStyleResourceRoot(const QString& folder) { State().ResourceRoot = folder; }

QString StyleResourceRoot() { return State().ResourceRoot; }

void SetStyleMessenger(std::shared_ptr<IMessenger> messenger) { State().Messenger = std::move(messenger); }
