// The page's files by request path: what lies under the web folder is found, and no path
// (dot segments, escapes, links out of the folder, hidden files) reaches anything else.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "server/StaticFiles.h"
#include "support/LudoProcess.h"

namespace {

namespace fs = std::filesystem;

// Builds a web folder with a secret file beside it and links leading out, then asks WebFile for a
// table of request targets. A target either gives the full path of a file under the folder or
// nothing at all. ContentType is checked last, including its fallback for a name with no
// extension.
TEST(StaticFilesTest, FindsTheFilesUnderTheFolderAndNothingElse) {
  test_support::TempFolder temp;
  const fs::path root = fs::path(temp.path()) / "web";
  fs::create_directories(root / "art");
  std::ofstream(root / "index.html") << "page";
  std::ofstream(root / "art" / "index.html") << "art";
  std::ofstream(root / "ludo.wasm") << "wasm";
  std::ofstream(root / ".hidden") << "hidden";
  std::ofstream(fs::path(temp.path()) / "secret.txt") << "secret";
  // Both links resolve to real content outside the folder, so a check of the path's text alone
  // would let them through.
  fs::create_symlink(fs::path(temp.path()) / "secret.txt", root / "link.txt");
  fs::create_symlink(fs::path(temp.path()), root / "up");

  // Results are compared with links resolved, as the temporary folder's own path may contain some.
  const fs::path base = fs::canonical(root);
  // Escapes are decoded before the path is judged: %75 is "u", so that file is found, while %2e%2e
  // is ".." and gives nothing.
  const struct {
    const char* target;
    const char* file;  // under the root; nullptr: none
  } cases[] = {
      {"/", "index.html"},
      {"/?room=ABC234", "index.html"},
      {"/index.html#top", "index.html"},
      {"/ludo.wasm", "ludo.wasm"},
      {"/l%75do.wasm", "ludo.wasm"},
      {"//art/", "art/index.html"},
      {"/art", "art/index.html"},
      {"/missing.js", nullptr},
      {"/.hidden", nullptr},
      {"/../secret.txt", nullptr},
      {"/art/../../secret.txt", nullptr},
      {"/%2e%2e/secret.txt", nullptr},
      {"/%2E%2E%2Fsecret.txt", nullptr},
      {"/art\\..\\..\\secret.txt", nullptr},
      {"/link.txt", nullptr},
      {"/up/secret.txt", nullptr},
      {"/index.html%00.png", nullptr},
      {"/%zz", nullptr},
      {"/%2", nullptr},
      {"index.html", nullptr},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    const auto file = server::WebFile(root, c.target);
    if (c.file) {
      ASSERT_TRUE(file) << c.target;
      EXPECT_EQ(*file, base / c.file) << c.target;
    } else {
      EXPECT_FALSE(file) << c.target << " gave " << file->string();
    }
  }
  EXPECT_EQ(server::ContentType("a/ludo.wasm"), "application/wasm");
  EXPECT_EQ(server::ContentType("index.html"), "text/html; charset=utf-8");
  EXPECT_EQ(server::ContentType("noext"), "application/octet-stream");
}

}  // namespace
