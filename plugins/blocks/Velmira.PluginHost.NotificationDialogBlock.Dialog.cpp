/*
 * Gathers the text, icon and check box state of one notice, cleaning and joining paragraphs as
 * they arrive so that the text is ready to show at any time.
 */
#include "plugins/blocks/Velmira.PluginHost.NotificationDialogBlock.Dialog.h"

namespace {

QString StripControls(const QString& text) {
  qsizetype begin = 0, end = text.size();
  while (begin < end && text.at(begin).unicode() <= 32)
    ++begin;
  while (end > begin && text.at(end - 1).unicode() <= 32)
    --end;
  return text.mid(begin, end - begin);
}

}  // namespace

TPluginNotificationDialogObject::TPluginNotificationDialogObject(const QString&, int32_t icon) : FIcon(icon) {}

void TPluginNotificationDialogObject::AddText(const QString& text) {
  QString paragraph = text;
  // Pairs go first; otherwise "\r\n" would become a space followed by a leftover line feed.
  paragraph.replace(QLatin1String("\r\n"), QLatin1String(" "));
  paragraph.replace(QLatin1Char('\r'), QLatin1Char(' '));
  paragraph = StripControls(paragraph);
  // The test looks at the text so far, so empty first paragraphs leave no gap, while "A" followed
  // by an empty one gives "A\r\n\r\n".
  if (!FText.isEmpty())
    FText += QLatin1String("\r\n\r\n");
  FText += paragraph;
}

void TPluginNotificationDialogObject::AddCheckbox(const QString&, bool checked) {
  FDoNotShowAgain = true;
  FChecked = checked;
}

TMsgDlgType TPluginNotificationDialogObject::GetDialogType() const {
  switch (FIcon) {
    case 2:
      return TMsgDlgType::Warning;
    case 3:
      return TMsgDlgType::Error;
    default:
      return TMsgDlgType::Information;
  }
}
