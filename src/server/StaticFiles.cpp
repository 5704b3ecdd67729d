// Request paths decoded and checked segment by segment, then held to the root once links
// are resolved.
#include "server/StaticFiles.h"

#include <string>

namespace server {

namespace {

// Turns a request target into a regular file under the web root, and a file's extension into a
// content type. WebFile cuts the query, decodes the escapes, checks each segment, then resolves
// links and compares the result with the resolved root. Decoding comes before splitting, so an
// escaped slash or dot meets the same checks as a plain one. Every refusal gives the same empty
// result, without a reason.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The path with its %XX escapes decoded; none when one is malformed or decodes to a NUL.
std::optional<std::string> Decoded(std::string_view path) {
  std::string out;
  for (size_t i = 0; i < path.size(); ++i) {
    if (path[i] != '%') {
      out.push_back(path[i]);
      continue;
    }
    // Both digits must exist: "%4" at the end is refused, while "%41" gives 4 * 16 + 1 = 65, the
    // letter A.
    if (i + 2 >= path.size()) return std::nullopt;
    const int hi = HexValue(path[i + 1]), lo = HexValue(path[i + 2]);
    if (hi < 0 || lo < 0 || (hi == 0 && lo == 0)) return std::nullopt;
    out.push_back(static_cast<char>(hi * 16 + lo));
    i += 2;
  }
  return out;
}

// Compares whole path components, not characters, so with root /srv/web the file /srv/web2/a is
// outside. Both paths must be canonical already.
bool Inside(const std::filesystem::path& root, const std::filesystem::path& file) {
  auto r = root.begin(), f = file.begin();
  for (; r != root.end(); ++r, ++f)
    if (f == file.end() || *r != *f) return false;
  return true;
}

}  // namespace

std::optional<std::filesystem::path> WebFile(const std::filesystem::path& root,
                                             std::string_view target) {
  const std::string_view path = target.substr(0, target.find_first_of("?#"));
  if (path.empty() || path.front() != '/') return std::nullopt;
  const std::optional<std::string> decoded = Decoded(path);
  if (!decoded) return std::nullopt;
  std::filesystem::path relative;
  size_t start = 1;
  while (start <= decoded->size()) {
    const size_t end = std::min(decoded->find('/', start), decoded->size());
    const std::string segment = decoded->substr(start, end - start);
    start = end + 1;
    if (segment.empty()) continue;
    // A leading dot covers "..", "." and hidden names at once. Empty segments were skipped above,
    // so front() has a character to read.
    if (segment.front() == '.' || segment.find('\\') != std::string::npos) return std::nullopt;
    relative /= segment;
  }
  std::error_code error;
  // The root is resolved too, since it may itself be reached through a link and would then never
  // match the resolved file.
  const std::filesystem::path base = std::filesystem::canonical(root, error);
  if (error) return std::nullopt;
  std::filesystem::path file = std::filesystem::canonical(base / relative, error);
  if (error || !Inside(base, file)) return std::nullopt;
  if (std::filesystem::is_directory(file, error)) {
    file = std::filesystem::canonical(file / "index.html", error);
    // index.html can be a link of its own, so the folder's check does not cover it.
    if (error || !Inside(base, file)) return std::nullopt;
  }
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  return file;
}

std::string_view ContentType(const std::filesystem::path& file) {
  // The comparison is exact and takes the last extension only: "app.min.js" gives ".js", while
  // ".JS" falls through to the general binary type.
  const std::string ext = file.extension().string();
  const struct {
    const char* ext;
    const char* type;
  } kTypes[] = {{".html", "text/html; charset=utf-8"},
                {".js", "text/javascript; charset=utf-8"},
                {".mjs", "text/javascript; charset=utf-8"},
                {".wasm", "application/wasm"},
                {".json", "application/json"},
                {".webmanifest", "application/manifest+json"},
                {".css", "text/css; charset=utf-8"},
                {".png", "image/png"},
                {".svg", "image/svg+xml"},
                {".woff2", "font/woff2"},
                {".ttf", "font/ttf"},
                {".txt", "text/plain; charset=utf-8"}};
  for (const auto& t : kTypes)
    if (ext == t.ext) return t.type;
  return "application/octet-stream";
}

}  // namespace server
