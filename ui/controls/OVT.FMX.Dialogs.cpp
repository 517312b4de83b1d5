#include "ui/controls/OVT.FMX.Dialogs.h"

#include "ui/controls/OVT.FMX.Glyph.h"
#include "ui/controls/OVT.FMX.Styles.h"

#include "engine/base/ZTK.Rounding.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int IconSize = 32;
constexpr int MeasureHeight = 10000;
constexpr int MaxNameNumber = 9999;
constexpr int MaxInputLength = 255;

// The sizes of the dialogs in dialog units; every division truncates.
struct TDialogSizes {
  int HMargin, VMargin, HSpacing, ButtonWidth, ButtonHeight, ButtonSpacing, MessageWidthLimit, DetailsWidth,
      EditWidth;

  explicit TDialogSizes(QSize units)
      : HMargin(8 * units.width() / 4), VMargin(8 * units.height() / 8), HSpacing(6 * units.width() / 4),
        ButtonWidth(101 * units.width() / 8), ButtonHeight(11 * units.height() / 8),
        ButtonSpacing(4 * units.width() / 4), MessageWidthLimit(250 * units.width() / 4),
        DetailsWidth(300 * units.width() / 4), EditWidth(70 * units.height() / 8) {}
};

QString Translated(const TOVTTranslate& translate, const QString& text) { return translate ? translate(text) : text; }

QSize MeasureText(const QFontMetricsF& metrics, const QString& text, int width) {
  if (text.isEmpty()) {
    return {};
  }
  const QRectF r = metrics.boundingRect(QRectF(0, 0, std::max(width, 1), MeasureHeight),
                                        Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
  return {RoundToInt32(r.right()) - RoundToInt32(r.left()), RoundToInt32(r.bottom()) - RoundToInt32(r.top())};
}

int TextWidth(const QFontMetricsF& metrics, const QString& text) {
  return static_cast<int>(std::ceil(metrics.horizontalAdvance(text)));
}

QRect WorkArea(const QWidget* window) {
  const QScreen* screen = window != nullptr ? window->screen() : nullptr;
  if (screen == nullptr) {
    screen = QGuiApplication::primaryScreen();
  }
  return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// The details box: theme colour 18 inside a border of theme colour 19.
class TDetailsFrame : public QWidget {
public:
  using QWidget::QWidget;

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(QColor::fromRgba(ThemeColor(19)));
    painter.setBrush(QColor::fromRgba(ThemeColor(18)));
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
  }
};

// A word-wrapped label in a frameless scroll area, so that text longer than the room scrolls.
QLabel* ScrollingLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry) {
  auto* scroll = new QScrollArea(parent);
  scroll->setObjectName(name + QStringLiteral("Scroll"));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->viewport()->setAutoFillBackground(false);
  scroll->setGeometry(geometry);
  auto* label = new QLabel(text);
  label->setObjectName(name);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setTextFormat(Qt::PlainText);
  label->setAutoFillBackground(false);
  scroll->setWidget(label);
  return label;
}

TOVTCustomGlyph* CreateGlyph(TOVTMsgDlgType type, QWidget* parent) {
  switch (type) {
  case TOVTMsgDlgType::Warning: return new TOVTWarningGlyph(parent);
  case TOVTMsgDlgType::Error: return new TOVTErrorGlyph(parent);
  case TOVTMsgDlgType::Information: return new TOVTInformationGlyph(parent);
  case TOVTMsgDlgType::Confirmation: break;
  }
  return new TOVTConfirmationGlyph(parent);
}

// The first "TOVTMessageDialogForm<n>" that no other open message dialog bears, or nothing.
QString UniqueMessageFormName(const QWidget* self) {
  QStringList used;
  for (const QWidget* window : QApplication::topLevelWidgets()) {
    if (window != self && qobject_cast<const TMessageForm*>(window) != nullptr) {
      used << window->objectName();
    }
  }
  for (int n = 1; n <= MaxNameNumber; ++n) {
    const QString name = QStringLiteral("TOVTMessageDialogForm%1").arg(n);
    if (!used.contains(name)) {
      return name;
    }
  }
  return {};
}

constexpr Qt::WindowFlags DialogFlags =
    Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

} // namespace

QSize GetAveCharSize(const QFontMetricsF& metrics) {
  const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  const int width = RoundToInt32(metrics.horizontalAdvance(letters));
  return {RoundToInt32(width / 52.0), RoundToInt32(metrics.height())};
}

// Message dialog - Layout
// ====================================================================================

TMessageDialogLayout LayoutMessageDialog(const TMessageDialogInput& input) {
  const TDialogSizes s(input.Units);
  const bool message = input.HasMessage, details = input.HasDetails;
  int messageHeight = message ? input.MessageText.height() : 0;
  if (message && !details) {
    messageHeight = std::max(messageHeight, IconSize);
  }
  int frameHeight = details ? input.DetailsText.height() + 2 * s.HSpacing : 0;
  if (details && !message) {
    frameHeight = std::max(frameHeight, IconSize);
  }
  int groupWidth = input.ButtonCount > 0 ? input.ButtonCount * s.ButtonWidth + (input.ButtonCount - 1) * s.ButtonSpacing : 0;
  if (input.CheckBoxWidth > 0) {
    groupWidth += input.CheckBoxWidth + s.ButtonSpacing;
  }
  const int textWidthWithIcon = input.MessageText.width() + s.HSpacing + IconSize;
  const int clientWidth = details ? s.DetailsWidth
                                  : std::min(s.MessageWidthLimit, std::max(textWidthWithIcon, groupWidth) + 2 * s.HMargin);
  auto clientHeight = [&] {
    const int frameTop = message ? s.VMargin + messageHeight + s.HSpacing : s.VMargin;
    const int lowest = details ? frameTop + frameHeight : message ? s.VMargin + messageHeight : s.VMargin + IconSize;
    return lowest + 2 * s.VMargin + s.ButtonHeight;
  };
  // Too tall for the work area: the message, then the details, give up room and scroll.
  if (input.MaxClientHeight > 0) {
    int excess = clientHeight() - input.MaxClientHeight;
    for (int* height : {&messageHeight, &frameHeight}) {
      const int cut = std::clamp(std::min(excess, *height - IconSize), 0, excess > 0 ? excess : 0);
      *height -= cut;
      excess -= cut;
    }
  }
  TMessageDialogLayout layout;
  layout.Client = {clientWidth, clientHeight()};
  const int textLeft = s.HMargin + IconSize + s.HSpacing;
  layout.Image = {s.HMargin, s.VMargin, IconSize, IconSize};
  if (message) {
    layout.Message = {textLeft, s.VMargin, clientWidth - textLeft - (s.HMargin - 1), messageHeight};
  }
  if (details) {
    const int top = message ? layout.Message.bottom() + 1 + s.HSpacing : s.VMargin;
    layout.Frame = {textLeft, top, clientWidth - textLeft - s.HMargin, frameHeight};
    layout.Details = QRect(QPoint(0, 0), layout.Frame.size()).adjusted(s.HSpacing, s.HSpacing, -s.HSpacing, -s.HSpacing);
  }
  layout.ButtonRow = {s.HMargin, layout.Client.height() - s.VMargin - s.ButtonHeight, clientWidth - 2 * s.HMargin,
                      s.ButtonHeight};
  const int right = layout.ButtonRow.right() + 1;
  for (int i = input.ButtonCount - 1; i >= 0; --i) {
    const int fromRight = input.ButtonCount - 1 - i;
    layout.Buttons.insert(layout.Buttons.begin(),
                          QRect(right - s.ButtonWidth - fromRight * (s.ButtonWidth + s.ButtonSpacing),
                                layout.ButtonRow.top(), s.ButtonWidth, s.ButtonHeight));
  }
  if (input.CheckBoxWidth > 0) {
    layout.CheckBox = {layout.ButtonRow.left(), layout.ButtonRow.top(), input.CheckBoxWidth, s.ButtonHeight};
  }
  return layout;
}

// Message dialog - Form
// ====================================================================================

TMessageForm::TMessageForm(QWidget* parent) : QDialog(parent, DialogFlags) {
  setObjectName(UniqueMessageFormName(this));
}

void TMessageForm::reject() { done(ModalResult::Cancel); }

std::unique_ptr<TMessageForm> CreateMessageDialog(const QString& message, const QString& details,
                                                  TOVTMsgDlgType type, TOVTMsgDlgButtons buttons,
                                                  const TOVTTranslate& translate, bool checked, QWidget* parent) {
  auto form = std::make_unique<TMessageForm>(parent);
  form->setWindowTitle(Translated(translate, MsgDlgTypeCaption(type)));
  const QFontMetricsF metrics(form->font());
  const QSize units = GetAveCharSize(metrics);
  const TDialogSizes s(units);

  TMessageDialogInput input;
  input.Units = units;
  input.HasMessage = !message.isEmpty();
  input.HasDetails = !details.isEmpty();
  input.MessageText = MeasureText(metrics, message, s.MessageWidthLimit - 2 * s.HMargin - IconSize - s.HSpacing);
  input.DetailsText = MeasureText(metrics, details, s.DetailsWidth - 2 * s.HMargin - IconSize - s.HSpacing);
  input.ButtonCount = buttons.ButtonCount();
  const QString checkCaption = Translated(translate, MsgDlgButtonCaption(TOVTMsgDlgBtn::DoNotShowAgain));
  if (buttons.Contains(TOVTMsgDlgBtn::DoNotShowAgain)) {
    input.CheckBoxWidth = TextWidth(metrics, checkCaption) + 24;
  }
  const QWidget* mainWindow = parent != nullptr ? parent->window() : nullptr;
  input.MaxClientHeight = WorkArea(mainWindow).height() - form->style()->pixelMetric(QStyle::PM_TitleBarHeight);
  const TMessageDialogLayout layout = LayoutMessageDialog(input);

  form->Image = CreateGlyph(type, form.get());
  form->Image->setObjectName(QStringLiteral("Image"));
  form->Image->setGeometry(layout.Image);
  if (input.HasMessage) {
    form->Message = ScrollingLabel(form.get(), QStringLiteral("Message"), message, layout.Message);
  }
  if (input.HasDetails) {
    form->Frame = new TDetailsFrame(form.get());
    form->Frame->setObjectName(QStringLiteral("DetailsFrame"));
    form->Frame->setGeometry(layout.Frame);
    form->Details = ScrollingLabel(form->Frame, QStringLiteral("Details"), details, layout.Details);
  }
  const TOVTMsgDlgBtn defaultButton = DefaultMsgDlgButton(buttons);
  const TOVTMsgDlgBtn cancelButton = CancelMsgDlgButton(buttons);
  for (int value = static_cast<int>(TOVTMsgDlgBtn::Yes); value < static_cast<int>(TOVTMsgDlgBtn::DoNotShowAgain); ++value) {
    const auto b = static_cast<TOVTMsgDlgBtn>(value);
    if (!buttons.Contains(b)) {
      continue;
    }
    auto* button = new QPushButton(Translated(translate, MsgDlgButtonCaption(b)), form.get());
    button->setObjectName(MsgDlgButtonName(b));
    button->setAutoDefault(false);
    button->setGeometry(layout.Buttons.at(form->Buttons.size()));
    if (const int result = MsgDlgModalResult(b); result != ModalResult::None) {
      QObject::connect(button, &QPushButton::clicked, form.get(), [dialog = form.get(), result] { dialog->done(result); });
    }
    if (b == defaultButton) {
      button->setDefault(true);
      button->setFocus();
      form->DefaultButton = button;
    }
    if (b == cancelButton) {
      form->CancelButton = button;
    }
    form->Buttons.push_back(button);
  }
  if (input.CheckBoxWidth > 0) {
    form->DoNotShowAgain = new QCheckBox(checkCaption, form.get());
    form->DoNotShowAgain->setObjectName(MsgDlgButtonName(TOVTMsgDlgBtn::DoNotShowAgain));
    form->DoNotShowAgain->setChecked(checked);
    form->DoNotShowAgain->setGeometry(layout.CheckBox);
  }
  form->setFixedSize(layout.Client);
  CenterForm(form.get(), parent != nullptr ? parent->window() : nullptr);
  return form;
}

int ShowMessageDialog(std::unique_ptr<TMessageForm> form, int x, int y, bool* checked) {
  if (!form) {
    return ModalResult::Cancel;
  }
  if (x >= 0 || y >= 0) {
    form->move(x >= 0 ? x : form->x(), y >= 0 ? y : form->y());
  } else {
    CenterForm(form.get(), form->parentWidget() != nullptr ? form->parentWidget()->window() : nullptr);
  }
  const int result = form->exec();
  if (checked != nullptr && form->DoNotShowAgain != nullptr) {
    *checked = form->DoNotShowAgain->isChecked();
  }
  return result;
}

int MessageDlg(const QString& message, TOVTMsgDlgType type, TOVTMsgDlgButtons buttons, const TOVTTranslate& translate,
               bool* doNotShowAgain, QWidget* parent) {
  return MessageDlg(message, QString(), type, buttons, translate, doNotShowAgain, parent);
}

int MessageDlg(const QString& message, const QString& details, TOVTMsgDlgType type, TOVTMsgDlgButtons buttons,
               const TOVTTranslate& translate, bool* doNotShowAgain, QWidget* parent) {
  const bool checked = doNotShowAgain != nullptr && *doNotShowAgain;
  return ShowMessageDialog(CreateMessageDialog(message, details, type, buttons, translate, checked, parent), -1, -1,
                           doNotShowAgain);
}

int MessageDlg(const QString& message, const QString& details, TOVTMsgDlgType type,
               QMessageBox::StandardButtons buttons, const TOVTTranslate& translate, QWidget* parent) {
  return MessageDlg(message, details, type, MsgDlgButtonsFrom(buttons), translate, nullptr, parent);
}

// Input dialog
// ====================================================================================

TInputQueryForm::TInputQueryForm(QWidget* parent) : QDialog(parent, DialogFlags) {}

QStringList TInputQueryForm::Values() const {
  QStringList values;
  for (const QLineEdit* edit : Edits) {
    values << edit->text();
  }
  return values;
}

void TInputQueryForm::reject() { done(ModalResult::Cancel); }

bool IsPasswordPrompt(const QString& prompt) { return prompt.size() >= 2 && prompt.at(0).unicode() < 0x20; }

QString PromptText(const QString& prompt) { return IsPasswordPrompt(prompt) ? prompt.mid(1) : prompt; }

namespace {

// One row: the prompt, and the edit at the right; answers the row's height with its margins.
int AddInputRow(TInputQueryForm& form, QVBoxLayout& rows, const TDialogSizes& s, const QString& prompt,
                const QString& value) {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  const int top = form.Edits.empty() ? s.VMargin : 0;
  layout->setContentsMargins(s.HMargin, top, s.HMargin, s.VMargin / 2);
  auto* label = new QLabel(PromptText(prompt), row);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // A very long prompt is cut, never widens the dialog.
  label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  auto* edit = new QLineEdit(row);
  edit->setFixedWidth(s.EditWidth);
  edit->setMaxLength(MaxInputLength);
  edit->setText(value);
  edit->selectAll();
  if (IsPasswordPrompt(prompt)) {
    edit->setEchoMode(QLineEdit::Password);
  }
  layout->addWidget(label, 1);
  layout->addWidget(edit);
  rows.addWidget(row);
  form.Prompts.push_back(label);
  form.Edits.push_back(edit);
  return edit->sizeHint().height() + top + s.VMargin / 2;
}

} // namespace

std::unique_ptr<TInputQueryForm> CreateInputQueryForm(const QString& caption, const QStringList& prompts,
                                                      const TOVTTranslate& translate, const QStringList& values,
                                                      QWidget* parent) {
  if (values.size() < prompts.size()) {
    throw EInvalidOperation("Length of value array must be >= length of prompt array");
  }
  if (prompts.isEmpty()) {
    throw EInvalidOperation("Prompt array must not be empty");
  }
  const QWidget* reference = QApplication::activeWindow() != nullptr ? QApplication::activeWindow()
                             : parent != nullptr                     ? parent->window()
                                                                     : nullptr;
  const QRect area = WorkArea(reference);
  auto form = std::make_unique<TInputQueryForm>(parent);
  form->setWindowTitle(caption);
  const QFontMetricsF metrics(form->font());
  const QSize units = GetAveCharSize(metrics);
  const TDialogSizes s(units);
  int promptWidth = 0;
  for (const QString& prompt : prompts) {
    promptWidth = std::max(promptWidth, static_cast<int>(std::ceil(metrics.horizontalAdvance(PromptText(prompt)) + units.width())));
  }
  const int clientWidth = std::max(2 * (s.HMargin + s.ButtonWidth),
                                   std::min(RoundToInt32(area.width() * 0.75), promptWidth + s.EditWidth + 2 * s.HMargin));

  auto* scroll = new QScrollArea(form.get());
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* content = new QWidget;
  auto* rows = new QVBoxLayout(content);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(0);
  int rowsHeight = 0;
  for (qsizetype i = 0; i < prompts.size(); ++i) {
    rowsHeight += AddInputRow(*form, *rows, s, prompts.at(i), values.at(i));
  }
  rows->addStretch();
  scroll->setWidget(content);

  auto* buttonRow = new QHBoxLayout;
  buttonRow->setContentsMargins(s.HMargin, s.VMargin / 2, s.HMargin, s.VMargin);
  buttonRow->setSpacing(s.ButtonSpacing);
  buttonRow->addStretch();
  form->OKButton = new QPushButton(Translated(translate, QStringLiteral("OK")), form.get());
  form->CancelButton = new QPushButton(Translated(translate, QStringLiteral("Cancel")), form.get());
  for (QPushButton* button : {form->OKButton, form->CancelButton}) {
    button->setFixedSize(s.ButtonWidth, s.ButtonHeight);
    button->setAutoDefault(false);
    buttonRow->addWidget(button);
  }
  form->OKButton->setDefault(true);
  QObject::connect(form->OKButton, &QPushButton::clicked, form.get(), [f = form.get()] { f->done(ModalResult::OK); });
  QObject::connect(form->CancelButton, &QPushButton::clicked, form.get(), [f = form.get()] { f->reject(); });

  auto* outer = new QVBoxLayout(form.get());
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  outer->addWidget(scroll, 1);
  outer->addLayout(buttonRow);
  const int buttonRowHeight = s.ButtonHeight + s.VMargin / 2 + s.VMargin;
  form->setFixedSize(clientWidth, std::min(area.height() * 5 / 6, rowsHeight + buttonRowHeight));
  form->Edits.front()->setFocus();
  CenterForm(form.get(), parent != nullptr ? parent->window() : nullptr);
  return form;
}

bool InputQueryEx(const QString& caption, const QStringList& prompts, const TOVTTranslate& translate,
                  QStringList& values, QWidget* parent) {
  const std::unique_ptr<TInputQueryForm> form = CreateInputQueryForm(caption, prompts, translate, values, parent);
  if (form->exec() != ModalResult::OK) {
    return false;
  }
  const QStringList edited = form->Values();
  for (qsizetype i = 0; i < edited.size(); ++i) {
    values[i] = edited.at(i);
  }
  return true;
}

bool InputQuery(const QString& caption, const QString& prompt, const TOVTTranslate& translate, QString& value,
                QWidget* parent) {
  QStringList values{value};
  if (!InputQueryEx(caption, {prompt}, translate, values, parent)) {
    return false;
  }
  value = values.front();
  return true;
}

// Placement
// ====================================================================================

void CenterForm(QWidget* form, QWidget* mainWindow) {
  const QSize size = form->frameGeometry().size().expandedTo(form->size());
  if (mainWindow != nullptr) {
    const QRect area = WorkArea(mainWindow);
    const QRect main = mainWindow->frameGeometry();
    int left = main.left() + main.width() / 2 - size.width() / 2;
    int top = main.top() + main.height() / 2 - size.height() / 2;
    left = std::min(std::max(left, area.left()), area.left() + area.width() - size.width());
    top = std::min(std::max(top, area.top()), area.top() + area.height() - size.height());
    form->move(left, top);
    return;
  }
  const QWidget* active = QApplication::activeWindow();
  const QScreen* screen = active != nullptr ? active->screen() : QGuiApplication::primaryScreen();
  const QRect bounds = screen == nullptr ? QRect() : active != nullptr ? screen->geometry() : screen->virtualGeometry();
  form->move(bounds.left() + (bounds.width() / 2 - size.width() / 2), bounds.top() + (bounds.height() / 2 - size.height() / 2));
}
