#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/game_scale.h"
#include "base/geometry.h"
#include "engine/card.h"

// A bad command line: main prints the message on one line and exits with code 2.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Options of one subcommand: flags ("--aceshigh"), options with a value ("--seed 7") and the
// positional words left over.
class LabArgs {
 public:
  LabArgs(const std::vector<std::string>& words, const std::vector<std::string>& flags,
          const std::vector<std::string>& valued);

  bool Flag(const std::string& name) const;
  bool Has(const std::string& name) const { return values_.count(name) != 0; }
  std::string Value(const std::string& name, const std::string& fallback = "") const;
  int Int(const std::string& name, int fallback) const;
  unsigned Seed() const;  // --seed N, or the current time in seconds
  const std::vector<std::string>& Positional() const { return positional_; }

 private:
  std::map<std::string, bool> flags_;
  std::map<std::string, std::string> values_;
  std::vector<std::string> positional_;
};

int ParseInt(const std::string& text, const std::string& what);
// A point on the screen as X,Y; each coordinate within what a screen's coordinates can hold.
Point ParsePoint(const std::string& text, const std::string& what);
// "TH", "as", "7C": rank letter then suit letter.
CCard ParseCard(const std::string& text);
// Cards separated by spaces or commas; a card may not appear twice.
CardList ParseCards(const std::vector<std::string>& words);
CardList ParseCardList(const std::string& text);

// The rectangle option `name` as L,T,R,B (inclusive), inside a picture of the given size; the
// whole picture when the option is absent.
Rect ParseRect(const LabArgs& args, const std::string& name, int width, int height);

// "--scale 1.25": the display's scale, a decimal from 1 to 2 (100 % when absent); the DPI is 96
// times it, rounded.
GameScale ScaleOption(const LabArgs& args);
