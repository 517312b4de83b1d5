#include "commands/Velmira.Command.PrintDocument.h"

#include "tests/support/Velmira.Commands.DocumentKit.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

// The printer as the command sees it: whether it can print and what Print answers, counted.
class TScriptedPrinter : public IDocumentPrinter {
public:
  bool CanPrint() override { return Installed; }
  void ShowPrintSetupDialog() override {}
  bool ShowPrintDialog() override { return true; }
  bool ShowPrintPreview(TDocumentData&) override { return true; }
  bool Print(const std::shared_ptr<IDocument>&) override {
    // Counted before the throw, so a print that fails with an exception is counted as well.
    ++Prints;
    if (Throws) throw std::runtime_error("printer fault");
    return Answer;
  }
  bool Installed = true;
  bool Answer = true;
  bool Throws = false;
  int Prints = 0;
};

// Answers by kind of memory and records the order of the questions.
class TKindCheck : public TFakeCheck {
public:
  bool IsMemoryOk(TCheckMemory memory, int64_t required) override {
    Asked.push_back(memory);
    LastRequired = required;
    // Only Virtual has its own answer; another kind of memory gets PhysicalOk.
    return memory == TCheckMemory::Virtual ? VirtualOk : PhysicalOk;
  }
  bool VirtualOk = true;
  bool PhysicalOk = true;
  std::vector<TCheckMemory> Asked;
  int64_t LastRequired = -1;
};

// The progress display, with the text it was shown with.
class TTextProgress : public TFakeProgress {
public:
  bool Show(const QString& text, int32_t) override {
    Texts.append(text);
    return true;
  }
  QStringList Texts;
};

class PrintDocument : public TDocumentCommandTest {
protected:
  std::shared_ptr<TPrintDocumentCommand> NewCommand() {
    return std::make_shared<TPrintDocumentCommand>(Printer, TextProgress, KindCheck, Localization);
  }
  std::shared_ptr<TScriptedPrinter> Printer = std::make_shared<TScriptedPrinter>();
  std::shared_ptr<TKindCheck> KindCheck = std::make_shared<TKindCheck>();
  std::shared_ptr<TTextProgress> TextProgress = std::make_shared<TTextProgress>();
};

TEST_F(PrintDocument, ChecksDocumentPrinterAndMemoryInOrder) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB8);
  EXPECT_EQ(NewCommand()->CanExecute(nullptr, nullptr), TCanExecuteResult::InvalidParameter);
  Printer->Installed = false;
  EXPECT_EQ(NewCommand()->CanExecute(document, nullptr), TCanExecuteResult::NotSupported);
  // No memory question yet: a missing printer ends the check before the estimate matters.
  EXPECT_TRUE(KindCheck->Asked.empty());
  Printer->Installed = true;
  KindCheck->VirtualOk = false;
  EXPECT_EQ(NewCommand()->CanExecute(document, nullptr), TCanExecuteResult::OutOfMemory);
  // A refusal for virtual memory stops there, so physical memory is not asked about.
  EXPECT_EQ(KindCheck->Asked, (std::vector<TCheckMemory>{TCheckMemory::Virtual}));
  KindCheck->VirtualOk = true;
  KindCheck->PhysicalOk = false;
  // Asked keeps growing over calls; without clearing it the next comparison would also see the
  // earlier question.
  KindCheck->Asked.clear();
  EXPECT_EQ(NewCommand()->CanExecute(document, nullptr), TCanExecuteResult::OutOfMemory);
  EXPECT_EQ(KindCheck->Asked, (std::vector<TCheckMemory>{TCheckMemory::Virtual, TCheckMemory::Physical}));
  KindCheck->PhysicalOk = true;
  EXPECT_EQ(NewCommand()->CanExecute(document, nullptr), TCanExecuteResult::Ok);
  // The page image and two bands of the whole (shorter than a band) document.
  EXPECT_EQ(KindCheck->LastRequired, 40 * 30 * 4 + 2 * 40 * 30 * 4);
}

TEST_F(PrintDocument, MemoryNeedOfAHugeDeepDocumentDoesNotOverflow) {
  const TDocumentData data(QString(), 25000, 25000, 300, TZTKColorMode::RGB16, false, QString());
  // The page image takes 25000 x 25000 x 4 = 2,500,000,000 bytes, already above the 32-bit signed
  // maximum of 2,147,483,647. The other 204,800,000 equal two bands of 25000 x 512 pixels at 8
  // bytes each, so the bands do not grow with the full height as they do in a document shorter
  // than a band.
  EXPECT_EQ(PrintDocumentMemoryNeed(&data), int64_t(2'704'800'000));
  EXPECT_EQ(PrintDocumentMemoryNeed(nullptr), 0);
}

TEST_F(PrintDocument, ExecutePrintsUnderTheProgressDisplay) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB8);
  EXPECT_FALSE(NewCommand()->Execute(nullptr, nullptr));
  EXPECT_EQ(Printer->Prints, 0);
  EXPECT_TRUE(NewCommand()->Execute(document, nullptr));
  EXPECT_EQ(TextProgress->Texts, QStringList{QStringLiteral("Printing document")});
  EXPECT_EQ(TextProgress->Hides, 1);
  Printer->Answer = false;
  EXPECT_FALSE(NewCommand()->Execute(document, nullptr));
  EXPECT_EQ(TextProgress->Hides, 2);
  Printer->Throws = true;
  // The exception reaches the caller, but the display must be hidden first; otherwise Hides would
  // stay at 2.
  EXPECT_THROW(NewCommand()->Execute(document, nullptr), std::runtime_error);
  EXPECT_EQ(TextProgress->Hides, 3);
  // Three prints: one that succeeded, one that answered false and one that threw. The call without
  // a document did not reach the printer.
  EXPECT_EQ(Printer->Prints, 3);
}

} // namespace
