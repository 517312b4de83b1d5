#pragma once
// A plug-in's about box: the program's banner, then the plug-in's title, copyright line and
// comment (rich text whose web links open in the browser). A click anywhere but on a link
// closes it.

#include <QDialog>

#include <cstdint>
#include <memory>

class ICommandFactory;
class ILocalization;
class QFrame;
class QLabel;

class TPluginAboutForm : public QDialog {
  Q_OBJECT

public:
  // The copyright text (in any case) that stands for the program's own notice.
  static constexpr char DefaultCopyright[] = "ABOUT_DEFAULT_COPYRIGHT";
  // The tagline beside the product name in the banner.
  static constexpr char Tagline[] = "Paint without limits";

  TPluginAboutForm(std::shared_ptr<ICommandFactory> commandFactory, uint16_t buildYear,
                   std::shared_ptr<ILocalization> localization = nullptr, QWidget* parent = nullptr);

  void SetTitle(const QString& text);
  void SetCopyright(const QString& text);
  void SetComment(const QString& text);

  QFrame* BannerBackground = nullptr;
  QLabel* LogoImage = nullptr;
  QLabel* TitleLabel = nullptr;
  QLabel* CopyrightLabel = nullptr;
  QLabel* CommentLabel = nullptr;

protected:
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // A plug-in's text is outside data: only web pages are opened; the window stays open.
  void CommentLabelLinkClick(const QString& address);
  QString DefaultNotice() const;
  QString Translated(const char* text) const;

  std::shared_ptr<ICommandFactory> FCommandFactory;
  std::shared_ptr<ILocalization> FLocalization;
  uint16_t FBuildYear;
  bool FLinkClicked = false;
};
