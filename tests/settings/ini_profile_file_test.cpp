#include "settings/ini_profile_file.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/settings/temp_folder.h"

using namespace std::string_literals;

namespace {

class IniProfileFileTest : public testing::Test {
 protected:
  IniProfileFile FileWith(const std::string& bytes) {
    WriteBytes(path_, bytes);
    return IniProfileFile(path_);
  }

  TempFolder folder_;
  std::string path_ = folder_.File("Korvane.ini");
};

TEST_F(IniProfileFileTest, ReadsIntegersTheWayThePlatformDoes) {
  constexpr int kDefault = 77;
  struct Case {
    std::string stored;
    int expected;
  };
  const std::vector<Case> cases = {
      {"abc", 0},
      {"\" 12\"", 12},
      {"12abc", 12},
      {"+7", 7},
      {"-5", -5},
      {"0x1F", 31},
      {"-0x10", -16},
      {"0X1F", 0},  // only lower-case prefixes
      {"0b101", 5},
      {"0o17", 15},
      {"0o8", 0},
      {"2.9", 2},
      {"4294967295", -1},
      {"4294967296", 0},
      {"2147483648", INT_MIN},
      {"-2147483649", INT_MAX},
      {"99999999999", 1215752191},
      {"\"42\"", 42},
      {"'42'", 42},
      {std::string(29, '0') + "9", 0},  // read through a 30-character buffer
      {"", kDefault},
      {"\"\"", kDefault},
  };
  std::string text = "[N]\r\n";
  for (std::size_t i = 0; i < cases.size(); ++i) {
    text += "k" + std::to_string(i) + "=" + cases[i].stored + "\r\n";
  }
  const IniProfileFile file = FileWith(text);

  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE("stored: " + cases[i].stored);
    EXPECT_EQ(file.GetInt("N", "k" + std::to_string(i), kDefault), cases[i].expected);
  }
  EXPECT_EQ(file.GetInt("N", "absent", kDefault), kDefault);
}

TEST_F(IniProfileFileTest, FindsKeysByTheLookupRules) {
  const IniProfileFile file = FileWith(
      "top=above every section\r\n"
      "[SPEED]\r\n"
      "  PlaySpeed:  =  7  \r\n"
      "\tTabbed\t=\tx\ty\t\n"
      "quoted=\"C:\\My Sounds\\a.wav\"\r\n"
      "single='abc'\r\n"
      "lonequote=\"abc\r\n"
      "empty=\r\n"
      "noequals\r\n"
      "dup=first\r\n"
      "dup=second\r\n"
      "Shadowed\r\n"
      "Shadowed=value\r\n"
      "nul=12\0junk\r\n"
      "; commented=1\r\n"s
      "[ speed ]\n"
      "late=in the second SPEED\n"
      "[ Other\t]\rdup=other\r");

  struct Case {
    const char* section;
    const char* key;
    const char* expected;
  };
  const Case cases[] = {
      {"SPEED", "PlaySpeed:", "7"},
      {"speed", "PLAYSPEED:", "7"},
      {" SPEED\t", " PlaySpeed: ", "7"},
      {"SPEED", "PlaySpeed", "default"},  // the colon belongs to the name
      {"SPEED", "Tabbed", "x\ty"},
      {"SPEED", "quoted", "C:\\My Sounds\\a.wav"},
      {"SPEED", "single", "abc"},
      {"SPEED", "lonequote", "\"abc"},
      {"SPEED", "empty", ""},  // an empty value is a value; only numbers fall back
      {"SPEED", "noequals", "default"},
      {"SPEED", "dup", "first"},
      {"SPEED", "Shadowed", "default"},  // the first line of that name has no value
      {"SPEED", "nul", "12"},
      {"SPEED", "commented", "default"},
      {"SPEED", "late", "default"},  // only the first section of a name is searched
      {"Other", "dup", "other"},     // header trimmed; lines end at a lone CR too
      {"", "top", "above every section"},
      {"Missing", "dup", "default"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.section) + " / " + c.key);
    EXPECT_EQ(file.GetString(c.section, c.key, "default"), c.expected);
  }
  EXPECT_EQ(file.GetInt("SPEED", "empty", 5), 5);
}

TEST_F(IniProfileFileTest, StringsAreCutToThePlatformBuffer) {
  const IniProfileFile file = FileWith("[S]\r\nlong=" + std::string(40000, 'v') + "\r\n");
  EXPECT_EQ(file.GetString("S", "long", ""), std::string(ProfileFile::kMaxStringLength, 'v'));
}

TEST_F(IniProfileFileTest, MissingFileGivesDefaults) {
  const IniProfileFile file(path_);
  EXPECT_EQ(file.GetInt("SPEED", "PlaySpeed:", 2), 2);
  EXPECT_EQ(file.GetString("SOUND", "SoundFile:", "Korvane.wav"), "Korvane.wav");
  EXPECT_FALSE(std::filesystem::exists(path_));
}

TEST_F(IniProfileFileTest, WriteChangesOnlyTheLineConcerned) {
  struct Case {
    const char* what;
    std::optional<std::string> before;  // no file at all when empty
    const char* section;
    const char* key;
    const char* value;
    std::string after;
  };
  const Case cases[] = {
      {"creates the file, CR LF and no byte-order mark", std::nullopt, "SPEED", "PlaySpeed:", "3",
       "[SPEED]\r\nPlaySpeed:=3\r\n"},
      {"replaces the line in place", "; keep me\n[A]\nx = 1\n\ny=2\n[B]\nx=3\n", "A", "x", "5",
       "; keep me\n[A]\nx=5\r\n\ny=2\n[B]\nx=3\n"},
      {"keeps the file's spelling of the name", "[a]\r\nKEY=1\r\n", "A", "key", "2",
       "[a]\r\nKEY=2\r\n"},
      {"adds a key after the section's last key",
       "[A]\r\nx=1\r\n\r\n; old=1 was wrong\r\n[B]\r\nz=1\r\n", "A", "y", "2",
       "[A]\r\nx=1\r\ny=2\r\n\r\n; old=1 was wrong\r\n[B]\r\nz=1\r\n"},
      {"adds a key under the header of an empty section", "[A]\r\n[B]\r\n", "A", "y", "2",
       "[A]\r\ny=2\r\n[B]\r\n"},
      {"appends a section after an unterminated last line", "[A]\nx=1", "B", "y", "2",
       "[A]\nx=1\r\n[B]\r\ny=2\r\n"},
      {"replaces an unterminated last line", "[A]\r\nx=1", "A", "x", "2", "[A]\r\nx=2\r\n"},
      {"writes into the first of two sections", "[A]\r\nx=1\r\n[A]\r\ny=1\r\n", "A", "y", "2",
       "[A]\r\nx=1\r\ny=2\r\n[A]\r\ny=1\r\n"},
      {"gives a line without '=' its value", "[A]\r\nx\r\n", "A", "x", "1", "[A]\r\nx=1\r\n"},
      {"drops leading blanks of the value", std::nullopt, "A", "x", " \t5", "[A]\r\nx=5\r\n"},
      {"keeps a byte-order mark", "\xEF\xBB\xBF[A]\r\nx=1\r\n", "A", "x", "2",
       "\xEF\xBB\xBF[A]\r\nx=2\r\n"},
      {"leaves the file alone when the value is the same", "[A]\nx = 5 \n", "A", "x", "5",
       "[A]\nx = 5 \n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(path_);
    if (c.before)
      WriteBytes(path_, *c.before);
    IniProfileFile file(path_);

    EXPECT_TRUE(file.WriteString(c.section, c.key, c.value));
    EXPECT_EQ(ReadBytes(path_), c.after);
    EXPECT_FALSE(std::filesystem::exists(path_ + ".tmp"));
  }
}

TEST_F(IniProfileFileTest, RefusesNamesAndValuesThatWouldBreakTheFile) {
  const std::string before = "[A]\r\nx=1\r\n";
  IniProfileFile file = FileWith(before);
  struct Case {
    const char* section;
    const char* key;
    const char* value;
  };
  const Case cases[] = {
      {"A", "a=b", "1"},      {"A", "", "1"},     {"A", " [B]", "1"},
      {"A", "x", "1\r\n[B]"}, {"A\nB", "x", "1"}, {"A", "x\ry", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.section) + " / " + c.key + " / " + c.value);
    EXPECT_FALSE(file.WriteString(c.section, c.key, c.value));
    EXPECT_EQ(ReadBytes(path_), before);
  }
}

TEST_F(IniProfileFileTest, GarbageGivesDefaultsAndSurvivesAWrite) {
  std::string garbage;
  for (int i = 0; i < 3 * 256; ++i)
    garbage += static_cast<char>(i % 256);
  garbage += "\r\n" + std::string(10 * 1024 * 1024, 'x') + "\r\n";  // one 10 MB line
  garbage += "=no name\r\nno equals sign\r\n]\r\n[\r\n";
  garbage += "[SPEED]\r\nPlaySpeed:=7\r\n";
  garbage += "[SOUND]\r\nSoundFile:=" + std::string(10 * 1024 * 1024, 'w') + "\r\n";
  IniProfileFile file = FileWith(garbage);

  EXPECT_EQ(file.GetInt("SPEED", "PlaySpeed:", 2), 7);
  EXPECT_EQ(file.GetInt("GENERAL", "AlwaysHint:", 1), 1);
  EXPECT_EQ(file.GetString("SOUND", "SoundFile:", "").size(), ProfileFile::kMaxStringLength);

  ASSERT_TRUE(file.WriteString("GENERAL", "AlwaysHint:", "0"));
  const std::string after = ReadBytes(path_);
  EXPECT_EQ(after.substr(0, garbage.size()), garbage);
  EXPECT_EQ(after.substr(garbage.size()), "[GENERAL]\r\nAlwaysHint:=0\r\n");
  EXPECT_EQ(file.GetInt("GENERAL", "AlwaysHint:", 1), 0);
}

TEST_F(IniProfileFileTest, FailedSaveReturnsFalseAndKeepsTheOldFile) {
  const std::string before = "[A]\r\nx=1\r\n";
  IniProfileFile file = FileWith(before);
  // Something in the way of the temporary file, as a stale folder of that name would be.
  std::filesystem::create_directory(path_ + ".tmp");

  EXPECT_FALSE(file.WriteString("A", "x", "2"));
  EXPECT_EQ(ReadBytes(path_), before);
  EXPECT_EQ(file.GetInt("A", "x", 0), 1);
}

TEST_F(IniProfileFileTest, SaveFailsWhenThePathIsAFolder) {
  std::filesystem::create_directory(path_);
  IniProfileFile file(path_);

  EXPECT_FALSE(file.WriteString("A", "x", "2"));
  EXPECT_TRUE(std::filesystem::is_directory(path_));
  EXPECT_FALSE(std::filesystem::exists(path_ + ".tmp"));
  EXPECT_EQ(file.GetInt("A", "x", 9), 9);
}

TEST_F(IniProfileFileTest, SaveLeavesAloneWhatItCannotRead) {
  // Renaming over a link replaces the link itself, so only the refusal to write what could not
  // be read keeps it.
  const std::string target = folder_.File("elsewhere");
  std::filesystem::create_directory(target);
  std::error_code error;
  std::filesystem::create_directory_symlink(target, path_, error);
  if (error)
    GTEST_SKIP() << "no symbolic links here: " << error.message();
  IniProfileFile file(path_);

  EXPECT_FALSE(file.WriteString("A", "x", "2"));
  EXPECT_TRUE(std::filesystem::is_symlink(path_));
}

TEST_F(IniProfileFileTest, SaveKeepsTheFilesPermissionsAndRespectsReadOnly) {
  using std::filesystem::perms;
  const std::string before = "[A]\r\nx=1\r\n";
  WriteBytes(path_, before);
  std::filesystem::permissions(path_, perms::owner_read | perms::owner_write);
  ASSERT_TRUE(IniProfileFile(path_).WriteString("A", "x", "2"));
  EXPECT_EQ(std::filesystem::status(path_).permissions(), perms::owner_read | perms::owner_write);

  WriteBytes(path_, before);
  const perms readOnly = perms::owner_read | perms::group_read | perms::others_read;
  std::filesystem::permissions(path_, readOnly);
  IniProfileFile file(path_);
  EXPECT_FALSE(file.WriteString("A", "x", "3"));
  EXPECT_FALSE(file.WriteString("B", "y", "4"));
  EXPECT_EQ(ReadBytes(path_), before);
  EXPECT_EQ(std::filesystem::status(path_).permissions(), readOnly);
  EXPECT_FALSE(std::filesystem::exists(path_ + ".tmp"));
  EXPECT_EQ(file.GetInt("A", "x", 0), 1);
}

TEST_F(IniProfileFileTest, SaveThroughALinkReplacesTheFileItNames) {
  std::filesystem::create_directory(folder_.File("real"));
  const std::string target = folder_.File("real/Korvane.ini");
  WriteBytes(target, "[A]\r\nx=1\r\n");
  std::error_code error;
  std::filesystem::create_symlink(target, path_, error);
  if (error)
    GTEST_SKIP() << "no symbolic links here: " << error.message();

  EXPECT_TRUE(IniProfileFile(path_).WriteString("A", "x", "2"));
  EXPECT_TRUE(std::filesystem::is_symlink(path_));
  EXPECT_EQ(ReadBytes(target), "[A]\r\nx=2\r\n");
  EXPECT_FALSE(std::filesystem::exists(path_ + ".tmp"));
  EXPECT_FALSE(std::filesystem::exists(target + ".tmp"));
}

std::string Utf16(std::u16string_view text) {
  std::string bytes = "\xFF\xFE";
  for (char16_t unit : text) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

TEST_F(IniProfileFileTest, Utf16FileIsReadAndWrittenBackInUtf16) {
  IniProfileFile file = FileWith(Utf16(u"[A]\r\nx=12\r\nname=Zo\u00EB \U0001F0A1\r\n"));
  EXPECT_EQ(file.GetInt("A", "x", 0), 12);
  EXPECT_EQ(file.GetString("A", "name", ""), "Zo\u00EB \U0001F0A1");
  ASSERT_TRUE(file.WriteString("A", "y", "\u00FC"));
  EXPECT_EQ(ReadBytes(path_), Utf16(u"[A]\r\nx=12\r\nname=Zo\u00EB \U0001F0A1\r\ny=\u00FC\r\n"));
  // An unpaired surrogate is no text, yet it comes back as it was.
  const std::u16string lone = u"[A]\r\n;\xD800\r\n";
  ASSERT_TRUE(FileWith(Utf16(lone)).WriteString("B", "z", "1"));
  EXPECT_EQ(ReadBytes(path_), Utf16(lone + u"[B]\r\nz=1\r\n"));

  // What cannot be UTF-16 is not written.
  const std::string odd = Utf16(u"[A]\r\nx=1\r\n") + "!";
  IniProfileFile unreadable = FileWith(odd);
  EXPECT_EQ(unreadable.GetInt("A", "x", 7), 7);
  EXPECT_FALSE(unreadable.WriteString("A", "x", "2"));
  EXPECT_EQ(ReadBytes(path_), odd);
  const std::string plain = Utf16(u"[A]\r\nx=1\r\n");
  IniProfileFile readable = FileWith(plain);
  EXPECT_FALSE(readable.WriteString("A", "x", "\xFF"));
  EXPECT_EQ(ReadBytes(path_), plain);
  EXPECT_EQ(readable.GetInt("A", "x", 7), 1);
}

TEST_F(IniProfileFileTest, OneObjectReadsOneVersionOfTheFile) {
  IniProfileFile file = FileWith("[A]\r\nx=1\r\ny=1\r\n");
  EXPECT_EQ(file.GetInt("A", "x", 0), 1);
  WriteBytes(path_, "[A]\r\nx=2\r\ny=2\r\n");
  EXPECT_EQ(file.GetInt("A", "y", 0), 1);
  EXPECT_EQ(IniProfileFile(path_).GetInt("A", "y", 0), 2);
}

TEST_F(IniProfileFileTest, SaveFailsWhenTheFolderIsMissing) {
  IniProfileFile file(folder_.File("missing/Korvane.ini"));
  EXPECT_FALSE(file.WriteString("A", "x", "2"));
  EXPECT_FALSE(std::filesystem::exists(folder_.File("missing")));
}

}  // namespace
