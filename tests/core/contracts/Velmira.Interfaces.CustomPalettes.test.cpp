// The custom palettes' command records: what each constructor stores, what counts as valid,
// and how action names and GUID texts read back.

#include "core/contracts/Velmira.Interfaces.CustomPalettes.h"

#include "core/Velmira.CustomPaletteCommands.h"

#include <gtest/gtest.h>

namespace CustomPaletteCommandTests {

const QUuid SomePreset{QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144EAE7EC82B}")};
// Commands store GUIDs with capital letters, whereas QUuid::toString writes small ones, so the
// text is spelled out rather than derived from SomePreset.
const QString SomePresetText = QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144EAE7EC82B}");

TEST(CustomPaletteCommand, ConstructorsStoreTheActionAndTheValueText) {
  using A = TCustomPaletteAction;
  // The expected records are built straight from an action and a text, so they do not depend on
  // the functions being tested. The menu id 4294967295 is the largest 32-bit value and would come
  // out as -1 if it passed through a signed int.
  const std::pair<TCustomPaletteCommand, TCustomPaletteCommand> cases[] = {
      {TCustomPaletteCommand::CreateBrush(SomePreset), {A::SelectBrush, SomePresetText}},
      {TCustomPaletteCommand::CreateCaptured(SomePreset), {A::SelectCaptured, SomePresetText}},
      {TCustomPaletteCommand::CreatePaper(SomePreset), {A::SelectPaper, SomePresetText}},
      {TCustomPaletteCommand::CreateImagestamp(SomePreset), {A::SelectImagestamp, SomePresetText}},
      {TCustomPaletteCommand::CreateGradient(SomePreset), {A::SelectGradient, SomePresetText}},
      {CreateToolCommand(TToolName::MagicWand), {A::SelectTool, "MagicWand"}},
      {TCustomPaletteCommand::CreateMenu(4294967295u), {A::ClickMenu, "4294967295"}},
      {TCustomPaletteCommand::Create(A::ClickMenu, "x"), {A::ClickMenu, "x"}},
      {TCustomPaletteCommand::Empty(), {A::None, ""}},
  };
  for (const auto& [made, expected] : cases) {
    EXPECT_EQ(made.Action, expected.Action);
    EXPECT_EQ(made.Value, expected.Value);
  }
}

TEST(CustomPaletteCommand, ValidNeedsAnActionAndAValueAndTheNullGUIDCounts) {
  // A null GUID still has a text, so the value is not empty and the command is valid. Validity
  // says nothing about whether such a preset exists.
  EXPECT_TRUE(TCustomPaletteCommand::CreateBrush(QUuid()).IsValid());
  EXPECT_EQ(TCustomPaletteCommand::CreateBrush(QUuid()).Value, "{00000000-0000-0000-0000-000000000000}");
  EXPECT_FALSE(TCustomPaletteCommand::Empty().IsValid());
  EXPECT_FALSE(TCustomPaletteCommand::Create(TCustomPaletteAction::None, "x").IsValid());
  EXPECT_FALSE(TCustomPaletteCommand::Create(TCustomPaletteAction::SelectTool, "").IsValid());
}

TEST(CustomPaletteCommand, ActionNamesReadInAnyLetterCaseOnly) {
  using A = TCustomPaletteAction;
  // Letter case is the only thing forgiven: an inner space, a trailing space or an extra letter
  // each gives the fallback.
  const std::pair<const char*, A> cases[] = {
      {"SelectBrush", A::SelectBrush}, {"selectbrush", A::SelectBrush}, {"CLICKMENU", A::ClickMenu},
      {"Select Brush", A::None},       {"", A::None},                   {"None", A::None},
      {"SelectBrush ", A::None},       {"SelectTools", A::None},
  };
  for (const auto& [text, action] : cases)
    EXPECT_EQ(StringToCustomPaletteAction(QString::fromLatin1(text), A::None), action) << text;
  // With another fallback the empty text gives that one, so None in the table above is the
  // caller's choice and not a fixed answer.
  EXPECT_EQ(StringToCustomPaletteAction("", A::SelectTool), A::SelectTool);
  // The fallback is SelectGradient so that a name that cannot be read does not pass as None.
  for (int i = 0; i <= int(A::ClickMenu); ++i)
    EXPECT_EQ(StringToCustomPaletteAction(CustomPaletteActionToString(A(i)), A::SelectGradient), A(i));
  EXPECT_EQ(CustomPaletteActionToString(A::SelectImagestamp), "SelectImagestamp");
}

TEST(CustomPaletteCommand, OnlyBracedGUIDTextsNameAPreset) {
  EXPECT_EQ(CustomPaletteGUIDOf(SomePresetText), SomePreset);
  EXPECT_EQ(CustomPaletteGUIDOf(SomePresetText.toLower()), SomePreset);
  // These lack the braces, are one digit short, hold a G or have a plus for a hyphen. QUuid itself
  // also reads texts without braces, so the braces need a check of their own.
  for (const char* text : {"8A27FBBA-82D8-4DDD-8DE5-144EAE7EC82B", "{8A27FBBA-82D8-4DDD-8DE5-144EAE7EC82}",
                           "{8A27FBBA-82D8-4DDD-8DE5-144EAE7EC82G}", "{8A27FBBA+82D8-4DDD-8DE5-144EAE7EC82B}", "", "x"})
    EXPECT_TRUE(CustomPaletteGUIDOf(QString::fromLatin1(text)).isNull()) << text;
}

} // namespace CustomPaletteCommandTests

namespace CustomPaletteCommandTests {

TEST(CustomPaletteCommandValues, ToolsThatTakeNoShortcutAndUnknownNamesReadAsTheBrush) {
  // LayerTransform, Playback and SelectionTransform give the brush just as unknown names do, so a
  // result of Brush does not tell whether the text was understood.
  const std::pair<const char*, TToolName> cases[] = {
      {"Brush", TToolName::Brush},        {"eraser", TToolName::Eraser},   {"MAGICWAND", TToolName::MagicWand},
      {"LayerTransform", TToolName::Brush}, {"Playback", TToolName::Brush}, {"SelectionTransform", TToolName::Brush},
      {"Unknown", TToolName::Brush},      {"Magic Wand", TToolName::Brush}, {"", TToolName::Brush},
  };
  for (const auto& [text, tool] : cases)
    EXPECT_EQ(CustomPaletteToolOf(QString::fromLatin1(text)), tool) << text;
}

TEST(CustomPaletteCommandValues, MenuIdsAreUnsigned32BitDecimalsOrZero) {
  // 4294967295 is the largest id and one more gives 0, as does a number too long even for 64 bits.
  // A text is read whole or not at all, so 12a is not 12. Since "0" also reads as 0, that result
  // does not show whether reading failed.
  const std::pair<const char*, TKeyboardShortcutId> cases[] = {
      {"2585774496", 2585774496u}, {"0", 0},  {"4294967295", 4294967295u}, {"4294967296", 0},
      {"-1", 0},                   {"x", 0},  {"", 0},                     {"0x10", 0},
      {"99999999999999999999", 0}, {"12a", 0},
  };
  for (const auto& [text, id] : cases)
    EXPECT_EQ(CustomPaletteMenuIdOf(QString::fromLatin1(text)), id) << text;
}

} // namespace CustomPaletteCommandTests
