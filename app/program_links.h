#pragma once

#include <string>

class CConfig;

// The web addresses the program opens: the game site (its room page), and our own website,
// support contact page, forum and feature-request page. Each can be changed in the settings
// file's [Links] section; a value there that is not a web address is ignored, since whatever is
// configured here is handed to the shell to open.
struct ProgramLinks {
  std::string site = "https://www.ruru-games.example";
  std::string website = "https://www.tavlo.example";
  std::string support = "https://www.tavlo.example/support";
  std::string forum = "https://forum.tavlo.example";
  std::string featureRequest = "https://www.tavlo.example/ideas";

  bool operator==(const ProgramLinks&) const = default;
};

inline constexpr const char* kLinksSection = "Links";
inline constexpr const char* kRoomPagePath = "/games/jungle-gin";

ProgramLinks LoadProgramLinks(const CConfig& config);
// From the settings file beside the executable.
ProgramLinks LoadProgramLinks();

// True only for an http:// or https:// address with a host and no blanks or control characters:
// anything else given to the shell could name a program or a file to run.
bool IsWebAddress(const std::string& text);

// The game site's room page: the site address with kRoomPagePath, however many slashes the
// configured address ends with.
std::string RoomPageAddress(const std::string& siteAddress);

// An address as a person reads it, without its scheme or a trailing slash ("www.tavlo.example").
std::string DisplayAddress(const std::string& address);
