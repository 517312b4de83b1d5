#include "ui/dialogs/plugin/PluginFormUnit.SpeedButton.h"

#include "ui/dialogs/plugin/PluginFormUnit.ResourceImage.h"

#include <QButtonGroup>
#include <QIcon>
#include <QPixmap>

namespace {

QString SpeedButtonGroupName(int32_t index) { return QStringLiteral("PluginSpeedButtonGroup%1").arg(index); }

}  // namespace

TPluginSpeedButton::TPluginSpeedButton() {
  TMainThread::Synchronize([this] {
    auto* button = new QToolButton();
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->resize(22, 22);
    const std::shared_ptr<TState> state = FState;
    QObject::connect(button, &QToolButton::clicked, button, [state] {
      if (const TPluginClickHandler handler = state->ClickHandler)
        InvokePluginHandler("Failed to invoke click event handler", handler);
    });
    FWidget = button;
  });
}

void TPluginSpeedButton::SetCaption(const QString& text) {
  OnWidget([&](QToolButton& b) { b.setText(text); });
}

QString TPluginSpeedButton::GetCaption() {
  QString text;
  OnWidget([&](QToolButton& b) { text = b.text(); });
  return text;
}

void TPluginSpeedButton::SetGroupIndex(int32_t index) {
  OnWidget([&](QToolButton& b) {
    // The groups live on the form's layout, so that the buttons of one form share them.
    QObject* owner = b.parent() ? b.parent() : static_cast<QObject*>(&b);
    const QString name = SpeedButtonGroupName(index);
    auto* group = owner->findChild<QButtonGroup*>(name, Qt::FindDirectChildrenOnly);
    if (!group) {
      group = new QButtonGroup(owner);
      group->setObjectName(name);
      group->setExclusive(true);
    }
    if (QButtonGroup* old = b.group(); old && old != group)
      old->removeButton(&b);
    b.setCheckable(true);
    group->addButton(&b);
    FState->GroupIndex = index;
  });
}

int32_t TPluginSpeedButton::GetGroupIndex() {
  int32_t index = -1;
  OnWidget([&](QToolButton&) { index = FState->GroupIndex.value_or(-1); });
  return index;
}

void TPluginSpeedButton::SetPressed(bool value) {
  OnWidget([&](QToolButton& b) {
    if (!b.isCheckable())
      return;
    // An exclusive group refuses to release its pressed button.
    QButtonGroup* group = b.group();
    if (!value && group) {
      group->setExclusive(false);
      b.setChecked(false);
      group->setExclusive(true);
    } else {
      b.setChecked(value);
    }
  });
}

bool TPluginSpeedButton::GetPressed() {
  bool pressed = false;
  OnWidget([&](QToolButton& b) { pressed = b.isChecked(); });
  return pressed;
}

void TPluginSpeedButton::SetGlyph(const QByteArray& picture, const QByteArray& format) {
  // Decoded before the widget is touched: a picture that fails keeps the glyph.
  const QImage image = picture.isEmpty() ? QImage() : TPluginResourceImage::Decode(picture, format);
  OnWidget([&](QToolButton& b) { b.setIcon(image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image))); });
}

void TPluginSpeedButton::SetClickHandler(TPluginClickHandler handler) {
  OnWidget([&](QToolButton&) { FState->ClickHandler = std::move(handler); });
}
