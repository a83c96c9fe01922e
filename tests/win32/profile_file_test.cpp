// The portable settings-file reader and writer against the Windows private-profile functions
// themselves, on the same files: every answer and every written byte must agree.
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <iterator>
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
