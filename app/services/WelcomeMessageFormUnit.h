#pragma once
// The welcome window: a message's caption, title and text, its banner, and the cards,
// buttons, images, labels and shapes it places freely on its background. A link either
// closes the window, names a menu command to run once it has closed, or opens a web address.

#include "app/welcome/Velmira.WelcomeMessage.Content.h"

#include <QDialog>
#include <QString>

#include <functional>

class QCheckBox;
class QPushButton;
class TOVTHtmlLabel;

// A message text as the window shows it: "&&" → "&", "<a>" → "<a href=\"\">" and "%s" (any
// case) → the product name.
QString ExpandWelcomeMessageText(const QString& text);
// The message's colour (red in the low byte) as Qt's ARGB.
QRgb WelcomeMessageColor(uint32_t color);

class TWelcomeMessageForm : public QDialog {
  Q_OBJECT
public:
  static constexpr int ClientWidth = 610, ClientHeight = 380;
  static constexpr int BottomHeight = 30, BannerHeight = 48;
  // Element sizes are kept to 1 .. this, positions inside the window.
  static constexpr int MaxElementSize = 2000;

  explicit TWelcomeMessageForm(TVMWelcomeMessageLanguage language, QWidget* parent = nullptr);
  ~TWelcomeMessageForm() override;

  // Builds the window from the message, which must outlive it.
  void SetContent(const TVMWelcomeMessage& msg);
  void SetIsHideable(bool value);
  bool DoNotShowAgain() const;
  QString RunCommand() const { return FRunCommand; }
  // Opens a web address (the window stays open).
  void SetOnOpenWebsite(std::function<void(const QString& url)> handler) { FOnOpenWebsite = std::move(handler); }

  void LinkClickHandler(const QString& href);

  QWidget* Background = nullptr;
  TOVTHtmlLabel* TitleLabel = nullptr;
  TOVTHtmlLabel* TextLabel = nullptr;
  QWidget* BottomLayout = nullptr;
  QPushButton* OkBtn = nullptr;
  QCheckBox* DoNotShowAgainBox = nullptr;
  QWidget* BannerBackground = nullptr;

protected:
  void showEvent(QShowEvent* event) override;

private:
  QString ElementText(const TVMWelcomeMessageText& text) const;
  QRect Clamped(int32_t left, int32_t top, int32_t width, int32_t height) const;
  void LayoutClient(int width, int height);

  const TVMWelcomeMessage* FContent = nullptr;
  bool FIsHideable = false;
  TVMWelcomeMessageLanguage FLanguage;
  int FDefaultFontSize = 0;
  QString FRunCommand;
  std::function<void(const QString&)> FOnOpenWebsite;
};
