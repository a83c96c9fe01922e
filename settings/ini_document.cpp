#include "settings/ini_document.h"

#include <algorithm>
#include <utility>

#include "settings/ascii_case.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

// The platform reader's idea of a blank, including the old end-of-file mark ^Z.
bool IsBlank(char c) {
  return (c >= '\t' && c <= '\r') || c == ' ' || c == '\x1A';
}

bool IsLineBreak(char c) {
  return c == '\r' || c == '\n';
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back()))
    text.remove_suffix(1);
  return text;
}

// Names and values are C strings to the platform: nothing after a NUL byte counts.
std::string_view CutAtNul(std::string_view text) {
  return text.substr(0, text.find('\0'));
}

std::string_view CleanName(std::string_view name) {
  return Trim(CutAtNul(name));
}

bool HasLineBreak(std::string_view text) {
  return std::any_of(text.begin(), text.end(), IsLineBreak);
}

}  // namespace

IniDocument::IniDocument(std::string text) : text_(std::move(text)) {
  Parse();
}

void IniDocument::Parse() {
  lines_.clear();
  sections_.assign(1, std::string_view());
  sectionHeaders_.assign(1, std::nullopt);
  contentStart_ = std::string_view(text_).starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;

  const std::string_view text(text_);
  std::size_t pos = contentStart_;
  while (pos < text.size()) {
    Line line;
    line.begin = pos;
    while (pos < text.size() && !IsLineBreak(text[pos]))
      ++pos;
    line.breakAt = pos;
    while (pos < text.size() && IsLineBreak(text[pos]))
      ++pos;

    const std::string_view content = Trim(text.substr(line.begin, line.breakAt - line.begin));
    line.section = sections_.size() - 1;
    if (content.empty())
      continue;

    const std::size_t close = content.front() == '[' ? content.rfind(']') : content.npos;
    if (close != content.npos) {
      line.isHeader = true;
      line.name = CutAtNul(Trim(content.substr(1, close - 1)));
      line.section = sections_.size();
      sections_.push_back(line.name);
      sectionHeaders_.push_back(lines_.size());
      lines_.push_back(std::move(line));
      continue;
    }

    const std::size_t equals = content.find('=');
    if (equals == content.npos) {
      line.name = CutAtNul(content);
    } else {
      line.name = CutAtNul(Trim(content.substr(0, equals)));
      line.value = CutAtNul(Trim(content.substr(equals + 1)));
      line.isKey = !line.name.empty() && line.name.front() != ';';
    }
    lines_.push_back(std::move(line));
  }
}

std::size_t IniDocument::AfterLineBreak(const Line& line) const {
  const std::size_t at = line.breakAt;
  if (at == text_.size())
    return at;
  const bool crLf = text_[at] == '\r' && at + 1 < text_.size() && text_[at + 1] == '\n';
  return at + (crLf ? 2 : 1);
}

std::optional<std::size_t> IniDocument::FindSection(std::string_view name) const {
  const std::string_view wanted = CleanName(name);
  for (std::size_t i = 0; i < sections_.size(); ++i) {
    if (SameAsciiNoCase(sections_[i], wanted))
      return i;
  }
  return std::nullopt;
}

std::optional<std::size_t> IniDocument::FindKey(std::size_t section, std::string_view name) const {
  const std::string_view wanted = CleanName(name);
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const Line& line = lines_[i];
    if (line.section == section && !line.isHeader && SameAsciiNoCase(line.name, wanted))
      return i;
  }
  return std::nullopt;
}

std::optional<std::string> IniDocument::Find(std::string_view section, std::string_view key) const {
  const std::optional<std::size_t> s = FindSection(section);
  if (!s)
    return std::nullopt;
  const std::optional<std::size_t> k = FindKey(*s, key);
  if (!k || !lines_[*k].value)
    return std::nullopt;
  return std::string(*lines_[*k].value);
}

bool IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
  const std::string_view sectionName = CleanName(section);
  const std::string_view keyName = CleanName(key);
  // The platform's writer drops leading blanks of a value; trailing ones it keeps.
  std::string_view newValue = CutAtNul(value);
  while (!newValue.empty() && IsBlank(newValue.front()))
    newValue.remove_prefix(1);

  // Refused rather than written: each of these would read back as different names or lines.
  if (keyName.empty() || keyName.find('=') != keyName.npos || keyName.front() == '[' ||
      HasLineBreak(sectionName) || HasLineBreak(keyName) || HasLineBreak(newValue)) {
    return false;
  }

  std::string newLine(keyName);
  newLine.append("=").append(newValue).append(kLineEnd);

  const std::optional<std::size_t> s = FindSection(sectionName);
  if (!s) {
    std::string block;
    if (text_.size() > contentStart_ && !IsLineBreak(text_.back()))
      block.append(kLineEnd);
    block.append("[").append(sectionName).append("]").append(kLineEnd).append(newLine);
    text_.append(block);
    Parse();
    return true;
  }

  if (const std::optional<std::size_t> k = FindKey(*s, keyName)) {
    const Line& line = lines_[*k];
    if (line.value == newValue)
      return true;
    // The file's spelling of the name stays; only the value changes.
    std::string replacement(line.name);
    replacement.append("=").append(newValue).append(kLineEnd);
    text_.replace(line.begin, AfterLineBreak(line) - line.begin, replacement);
    Parse();
    return true;
  }

  // After the section's last key, so that blank lines and comments below it stay below it.
  std::optional<std::size_t> anchor = sectionHeaders_[*s];
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].section == *s && lines_[i].isKey)
      anchor = i;
  }
  std::size_t at = contentStart_;
  if (anchor) {
    at = AfterLineBreak(lines_[*anchor]);
    if (lines_[*anchor].breakAt == text_.size())
      newLine.insert(0, kLineEnd);
  }
  text_.insert(at, newLine);
  Parse();
  return true;
}
