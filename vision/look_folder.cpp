#include "vision/look_folder.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>

#include "vision/glyph_table_text.h"
#include "vision/png_codec.h"

namespace {

// The largest any of a look's files may be: the others are refused by name before they are read.
constexpr std::uintmax_t kMaxFileBytes =
    std::max({kMaxLookManifestBytes, kMaxLookPictureBytes, kMaxLookGlyphTableBytes});

std::optional<std::string> ReadSmallFile(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error))
    return std::nullopt;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size > kMaxFileBytes)
    return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  std::string bytes(std::istreambuf_iterator<char>(in), {});
  if (!in && !in.eof())
    return std::nullopt;
  return bytes;
}

}  // namespace

LookLoad LoadLookFolder(const std::filesystem::path& folder, const std::string& shownName,
                        const TemplateStore& builtIn) {
  std::map<std::string, std::string> files;
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error))
    return {std::nullopt, shownName + ": no such folder"};
  std::size_t entries = 0;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    if (++entries > kMaxLookFiles)
      return {std::nullopt, shownName + ": more than " + std::to_string(kMaxLookFiles) +
                                " files, more than a look has"};
    const std::string name = it->path().filename().string();
    if (!it->is_regular_file(error))
      continue;
    const std::optional<std::string> bytes = ReadSmallFile(it->path());
    if (!bytes)
      return {std::nullopt, shownName + "/" + name + ": cannot be read, or larger than " +
                                std::to_string(kMaxFileBytes) + " bytes"};
    files[name] = *bytes;
  }
  if (error)
    return {std::nullopt, shownName + ": cannot be read (" + error.message() + ")"};
  return LookFromFiles(shownName, files, builtIn);
}

LookFolders LoadLookFolders(const std::filesystem::path& looksFolder,
                            const TemplateStore& builtIn) {
  LookFolders result;
  std::error_code error;
  if (!std::filesystem::is_directory(looksFolder, error))
    return result;
  std::set<std::filesystem::path> folders;
  for (std::filesystem::directory_iterator it(looksFolder, error), end; !error && it != end;
       it.increment(error))
    if (it->is_directory(error) && folders.size() < kMaxLookFiles)
      folders.insert(it->path());
  std::set<std::string> names{kBuiltInLookName};
  for (const std::filesystem::path& folder : folders) {
    const std::string shownName =
        looksFolder.filename().string() + "/" + folder.filename().string();
    LookLoad load = LoadLookFolder(folder, shownName, builtIn);
    if (load.look && !names.insert(load.look->name).second)
      load = {std::nullopt, shownName + "/" + kLookManifestName + ": the name '" + load.look->name +
                                "' is another look's"};
    if (load.look)
      result.looks.push_back(std::move(*load.look));
    else
      result.refusals.push_back(load.error);
  }
  return result;
}

std::string WriteLookFolder(const std::filesystem::path& folder, const std::string& manifest,
                            const std::map<int, RgbImage>& pictures,
                            const std::vector<int>& glyphTable) {
  std::error_code error;
  const std::filesystem::path fresh = folder.string() + ".new", old = folder.string() + ".old";
  std::filesystem::remove_all(fresh, error);
  if (!std::filesystem::create_directories(fresh, error))
    return "cannot write " + fresh.string();
  const auto write = [&](const std::string& name, const std::string& text) {
    std::ofstream out(fresh / name, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
  };
  if (!write(kLookManifestName, manifest) ||
      (!glyphTable.empty() && !write(kLookGlyphTableName, GlyphTableText(glyphTable))))
    return "cannot write " + fresh.string();
  for (const auto& [number, picture] : pictures)
    if (!WritePngFile((fresh / (std::to_string(number) + ".png")).string(), picture))
      return "cannot write " + (fresh / (std::to_string(number) + ".png")).string();
  std::filesystem::remove_all(old, error);
  if (std::filesystem::exists(folder, error))
    std::filesystem::rename(folder, old, error);
  if (error)
    return "cannot replace " + folder.string() + ": " + error.message();
  std::filesystem::rename(fresh, folder, error);
  if (error) {
    std::error_code back;
    std::filesystem::rename(old, folder, back);
    return "cannot write " + folder.string() + ": " + error.message();
  }
  std::filesystem::remove_all(old, error);
  return "";
}
