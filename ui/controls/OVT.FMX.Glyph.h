#pragma once
// The coloured status icons of the message dialogs: error, warning, information and
// confirmation, each a vector icon in its own colour that styles cannot change unless
// StyleColors is turned off.

#include "ui/controls/OVT.FMX.DefaultPath.h"

#include <QRgb>

class TOVTCustomGlyph : public TOVTDefaultPath {
  Q_OBJECT

public:
  QRgb GlyphColor() const { return FGlyphColor; }
  TOVTPathSource GlyphSource() const { return FGlyphSource; }
  // On (the default), the icon always paints in GlyphColor; off, in the fill set from outside.
  bool StyleColors() const { return FStyleColors; }
  void SetStyleColors(bool value);

protected:
  TOVTCustomGlyph(TOVTPathSource source, QRgb color, QWidget* parent);
  void paintEvent(QPaintEvent* event) override;

private:
  const TOVTPathSource FGlyphSource;
  const QRgb FGlyphColor;
  bool FStyleColors = true;
};

class TOVTErrorGlyph : public TOVTCustomGlyph {
  Q_OBJECT
public:
  explicit TOVTErrorGlyph(QWidget* parent = nullptr) : TOVTCustomGlyph(TOVTPathSource::Error, 0xFFF03A17, parent) {}
};

class TOVTWarningGlyph : public TOVTCustomGlyph {
  Q_OBJECT
public:
  explicit TOVTWarningGlyph(QWidget* parent = nullptr) : TOVTCustomGlyph(TOVTPathSource::Warning, 0xFFFFB900, parent) {}
};

class TOVTInformationGlyph : public TOVTCustomGlyph {
  Q_OBJECT
public:
  explicit TOVTInformationGlyph(QWidget* parent = nullptr)
      : TOVTCustomGlyph(TOVTPathSource::Information, 0xFF0078D7, parent) {}
};

class TOVTConfirmationGlyph : public TOVTCustomGlyph {
  Q_OBJECT
public:
  explicit TOVTConfirmationGlyph(QWidget* parent = nullptr)
      : TOVTCustomGlyph(TOVTPathSource::Confirmation, 0xFF0078D7, parent) {}
};
