#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "settings/ini_document.h"
#include "settings/profile_encoding.h"
#include "settings/profile_integer.h"
#include "tests/fuzz/mutator.h"

namespace {

const char kSettings[] =
    "\xEF\xBB\xBF; Korvane\r\n"
    "[SPEED]\r\nPlaySpeed:=7\r\n\r\n"
    "[GENERAL]\r\nAlwaysHint:=0x1F\r\nMinimizeToTray:= 1 \r\n"
    "[SOUND]\r\nSoundFile:=\"sounds\\start.wav\"\r\n"
    "[GAME]\nknocklimitnx=-2147483648\nunderknock\n[GAME]\naceshigh=1\n";

std::string Utf16(const std::string& ascii) {
  std::string bytes = "\xFF\xFE";
  for (char c : ascii)
    bytes.append({c, '\0'});
  return bytes;
}

}  // namespace

// Damaged settings files, in bytes and in UTF-16: each one that can be read comes back byte for
// byte when written unchanged, and a key that is set reads back as what was set.
TEST(SettingsFuzz, DamagedFilesReadAndWriteBack) {
  constexpr int kRuns = 30000;
  const std::string seeds[] = {kSettings, Utf16(kSettings)};
  Mutator mutator(2024);
  for (int run = 0; run < kRuns; ++run) {
    const std::string bytes = mutator.Mutate(seeds[run % 2]);
    std::optional<ProfileText> text = DecodeProfileText(bytes);
    if (!text)
      continue;
    EXPECT_EQ(EncodeProfileText(text->text, text->encoding), bytes) << "run " << run;

    IniDocument document(std::move(text->text));
    for (const char* key : {"PlaySpeed:", "AlwaysHint:", "knocklimitnx", "underknock"}) {
      if (const std::optional<std::string> value = document.Find("GAME", key)) {
        // A number taken as a whole number is the number the platform reads there too.
        const int platformReads = ProfileStringToInt(*value);
        if (const std::optional<int> number = ProfileWholeNumber(*value)) {
          EXPECT_EQ(*number, platformReads) << "run " << run << ": " << *value;
        }
      }
    }
    const std::string value = std::to_string(run);
    if (document.Set("GAME", "aceshigh", value)) {
      EXPECT_EQ(document.Find("GAME", "aceshigh"), value) << "run " << run;
    }
    if (document.Set("NEW", "key", value)) {
      EXPECT_EQ(document.Find("NEW", "key"), value) << "run " << run;
    }
  }
}
