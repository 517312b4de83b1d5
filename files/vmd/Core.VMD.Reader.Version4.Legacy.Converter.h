#pragma once
// Values of legacy version-4 files in the program's terms: opacity, blend modes, the 0xFF
// flags, font styles and sizes, print options and the 8-bit texts.

#include "document/Core.DocumentData.PrintSettings.h"
#include "document/Core.Layer.h"
#include "engine/composite/ZTK.Composite.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

// A flag byte is set only when it is 0xFF.
inline bool LegacyFlag(uint8_t value) { return value == 0xFF; }

// value / 2.55, rounded halves to even and clamped to 0..100.
int32_t LegacyOpacity(uint8_t value);
// The legacy blend-mode numbers; unknown ones are Blend.
TZTKBlendMode LegacyBlendMode(uint8_t value);
// The three lock flags Position, Transparency, All.
TLayerLocking LegacyLocking(uint8_t position, uint8_t transparency, uint8_t all);
// 1 Italic, 2 Bold, 3 BoldItalic (italic before bold), anything else Regular.
TLayerFontStyle LegacyFontStyle(uint8_t value);
TLayerFontOptions LegacyFontOptions(uint8_t antiAlias);
// The byte times 1.35, rounded halves to even: 30 gives 40, 20 gives 27.
int32_t LegacyFontSize(uint8_t value);
// Windows-1252, the code page the legacy files were written in.
QString LegacyAnsiText(const QByteArray& bytes);

class TStream;
// An 8-bit text field of size bytes: a length byte, then up to size - 1 characters.
QString ReadLegacyText(TStream& stream, int32_t size);
