#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "engine/card.h"

// Builds one JSON object, field by field, in the order written.
class JsonObject {
 public:
  JsonObject& Field(const std::string& name, int value);
  JsonObject& Field(const std::string& name, std::int64_t value);
  JsonObject& Field(const std::string& name, double value);  // four decimals
  JsonObject& Field(const std::string& name, bool value);
  JsonObject& Field(const std::string& name,
                    const std::string& text);  // text without quotes or backslashes
  JsonObject& Field(const std::string& name, const Point& point);
  JsonObject& Field(const std::string& name, const CardList& cards);  // "--" for a default card
  JsonObject& Field(const std::string& name, const MeldList& melds);
  JsonObject& Field(const std::string& name, const std::vector<int>& numbers);
  JsonObject& Field(const std::string& name, const std::vector<double>& numbers);
  JsonObject& Field(const std::string& name, const JsonObject& object);
  JsonObject& Field(const std::string& name, const std::vector<JsonObject>& objects);
  std::string Text() const { return "{" + body_ + "}"; }

 private:
  JsonObject& Raw(const std::string& name, const std::string& json);
  std::string body_;
};
