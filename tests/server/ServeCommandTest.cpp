// `ludo serve` as a person meets it: options it refuses (status 2), a port already taken
// (status 1), the page's files served from --web and nothing outside them, a clean stop on
// SIGINT, and its figures at /metrics.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ServerPlayers.h"
#include "support/LudoProcess.h"
#include "support/RoomClient.h"
#include "support/ServerProcess.h"

namespace {

using test_support::HttpGet;

TEST(ServeCommandTest, RefusesOptionsItCannotUse) {
  test_support::TempFolder temp;
  // An existing path that is no folder, for `--data`; the `--web` case gets a path that does not
  // exist, and both must be refused with the same words.
  const std::string file = temp.Write("file", "x");
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"serve", "--listen", "localhost"}, "expected ADDR:PORT, not 'localhost'"},
      {{"serve", "--listen", "example.org:80"}, "'example.org' is not an IP address"},
      {{"serve", "--listen", "127.0.0.1:65536"}, "'65536' is not a port (0 to 65535)"},
      {{"serve", "--listen", "127.0.0.1:-1"}, "'-1' is not a port (0 to 65535)"},
      {{"serve", "--web", temp.path() + "/missing"}, "is not a folder"},
      {{"serve", "--data", file}, "is not a folder"},
      {{"serve", "extra"}, "unexpected argument 'extra'"},
      {{"serve", "--room-idle", "0"}, "--room-idle"},
      {{"serve", "--away-after", "0"}, "--away-after"},
      {{"serve", "--away-after", "1.5"}, "--away-after"},
      {{"serve", "--per-address", "many"}, "--per-address"},
      {{"serve", "--message-rate", "-1"}, "--message-rate"},
  };
  for (const auto& c : cases) {
    const test_support::LudoResult r = test_support::RunLudo(c.args);
    EXPECT_EQ(r.status, 2) << c.args.back();
    // The message need only appear somewhere in the error output. The last five cases look just
    // for the option's name, so their wording may change freely, but the error must still say
    // which option was wrong.
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

TEST(ServeCommandTest, APortInUseIsReportedAndTheRunFails) {
  test_support::TempFolder data;
  // Must stay alive until the second run has ended, because it is what holds the port. The port is
  // asked of it, not fixed here, so the test needs no particular number to be free.
  test_support::ServerProcess first(data.path());
  const test_support::LudoResult r = test_support::RunLudo(
      {"serve", "--listen", "127.0.0.1:" + std::to_string(first.port()), "--data", data.path()});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("cannot listen on 127.0.0.1:" + std::to_string(first.port())),
            std::string::npos)
      << r.err;
}

TEST(ServeCommandTest, ServesThePageFromItsFolderAndNothingOutsideIt) {
  test_support::TempFolder temp;
  const std::filesystem::path web = std::filesystem::path(temp.path()) / "web";
  std::filesystem::create_directories(web);
  // Each stream is a temporary, closed at the end of its statement, so the contents are on disk
  // before the server starts.
  std::ofstream(web / "index.html") << "<p>page</p>";
  std::ofstream(web / "ludo.wasm") << "wasm";
  // Lies beside `web`, exactly where `/../secret.txt` would lead if the target were simply joined
  // to the folder; `%2e%2e` is the same climb with its dots percent-encoded. Both must get the
  // same answer as a file that does not exist.
  std::ofstream(std::filesystem::path(temp.path()) / "secret.txt") << "secret";
  test_support::ServerProcess server(temp.path() + "/data", {"--web", web.string()});

  const struct {
    std::string target;
    int status;
    std::string body;
  } cases[] = {
      {"/", 200, "<p>page</p>"},
      {"/?room=ABC234", 200, "<p>page</p>"},
      {"/ludo.wasm", 200, "wasm"},
      {"/../secret.txt", 404, "not found\n"},
      {"/%2e%2e/secret.txt", 404, "not found\n"},
      {"/missing", 404, "not found\n"},
  };
  for (const auto& c : cases) {
    const auto [status, body] = HttpGet(server.port(), c.target);
    EXPECT_EQ(status, c.status) << c.target;
    EXPECT_EQ(body, c.body) << c.target;
  }
  EXPECT_EQ(server.Stop(SIGINT), 0);
  // No room was opened in this test, hence the 0; the line is looked for only after `Stop` has
  // returned.
  EXPECT_EQ(server.lines().back(), "ludo serve: stopped with 0 rooms kept");
}

TEST(ServeCommandTest, WithoutAWebFolderOnlyTheServerAnswers) {
  test_support::TempFolder data;
  test_support::ServerProcess server(data.path());
  EXPECT_EQ(HttpGet(server.port(), "/"), std::make_pair(200, std::string("ludo game server\n")));
  // The text at `/` is the server's own answer, not a page file, so asking for the index by name
  // finds nothing.
  EXPECT_EQ(HttpGet(server.port(), "/index.html").first, 404);
}

TEST(ServeCommandTest, MetricsCountRoomsConnectionsAndIntents) {
  test_support::TempFolder data;
  test_support::ServerProcess server(data.path());
  server_test::Player p = server_test::Open(server.port(), "Quick2", {"person", "computer"});
  server_test::Begin({&p});
  server_test::Play({&p}, 2);
  p.client->SendText("bad");
  // Waiting for the answer makes sure the bad message has been dealt with before the figures are
  // fetched; otherwise its count could still be 0. The text is no intent, so the intents stay at
  // 2, while the events come to 3: the start and one for each intent.
  p.client->Expect("error");
  const auto [status, text] = HttpGet(server.port(), "/metrics");
  EXPECT_EQ(status, 200);
  // The leading newline ties a name to the start of its line, and the trailing one ends the
  // number, so that `ludo_rooms 1` does not match `ludo_rooms 12`. Lines that end in a space carry
  // measured values, which differ from run to run, so only their presence is checked.
  for (const char* line :
       {"\nludo_rooms 1\n", "\nludo_connections 1\n", "\nludo_intents_total 2\n",
        "\nludo_events_total 3\n", "\nludo_bad_messages_total 1\n",
        "# TYPE ludo_event_latency_seconds summary\n",
        "\nludo_event_latency_seconds{quantile=\"0.5\"} ",
        "\nludo_event_latency_seconds{quantile=\"0.99\"} ", "# TYPE ludo_replay_seconds gauge\n",
        "\nprocess_resident_memory_bytes "})
    EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
}

}  // namespace
