#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text of a private-profile file, parsed line by line the way the platform's own reader
// does it, and edited so that only the line concerned changes: comments, blank lines, unknown
// keys and the file's own line ends survive a write byte for byte.
//
// Lookup rules: a line ends at any run of CR and LF; section and key names compare without
// regard to (ASCII) case, after trimming blanks; the first of two sections or keys with the same
// name is the one that counts, and a key is looked for only in the first section of its name. A
// line without '=' is a key without a value. Keys above the first section header belong to the
// section named "".
class IniDocument {
 public:
  explicit IniDocument(std::string text);
  IniDocument(const IniDocument&) = delete;
  IniDocument& operator=(const IniDocument&) = delete;

  const std::string& Text() const { return text_; }

  // The value of the key, trimmed; nothing when the section, the key or its '=' is missing.
  std::optional<std::string> Find(std::string_view section, std::string_view key) const;

  // Sets the key's value: rewrites the key's line in place, or adds the key after the last key
  // of its section, or appends the section to the text. False, with the text untouched, when the
  // names or the value would not survive as one line.
  bool Set(std::string_view section, std::string_view key, std::string_view value);

 private:
  struct Line {
    std::size_t begin = 0;    // first byte of the line
    std::size_t breakAt = 0;  // its first CR or LF, or the end of the text
    bool isHeader = false;
    bool isKey = false;  // "name=value" that is not a comment: new keys go after such lines
    // Views into text_, renewed by every Parse().
    std::string_view name;  // section name for a header, key name otherwise
    std::optional<std::string_view> value;
    std::size_t section = 0;
  };

  void Parse();
  std::optional<std::size_t> FindSection(std::string_view name) const;
  std::optional<std::size_t> FindKey(std::size_t section, std::string_view name) const;
  // Where the line's own line break ends; blank lines after it are not part of the line.
  std::size_t AfterLineBreak(const Line& line) const;

  std::string text_;
  std::size_t contentStart_ = 0;  // after a UTF-8 byte-order mark
  std::vector<Line> lines_;
  std::vector<std::string_view> sections_;  // [0] is the unnamed section above the first header
  std::vector<std::optional<std::size_t>> sectionHeaders_;
};
