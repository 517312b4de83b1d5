/*
 * Calls the entries of the main and register blocks directly and checks their result codes and
 * their effect on the registry. The fixture makes a library current first, because registered
 * items take their module path and properties from it. Properties set by SetProperties apply to
 * the items registered after it, so the order of calls matters. The last test feeds random
 * arguments to the same entries and accepts only known codes.
 */
#include "plugins/Core.Plugin.RegisterBlock.h"

#include "plugins/Core.Plugin.MainBlock.h"
#include "tests/plugins/PluginTestKit.h"

#include <climits>
#include <cstring>
#include <random>
#include <set>

// The entries are driven directly, with a library made current as during its register call.
class PluginRegisterBlock : public TPluginTest {
protected:
  // Loads the library without calling its entry point, so none of its own items are registered and
  // the tests can count just theirs.
  PluginRegisterBlock() { Loader().Current().Load(TestPlugin("tp_register")); }
  // Runs before the base destructor, while the loader still exists. One test has already unloaded
  // the library by then, so a second Unload must be harmless.
  ~PluginRegisterBlock() override { Loader().Current().Unload(); }
};

TEST_F(PluginRegisterBlock, IsPublishedInTheMainBlock) {
  // Packed fields are copied out before they are compared.
  const int32_t mainVersion = Main().BlockVersion, registerVersion = Register().BlockVersion;
  const void* registerBlock = Main().RegisterBlock;
  const void* hostBlock = Main().HostBlock;
  const void* dialogsBlock = Main().DialogsBlock;
  EXPECT_EQ(mainVersion, 1);
  EXPECT_EQ(registerVersion, 3);
  EXPECT_EQ(registerBlock, &Register());
  EXPECT_EQ(Main().GetBlock(PLUGIN_BLOCK_REGISTER), &Register());
  // The main block is not handed out by its own id; the answer is null, as for the unknown id
  // 1234.
  EXPECT_EQ(Main().GetBlock(PLUGIN_BLOCK_MAIN), nullptr);
  EXPECT_EQ(Main().GetBlock(1234), nullptr);
  EXPECT_EQ(hostBlock, nullptr);
  EXPECT_EQ(dialogsBlock, nullptr);
}

// The limit lies between 4999, refused, and 5000, accepted. A taken id is refused even for another
// pointer, and the first pointer stays in place.
TEST_F(PluginRegisterBlock, SetBlockTakesFreeIdsAbove4999) {
  int block = 0, other = 0;
  EXPECT_EQ(Main().SetBlock(4999, &block), -1);
  EXPECT_EQ(Main().SetBlock(PLUGIN_BLOCK_HOST, &block), -1);
  EXPECT_EQ(Main().SetBlock(5000, &block), 0);
  EXPECT_EQ(Main().SetBlock(5000, &other), -1);
  EXPECT_EQ(Main().GetBlock(5000), &block);
}

TEST_F(PluginRegisterBlock, RegisteredItemTakesTheLibraryAndItsProperties) {
  // Sets every bit, yet only three properties reach the item. This comes before RegisterFileSaver
  // because the item takes the properties in force when it is registered.
  EXPECT_EQ(Register().SetProperties(int32_t(0xFFFFFFFF)), 0);
  // 0x41 is 0x40 for Metadata plus 0x01 for PixelLayers, the two features expected below.
  EXPECT_EQ(Register().RegisterFileSaver("saver", u"Desc", u".x", 0x41), 0);
  const TPluginRegistryItem* item = Registry().Get("saver");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->FModule.Path, TestPlugin("tp_register"));
  EXPECT_EQ(item->FProperties, (TPluginProperties{TPluginProperty::Permanent, TPluginProperty::NoCaching,
                                                  TPluginProperty::FullPreview}));
  EXPECT_EQ(item->FFeatures, (TPluginFeatures{TPluginFeature::PixelLayers, TPluginFeature::Metadata}));
  EXPECT_EQ(item->FColorModes, AllPluginColorModes());
  EXPECT_TRUE(Loader().IsPermanent(TestPlugin("tp_register")));
  // Clearing the properties withdraws permanence at once, without waiting for the library to be
  // unloaded.
  EXPECT_EQ(Register().SetProperties(0), 0);
  EXPECT_FALSE(Loader().IsPermanent(TestPlugin("tp_register")));
}

TEST_F(PluginRegisterBlock, RefusalsAndTheirCodes) {
  ASSERT_EQ(Register().RegisterFilter("blur", u"Fx", u"Blur", 0x3), 0);
  struct TCase {
    const char* name;
    int32_t result, expected;
  };
  // The calls run while the array is being built, and a braced list is evaluated from left to
  // right, so "first about" comes before "second about". The loop below only compares stored
  // results.
  const TCase cases[] = {
      {"duplicate filter", Register().RegisterFilter("blur", u"Fx", u"Blur again", 0), -2},
      {"refused name", Register().RegisterDummy("VELMIRA_EXTENSION_EXIF"), -2},
      {"null name", Register().RegisterDummy(nullptr), -2},
      {"about of an unknown name", Register().RegisterAbout("nothing", u"About"), -2},
      {"first about", Register().RegisterAbout("blur", u"First"), 0},
      {"second about", Register().RegisterAbout("blur", u"Second"), 0},
      {"selector of an unknown name", Register().RegisterToSelector("nothing", 10), -2},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.result, c.expected);
  }
  EXPECT_FALSE(Registry().Contains("VELMIRA_EXTENSION_EXIF"));
  // The second RegisterAbout returned 0 but changed nothing: the first text stays.
  EXPECT_EQ(EntryOf(Registry().Get("blur")->FEntries, TPluginEntry::About), "First");
  // The refused duplicate must not touch the existing item, so the menu text is not "Blur again".
  EXPECT_EQ(EntryOf(Registry().Get("blur")->FEntries, TPluginEntry::MenuItem), "Blur");
  EXPECT_EQ(Registry().GetCount(), 1);
}

// 65535 is the largest length that fits in 16 bits; 65536 would wrap to 0 there. The longest valid
// text must be kept whole and the next length refused, and names have the same upper limit.
TEST_F(PluginRegisterBlock, OverlongTextsAreRefusedNotWrapped) {
  std::u16string longest(65535, u'a');
  std::u16string tooLong(65536, u'a');
  EXPECT_EQ(Register().RegisterFileLoader("longest", u"Desc", longest.c_str()), 0);
  EXPECT_EQ(Register().RegisterFileLoader("too long", u"Desc", tooLong.c_str()), -2);
  EXPECT_EQ(EntryOf(Registry().Get("longest")->FEntries, TPluginEntry::FileExtension).size(), 65535);
  EXPECT_FALSE(Registry().Contains("too long"));
  std::string longestName(65535, 'n');
  EXPECT_EQ(Register().RegisterDummy(longestName.c_str()), 0);
  EXPECT_TRUE(Logged(FLog, "too long, whose text is longer than 65535 units"));
}

TEST_F(PluginRegisterBlock, NothingIsRegisteredOutsideARegisterCall) {
  // Without a current library there is no module to record for an item, so registration is
  // refused.
  Loader().Current().Unload();
  EXPECT_EQ(Register().RegisterDummy("stray"), -2);
  EXPECT_FALSE(Registry().Contains("stray"));
}

// Every entry of the main and register blocks, called with garbage: only result codes.
TEST_F(PluginRegisterBlock, GarbageArgumentsGiveErrorCodesOnly) {
  // The fixed seed repeats the same sequence on every run with the same standard library, so a
  // failing round can be reproduced.
  std::mt19937 random(20261214);
  // Gives 0 to count - 1. The count must not be 0, as the subtraction would wrap to the largest
  // size_t.
  auto pick = [&](size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random); };

  std::vector<char> longName(70000, 'x');
  // The terminator takes the last place, leaving 69,999 characters, still above the limit of
  // 65535.
  longName.back() = 0;
  std::vector<char16_t> longText(70000, u'y');
  longText.back() = 0;
  // An address that is no longer valid. SetBlock may store it but must not read through it.
  auto* stale = new int(1);
  delete stale;
  std::vector<std::string> names = {"", "a", "tp.filter", "\xFF\xFE", "VELMIRA_FORMAT_WRITEORA"};
  for (int i = 0; i < 16; ++i) {
    std::string name(pick(300), ' ');
    // Bytes run from 1 to 255; a zero would end the string early, as the entries receive only a
    // pointer.
    for (char& ch : name)
      ch = static_cast<char>(1 + pick(255));
    names.push_back(name);
  }
  // The last two texts hold unpaired surrogates, a high one alone and a low one before x, so they
  // are not valid UTF-16.
  std::vector<std::u16string> texts = {u"", u"text", std::u16string(1, char16_t(0xD800)), u"\xDC00x"};
  for (int i = 0; i < 16; ++i) {
    std::u16string text(pick(300), u' ');
    for (char16_t& ch : text)
      ch = static_cast<char16_t>(1 + pick(0xFFFF));
    texts.push_back(text);
  }
  const int32_t integers[] = {0, -1, 1, 10, 12, 16, 4999, 5000, INT_MAX, INT_MIN, -2};
  auto name = [&]() -> const char* {
    // Two extra indexes stand for special cases. With 21 names, 21 gives null and 22 the overlong
    // name. The c_str pointers stay valid because the list no longer grows.
    const size_t i = pick(names.size() + 2);
    return i == names.size() ? nullptr : i == names.size() + 1 ? longName.data() : names[i].c_str();
  };
  auto text = [&]() -> const char16_t* {
    const size_t i = pick(texts.size() + 2);
    return i == texts.size() ? nullptr : i == texts.size() + 1 ? longText.data() : texts[i].c_str();
  };
  // Half the values come from the table, which holds limits such as 4999 and 5000 that random
  // numbers would hardly ever hit.
  auto integer = [&]() { return pick(2) ? integers[pick(std::size(integers))] : int32_t(random()); };
  auto pointer = [&]() -> void* {
    switch (pick(3)) {
    case 0:
      return nullptr;
    case 1:
      return stale;
    default:
      // Makes a non-null, unaligned address: a random value of 1 becomes 0x1007.
      return reinterpret_cast<void*>(uintptr_t(random()) << 12 | 0x7);
    }
  };

  // Plug-ins may call through a copy of a block in their own memory.
  auto* mainCopy = static_cast<TPluginMainBlock*>(std::malloc(sizeof(TPluginMainBlock)));
  std::memcpy(mainCopy, &Main(), sizeof(TPluginMainBlock));
  auto* registerCopy = static_cast<TPluginRegisterBlock*>(std::malloc(sizeof(TPluginRegisterBlock)));
  // The pointer inside the copied main block still leads to the live register block, which is
  // copied in turn. Entries called through either copy must not depend on the block's own address.
  std::memcpy(registerCopy, mainCopy->RegisterBlock, sizeof(TPluginRegisterBlock));

  const std::set<int32_t> codes = {0, -1, -2, -4};
  for (int round = 0; round < 3000; ++round) {
    SCOPED_TRACE(round);
    TPluginRegisterBlock& reg = pick(2) ? Register() : *registerCopy;
    TPluginMainBlock& main = pick(2) ? Main() : *mainCopy;
    int32_t result = 0;
    // Values 0 to 7 have their own case and 8 falls to default, where result stays 0 and passes
    // the code check.
    switch (pick(9)) {
    case 0:
      result = reg.SetProperties(integer());
      break;
    case 1:
      result = reg.RegisterFilter(name(), text(), text(), uint32_t(integer()));
      break;
    case 2:
      result = reg.RegisterAbout(name(), text());
      break;
    case 3:
      result = reg.RegisterDummy(name());
      break;
    case 4:
      result = reg.RegisterFileLoader(name(), text(), text());
      break;
    case 5:
      result = reg.RegisterFileSaver(name(), text(), text(), uint32_t(integer()));
      break;
    case 6:
      result = reg.RegisterToSelector(name(), integer());
      break;
    case 7:
      result = main.SetBlock(integer(), pointer());
      break;
    default: {
      const int32_t id = integer();
      void* block = main.GetBlock(id);
      // No block may appear under an id up to 999, whatever SetBlock was given in earlier rounds.
      EXPECT_TRUE(block == nullptr || id > 999) << id;
    }
    }
    EXPECT_TRUE(codes.contains(result)) << result;
  }
  // Whatever was accepted must still keep the registry's rules: no overlong name, and no Internal
  // property, although SetProperties also received -1, which has every bit set.
  for (const TPluginRegistryItem* item : Registry().GetItems()) {
    EXPECT_LE(item->FName.size(), 65535);
    EXPECT_FALSE(item->FProperties.Contains(TPluginProperty::Internal));
  }
  std::free(registerCopy);
  std::free(mainCopy);
}
