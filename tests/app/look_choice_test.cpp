#include "app/look_choice.h"

#include <gtest/gtest.h>

namespace {

LookFolders TwoLooks() {
  LookFolders folders;
  folders.looks.push_back(Look{"spring", {}, {}, {}, {}});
  folders.looks.push_back(Look{"second", {144}, {}, {}, {}});
  folders.refusals.push_back("looks/old/157.png: the file is not a PNG picture");
  return folders;
}

}  // namespace

TEST(LookChoice, TheSettingsChooseATaughtLookByNameOrElseTheBuiltInOne) {
  const struct {
    const char* setting;
    const char* chosen;  // nullptr: the built-in look
    const char* notice;  // besides the refusal; nullptr: none
  } cases[] = {
      {"", nullptr, nullptr},
      {"built-in", nullptr, nullptr},
      {"second", "second", nullptr},
      {"winter", nullptr,
       "The look 'winter' is not in the looks folder: reading with the built-in look"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting);
    const LookChoice choice = ChooseLook(TwoLooks(), c.setting);
    if (c.chosen) {
      ASSERT_NE(choice.Chosen(), nullptr);
      EXPECT_EQ(choice.Chosen()->name, c.chosen);
    } else {
      EXPECT_EQ(choice.Chosen(), nullptr);
    }
    std::vector<std::string> notices{
        "Look refused: looks/old/157.png: the file is not a PNG picture"};
    if (c.notice)
      notices.push_back(c.notice);
    EXPECT_EQ(choice.notices, notices);
    EXPECT_EQ(choice.Names(), (std::vector<std::string>{"built-in", "spring", "second"}));
  }
}
