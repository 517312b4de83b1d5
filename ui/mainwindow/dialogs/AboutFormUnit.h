#pragma once
// Help > About: the About picture with the version, the platform the program was built for
// and the copyright notice. A click on the picture or Escape closes it.

#include <QDialog>
#include <QImage>

#include <cstdint>
#include <memory>

class ILocalization;
class QLabel;

// The notice line of the About window; "{year}" becomes the build year.
inline constexpr char AboutNoticeLine[] = "Copyright \u00A9 {year} The Velmira developers.";

class TAboutForm : public QDialog {
  Q_OBJECT

public:
  // The platform text of the build: the processor architecture the program was compiled for,
  // "x86-64" on a 64-bit PC.
  static QString BuildPlatform();

  // background: the About picture (the window takes its size); version: the full version text.
  TAboutForm(const QImage& background, const QString& version, uint16_t buildYear,
             std::shared_ptr<ILocalization> localization = nullptr, QWidget* parent = nullptr);

  QLabel* VersionLabel = nullptr;
  QLabel* CopyrightLabel = nullptr;

protected:
  void mousePressEvent(QMouseEvent* event) override;

private:
  QString Translated(const char* text) const;

  std::shared_ptr<ILocalization> FLocalization;
};
