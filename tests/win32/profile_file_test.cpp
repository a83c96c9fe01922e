// The portable settings-file reader and writer against the Windows private-profile functions
// themselves, on the same files: every answer and every written byte must agree.
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/win32/private_profile_file.h"
#include "settings/ini_profile_file.h"

namespace {

std::string TempPath(const std::string& name) {
  char folder[MAX_PATH];
  GetTempPathA(MAX_PATH, folder);
  return std::string(folder) + name;
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Exists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Removes the file whatever its attributes.
void Remove(const std::string& path) {
  SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  DeleteFileA(path.c_str());
}

const char kFile[] =
    "; settings\r\n"
    "[SPEED]\r\n"
    "PlaySpeed:=3\r\n"
    "Signed=-5\r\n"
    "Plus=+7\r\n"
    "Hex=0x1F\r\n"
    "Garbage=12abc\r\n"
    "Words=abc\r\n"
    "Empty=\r\n"
    "  Spaced  =  padded value  \r\n"
    "Quoted=\"in quotes\"\r\n"
    "Single='in single'\r\n"
    "Dup=first\r\n"
    "Dup=second\r\n"
    "Huge=99999999999\r\n"
    "[general]\n"
    "AlwaysHint:=1\n"
    "NoEquals\n"
    "[SPEED]\n"
    "Later=in a second section of the same name\n";

struct Lookup {
  const char* section;
  const char* key;
};

const Lookup kLookups[] = {
    {"SPEED", "PlaySpeed:"}, {"speed", "playspeed:"},    {"SPEED", "Signed"},
    {"SPEED", "Plus"},       {"SPEED", "Hex"},           {"SPEED", "Garbage"},
    {"SPEED", "Words"},      {"SPEED", "Empty"},         {"SPEED", "Spaced"},
    {"SPEED", "Quoted"},     {"SPEED", "Single"},        {"SPEED", "Dup"},
    {"SPEED", "Huge"},       {"GENERAL", "AlwaysHint:"}, {"GENERAL", "NoEquals"},
    {"SPEED", "Later"},      {"MISSING", "PlaySpeed:"},  {"SPEED", "Missing"},
};

}  // namespace

TEST(ProfileFile, ReadsAsTheWindowsFunctionsDo) {
  const std::string path = TempPath("tavlo-profile-read.ini");
  WriteFile(path, kFile);
  const IniProfileFile ours(path);
  const PrivateProfileFile theirs(path);
  for (const Lookup& lookup : kLookups) {
    SCOPED_TRACE(std::string(lookup.section) + "/" + lookup.key);
    EXPECT_EQ(ours.GetInt(lookup.section, lookup.key, 42),
              theirs.GetInt(lookup.section, lookup.key, 42));
    EXPECT_EQ(ours.GetString(lookup.section, lookup.key, "none"),
              theirs.GetString(lookup.section, lookup.key, "none"));
  }
  DeleteFileA(path.c_str());
}

// Wine's writer rewrites the whole file (keys trimmed, every line ended with CRLF) where ours
// changes only the line concerned, so on a file that is there the two are compared by what the
// platform reads back from them; a file they make from nothing must come out byte for byte.
TEST(ProfileFile, WritesWhatTheWindowsFunctionsWrite) {
  const struct Write {
    const char* section;
    const char* key;
    const char* value;
  } writes[] = {
      {"SPEED", "PlaySpeed:", "7"},        // a key that is there
      {"speed", "Dup", "third"},           // a duplicate key, named in another case
      {"GENERAL", "NewKey", "new"},        // a new key in a section that is there
      {"SOUND", "Sound:", "Korvane.wav"},  // a new section
      {"SPEED", "Empty", ""},              // an empty value
  };
  const std::string oursPath = TempPath("tavlo-profile-ours.ini");
  const std::string theirsPath = TempPath("tavlo-profile-theirs.ini");
  for (const char* start : {kFile, ""}) {
    SCOPED_TRACE(*start ? "existing file" : "no file");
    DeleteFileA(oursPath.c_str());
    DeleteFileA(theirsPath.c_str());
    if (*start) {
      WriteFile(oursPath, start);
      WriteFile(theirsPath, start);
    }
    for (const Write& write : writes) {
      SCOPED_TRACE(std::string(write.section) + "/" + write.key);
      IniProfileFile ours(oursPath);
      PrivateProfileFile theirs(theirsPath);
      EXPECT_EQ(ours.WriteString(write.section, write.key, write.value),
                theirs.WriteString(write.section, write.key, write.value));
      if (!*start) {
        EXPECT_EQ(ReadFile(oursPath), ReadFile(theirsPath));
        continue;
      }
      const PrivateProfileFile judgeOfOurs(oursPath), judgeOfTheirs(theirsPath);
      EXPECT_EQ(judgeOfOurs.GetString(write.section, write.key, "none"), write.value);
      for (const Lookup& lookup : kLookups)
        EXPECT_EQ(judgeOfOurs.GetString(lookup.section, lookup.key, "none"),
                  judgeOfTheirs.GetString(lookup.section, lookup.key, "none"))
            << lookup.section << "/" << lookup.key;
    }
  }
  DeleteFileA(oursPath.c_str());
  DeleteFileA(theirsPath.c_str());
}

TEST(ProfileFile, ReadOnlyFileIsNotWrittenAndNoCopyIsLeft) {
  const std::string path = TempPath("tavlo-profile-read-only.ini");
  const std::string before = "[SPEED]\r\nPlaySpeed:=3\r\n";
  for (const bool ours : {true, false}) {
    SCOPED_TRACE(ours ? "ours" : "the Windows functions");
    Remove(path);
    WriteFile(path, before);
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
    const DWORD own = GetFileAttributesA(path.c_str());
    const std::unique_ptr<ProfileFile> file =
        ours ? std::unique_ptr<ProfileFile>(std::make_unique<IniProfileFile>(path))
             : std::make_unique<PrivateProfileFile>(path);

    EXPECT_FALSE(file->WriteString("SPEED", "PlaySpeed:", "7"));
    EXPECT_FALSE(file->WriteString("SPEED", "PlaySpeed:", "3"));  // what is there already
    EXPECT_FALSE(file->WriteString("NEW", "Key", "1"));
    EXPECT_EQ(ReadFile(path), before);
    EXPECT_EQ(GetFileAttributesA(path.c_str()), own);
    EXPECT_FALSE(Exists(path + ".tmp"));
  }
  Remove(path);
}

// A save went wrong before (a read-only copy was left beside the file); the next one goes right
// and leaves the file its own attributes, not the copy's.
TEST(ProfileFile, SaveKeepsTheFilesOwnAttributesAndClearsAReadOnlyLeftover) {
  const std::string path = TempPath("tavlo-profile-attributes.ini");
  const std::string temporary = path + ".tmp";
  Remove(path);
  Remove(temporary);
  WriteFile(path, "[SPEED]\r\nPlaySpeed:=3\r\n");
  WriteFile(temporary, "left over");
  ASSERT_TRUE(SetFileAttributesA(temporary.c_str(), FILE_ATTRIBUTE_READONLY));
  ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_HIDDEN));
  const DWORD own = GetFileAttributesA(path.c_str());

  PrivateProfileFile file(path);
  EXPECT_TRUE(file.WriteString("SPEED", "PlaySpeed:", "7"));
  EXPECT_EQ(file.GetInt("SPEED", "PlaySpeed:", 0), 7);
  EXPECT_EQ(GetFileAttributesA(path.c_str()), own);
  EXPECT_FALSE(Exists(temporary));
  EXPECT_TRUE(file.WriteString("SPEED", "PlaySpeed:", "8"));
  EXPECT_EQ(GetFileAttributesA(path.c_str()), own);
  Remove(path);
}

// The platform's writer would rewrite the whole file with its own line ends: a value that is
// there already leaves the file as it is.
TEST(ProfileFile, ValueThatIsThereAlreadyLeavesTheFileAlone) {
  const std::string path = TempPath("tavlo-profile-unchanged.ini");
  const std::string before = "[SPEED]\nPlaySpeed:= 3\n[SOUND]\nSoundFile:=\"a.wav\"\n";
  WriteFile(path, before);
  PrivateProfileFile file(path);
  EXPECT_TRUE(file.WriteString("speed", "PlaySpeed:", "3"));
  EXPECT_TRUE(file.WriteString("SOUND", "SoundFile:", "a.wav"));
  EXPECT_EQ(ReadFile(path), before);
  EXPECT_TRUE(file.WriteString("SPEED", "PlaySpeed:", "0"));
  EXPECT_EQ(file.GetInt("SPEED", "PlaySpeed:", 9), 0);
  EXPECT_TRUE(file.WriteString("SPEED", "New", "1"));
  EXPECT_EQ(file.GetInt("SPEED", "New", 9), 1);
  Remove(path);
}

// Another program holds the file open without letting it be replaced: the save fails and its
// copy goes.
TEST(ProfileFile, SaveThatCannotReplaceTheFileLeavesNoCopy) {
  const std::string path = TempPath("tavlo-profile-held.ini");
  const std::string before = "[SPEED]\r\nPlaySpeed:=3\r\n";
  Remove(path);
  WriteFile(path, before);
  const HANDLE held = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  PrivateProfileFile file(path);
  EXPECT_FALSE(file.WriteString("SPEED", "PlaySpeed:", "7"));
  CloseHandle(held);
  EXPECT_EQ(ReadFile(path), before);
  EXPECT_FALSE(Exists(path + ".tmp"));
  Remove(path);
}
