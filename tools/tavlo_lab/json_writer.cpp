#include "tools/tavlo_lab/json_writer.h"

#include <cstdio>

namespace {

std::string CardsJson(const CardList& cards) {
  std::string json = "[";
  for (std::size_t i = 0; i < cards.size(); ++i) {
    if (i)
      json += ", ";
    json.append("\"").append(cards[i].IsValid() ? CardText(cards[i]) : "--").append("\"");
  }
  return json.append("]");
}

std::string Decimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", value);
  return text;
}

}  // namespace

JsonObject& JsonObject::Raw(const std::string& name, const std::string& json) {
  if (!body_.empty())
    body_ += ", ";
  body_.append("\"").append(name).append("\": ").append(json);
  return *this;
}

JsonObject& JsonObject::Field(const std::string& name, int value) {
  return Raw(name, std::to_string(value));
}

JsonObject& JsonObject::Field(const std::string& name, std::int64_t value) {
  return Raw(name, std::to_string(value));
}

JsonObject& JsonObject::Field(const std::string& name, double value) {
  return Raw(name, Decimal(value));
}

JsonObject& JsonObject::Field(const std::string& name, bool value) {
  return Raw(name, value ? "true" : "false");
}

JsonObject& JsonObject::Field(const std::string& name, const std::string& text) {
  std::string json = "\"";
  return Raw(name, json.append(text).append("\""));
}

JsonObject& JsonObject::Field(const std::string& name, const Point& point) {
  std::string json = "[";
  json.append(std::to_string(point.x)).append(", ").append(std::to_string(point.y)).append("]");
  return Raw(name, json);
}

JsonObject& JsonObject::Field(const std::string& name, const CardList& cards) {
  return Raw(name, CardsJson(cards));
}

JsonObject& JsonObject::Field(const std::string& name, const MeldList& melds) {
  std::string json = "[";
  for (std::size_t i = 0; i < melds.size(); ++i)
    json += (i ? ", " : "") + CardsJson(melds[i]);
  return Raw(name, json + "]");
}

JsonObject& JsonObject::Field(const std::string& name, const std::vector<int>& numbers) {
  std::string json = "[";
  for (std::size_t i = 0; i < numbers.size(); ++i)
    json += (i ? ", " : "") + std::to_string(numbers[i]);
  return Raw(name, json + "]");
}

JsonObject& JsonObject::Field(const std::string& name, const std::vector<double>& numbers) {
  std::string json = "[";
  for (std::size_t i = 0; i < numbers.size(); ++i)
    json += (i ? ", " : "") + Decimal(numbers[i]);
  return Raw(name, json + "]");
}

JsonObject& JsonObject::Field(const std::string& name, const JsonObject& object) {
  return Raw(name, object.Text());
}

JsonObject& JsonObject::Field(const std::string& name, const std::vector<JsonObject>& objects) {
  std::string json = "[";
  for (std::size_t i = 0; i < objects.size(); ++i)
    json += (i ? ", " : "") + objects[i].Text();
  return Raw(name, json + "]");
}
