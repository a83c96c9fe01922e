#pragma once

#include <optional>
#include <string>
#include <string_view>

// The table's artwork, as a site's redesign changes it: the same geometry and the same game in
// other pictures. The classic look is the one the program's built-in pictures were captured from.
enum class TableLook { kClassic, kSecond };

// "classic" or "second"; none for any other name.
std::optional<TableLook> TableLookNamed(std::string_view name);
// The look's own name.
const char* TableLookName(TableLook look);
// The looks' names, for a message that refuses another: "classic, second".
std::string TableLookNames();
