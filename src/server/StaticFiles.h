// The page's files, served from the folder given by --web: a request's path names a file
// under that folder or nothing (no "..", no escape through a link, no hidden files), and
// each file goes out with its content type.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace server {

// The regular file under `root` that the request target `target` names ("/" and folders
// name their index.html; the query is ignored), or none.
std::optional<std::filesystem::path> WebFile(const std::filesystem::path& root,
                                             std::string_view target);
std::string_view ContentType(const std::filesystem::path& file);

}  // namespace server
