#include "app/settings/Velmira.FormHelper.h"

#include "app/settings/Velmira.FormHelper.Arranger.h"
#include "app/settings/Velmira.FormHelper.Translator.h"
#include "app/settings/Velmira.Localization.QtTranslator.h"
#include "core/Core.Translation.Hash.h"
#include "tests/app/TestApplication.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "ui/controls/OVT.FMX.Framework.h"

#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Translates a text only in one context: "<text> (<context>)" for the frame's context,
// "<text> [global]" for the global one, where the test marks it so.
class TContextLocalization : public TStandInLocalization {
public:
  QString Translate(const QString& input, uint32_t source) const override {
    if (source == FrameContext && input.startsWith(u"frame:"))
      return input.mid(6).toUpper();
    return TranslateText(input);
  }
  QString TranslateText(const QString& input) const override {
    return input.startsWith(u"global:") ? input.mid(7).toUpper() : input;
  }
  uint32_t FrameContext = SuperFastHash(QStringLiteral("LayersFrame"));
};

class FormHelperTest : public ::testing::Test {
protected:
  void SetUp() override {
    TestApplication();
    TFormHelper::Reset();
    Container.RegisterType<ILocalization, TContextLocalization>().AsSingleton();
    Container.Build();
  }
  void TearDown() override { TFormHelper::Reset(); }
  TContainer Container;
};

} // namespace

TEST_F(FormHelperTest, TranslatesByWidgetKindInTheFramesContextThenTheGlobalOne) {
  QWidget frame;
  frame.setObjectName(QStringLiteral("LayersFrame"));
  frame.setWindowTitle(QStringLiteral("global:title"));
  auto* panel = new QWidget(&frame);
  auto* label = new QLabel(QStringLiteral("frame:opacity"), panel);
  label->setToolTip(QStringLiteral("global:hint"));
  auto* button = new QPushButton(QStringLiteral("global:ok"), panel);
  auto* combo = new QComboBox(panel);
  combo->addItems({QStringLiteral("frame:normal"), QStringLiteral("untranslated")});
  auto* picture = new QLabel(panel);
  picture->setPixmap(QPixmap(4, 4));
  int injected = 0;
  TFormHelper::SetupForm(frame, Container, [&](TContainer&) { ++injected; });
  EXPECT_EQ(injected, 1);
  EXPECT_EQ(frame.windowTitle(), QStringLiteral("TITLE"));
  EXPECT_EQ(label->text(), QStringLiteral("OPACITY"));
  EXPECT_EQ(label->toolTip(), QStringLiteral("HINT"));
  EXPECT_EQ(button->text(), QStringLiteral("OK"));
  EXPECT_EQ(combo->itemText(0), QStringLiteral("NORMAL"));
  EXPECT_EQ(combo->itemText(1), QStringLiteral("untranslated"));
  EXPECT_FALSE(picture->pixmap().isNull()) << "a picture label keeps its picture";
  EXPECT_EQ(TFormHelper::_(frame, QStringLiteral("frame:x")), QStringLiteral("X"));
}

TEST_F(FormHelperTest, MenuSeparatorsKeepTheirTextAndStateAndTheLocalisationIsResolvedOnce) {
  QMenu menu;
  QAction* first = menu.addAction(QStringLiteral("global:copy"));
  QAction* separator = menu.addSeparator();
  QAction* dash = menu.addAction(QStringLiteral("-"));
  dash->setToolTip(QStringLiteral("global:hint"));
  QAction* last = menu.addAction(QStringLiteral("global:paste"));
  TranslateControlTree(&menu, TFormTranslator(std::make_shared<TContextLocalization>(), 0));
  EXPECT_EQ(first->text(), QStringLiteral("COPY"));
  EXPECT_EQ(dash->text(), QStringLiteral("-"));
  EXPECT_EQ(dash->toolTip(), QStringLiteral("global:hint"));
  dash->setEnabled(true);
  separator->setEnabled(true);
  TFormHelper::UpdatePopupMenuEntries(&menu, false);
  EXPECT_FALSE(first->isEnabled());
  EXPECT_FALSE(last->isEnabled());
  EXPECT_TRUE(separator->isEnabled());
  EXPECT_TRUE(dash->isEnabled());

  QWidget one, two;
  TFormHelper::SetupForm(one, Container);
  const auto kept = TFormHelper::Localization();
  TFormHelper::SetupForm(two, Container);
  EXPECT_EQ(TFormHelper::Localization(), kept);
  EXPECT_TRUE(HasCreatePopupMenuHook());
  QMenu popup;
  QAction* item = popup.addAction(QStringLiteral("global:undo"));
  EXPECT_TRUE(InvokeCreatePopupMenuHook(&popup));
  EXPECT_EQ(item->text(), QStringLiteral("UNDO"));
}

TEST(FormHelperArranger, ControlsGoRightOfTheWidestLabel) {
  TestApplication();
  QWidget form;
  auto* a = new QLabel(QStringLiteral("Opacity"), &form);
  auto* b = new QLabel(QStringLiteral("Blend"), &form);
  a->move(10, 0);
  b->move(12, 20);
  auto* near = new QWidget(&form);
  near->setGeometry(30, 0, 100, 20);
  auto* far = new QWidget(&form);
  far->setGeometry(90, 20, 100, 20);
  const auto width = [a](const QLabel& label) { return &label == a ? 60.2 : 40.0; };
  ArrangeControls({a, b}, {near, far}, ArrangeKeepFurtherRight | ArrangeKeepRightEdge, width);
  EXPECT_EQ(near->x(), 75);
  EXPECT_EQ(near->width(), 55) << "the right edge stays where it was";
  EXPECT_EQ(far->x(), 90) << "already further right";
  ArrangeControls({a, b}, {far}, 0, width);
  EXPECT_EQ(far->x(), 75);
  EXPECT_EQ(far->width(), 100);
  ArrangeControlRightOf(*far, *near);
  EXPECT_EQ(near->x(), 75 + 100 + 4);
}

TEST(FormHelperCenter, AWindowWiderThanTheMainWindowStartsLeftOfIt) {
  TestApplication();
  QWidget mainForm;
  mainForm.setObjectName(QStringLiteral("MainForm"));
  mainForm.setGeometry(200, 100, 400, 300);
  mainForm.show();
  QWidget dialog;
  dialog.resize(600, 100);
  TFormHelper::CenterForm(dialog);
  EXPECT_LT(dialog.x(), mainForm.frameGeometry().left());
  EXPECT_EQ(dialog.x(), mainForm.frameGeometry().left() + mainForm.frameGeometry().width() / 2 - 300);
}

TEST(LocalizationQtTranslator, AnswersOnlyWhatTheLanguageFileHolds) {
  TLocalizationQtTranslator translator(std::make_shared<TContextLocalization>());
  EXPECT_EQ(translator.translate("QDialogButtonBox", "global:Cancel"), QStringLiteral("CANCEL"));
  EXPECT_EQ(translator.translate("QDialogButtonBox", "OK"), QString());
  EXPECT_FALSE(translator.isEmpty());
}
