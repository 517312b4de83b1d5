#pragma once
// A font engine for the text tests over DejaVu Sans and two small faces of our own, both at
// 1000 units per em with the advances T 600, i 300, m 800, space 250: "Test Sans" without a
// kern table and "Kern Sans", whose pair T i is kerned by -100 units.

#include "document/fonts/Core.FontEngine.Native.Font.h"
#include "document/fonts/Core.FontEngine.Native.FontManager.h"
#include "document/fonts/Core.FontEngine.h"
#include "tests/document/fonts/Core.FontEngine.TestFont.h"

#include <QTemporaryDir>

#include <memory>

inline const QString DejaVuSansFile = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");

class TTestFonts {
public:
  TTestFonts() {
    TTestFont kerned;
    kerned.SetFamily(QStringLiteral("Kern Sans"));
    kerned.Kerning = {{2, 3, -100}};
    std::vector<TFontFileEntry> files{{DejaVuSansFile, 0},
                                      {WriteFontFile(FDir.path(), QStringLiteral("test.ttf"), TTestFont().Build()), 0},
                                      {WriteFontFile(FDir.path(), QStringLiteral("kern.ttf"), kerned.Build()), 0}};
    FEngine = std::make_unique<TFontEngine>(&TFontEngineNativeFont::FromFile, [files] {
      return std::make_unique<TFontEngineNativeFontManager>(std::make_shared<TFixedFontFileList>(files));
    });
    FEngine->Load();
  }
  TFontEngine& Engine() { return *FEngine; }

private:
  QTemporaryDir FDir;
  std::unique_ptr<TFontEngine> FEngine;
};
