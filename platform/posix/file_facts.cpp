#include "platform/file_facts.h"

#include <sys/stat.h>
#include <unistd.h>

std::optional<FileFacts> LookAtFile(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0)
    return std::nullopt;
  FileFacts facts;
  facts.regularFile = S_ISREG(status.st_mode);
  facts.size = static_cast<std::uint64_t>(status.st_size);
  // access() says yes to the administrator whatever the bits, so the owner's write bit, the
  // user's own word on the file, counts on its own too.
  facts.readOnly = (status.st_mode & S_IWUSR) == 0 || access(path.c_str(), W_OK) != 0;
  return facts;
}
