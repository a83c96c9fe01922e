#include "reftable/artwork/table_look.h"

namespace {

struct NamedLook {
  const char* name;
  TableLook look;
};

constexpr NamedLook kLooks[] = {{"classic", TableLook::kClassic}, {"second", TableLook::kSecond}};

}  // namespace

std::optional<TableLook> TableLookNamed(std::string_view name) {
  for (const NamedLook& named : kLooks)
    if (name == named.name)
      return named.look;
  return std::nullopt;
}

const char* TableLookName(TableLook look) {
  for (const NamedLook& named : kLooks)
    if (look == named.look)
      return named.name;
  return "";
}

std::string TableLookNames() {
  std::string names;
  for (const NamedLook& named : kLooks)
    names.append(names.empty() ? "" : ", ").append(named.name);
  return names;
}
