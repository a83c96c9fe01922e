#include "app/program_links.h"

#include <cctype>

#include "settings/config.h"

namespace {

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  if (text.size() < prefix.size())
    return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
      return false;
  }
  return true;
}

// The length of the scheme part ("https://"), or 0 when the text has neither web scheme.
std::size_t WebSchemeLength(const std::string& text) {
  for (const char* scheme : {"http://", "https://"}) {
    if (StartsWithNoCase(text, scheme))
      return std::char_traits<char>::length(scheme);
  }
  return 0;
}

void ReadAddress(const CConfig& config, const char* key, std::string& address) {
  const std::string value = config.GetString(kLinksSection, key, address);
  if (IsWebAddress(value))
    address = value;
}

}  // namespace

ProgramLinks LoadProgramLinks(const CConfig& config) {
  ProgramLinks links;
  ReadAddress(config, "Site", links.site);
  ReadAddress(config, "Website", links.website);
  ReadAddress(config, "Support", links.support);
  ReadAddress(config, "Forum", links.forum);
  ReadAddress(config, "FeatureRequest", links.featureRequest);
  return links;
}

ProgramLinks LoadProgramLinks() {
  return LoadProgramLinks(CConfig());
}

bool IsWebAddress(const std::string& text) {
  const std::size_t scheme = WebSchemeLength(text);
  if (scheme == 0 || scheme == text.size())
    return false;
  // "http:///x" or "http://?x" has no host; the shell may take the rest for a path.
  const char first = text[scheme];
  if (first == '/' || first == '\\' || first == '?' || first == '#')
    return false;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7F || c == '"')
      return false;
  }
  return true;
}

std::string RoomPageAddress(const std::string& siteAddress) {
  std::string address = siteAddress;
  while (!address.empty() && address.back() == '/')
    address.pop_back();
  return address + kRoomPagePath;
}

std::string DisplayAddress(const std::string& address) {
  std::string shown = address.substr(WebSchemeLength(address));
  while (!shown.empty() && shown.back() == '/')
    shown.pop_back();
  return shown;
}
