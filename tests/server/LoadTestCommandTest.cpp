// `ludo loadtest` against a server the test starts: every room's match played to its end by
// its four bots with nothing lost, repeated, reordered or mismatched, also match after match,
// for a while, and with bots that think before each intent; and the addresses it refuses.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/LudoProcess.h"
#include "support/RoomClient.h"
#include "support/ServerProcess.h"

namespace {

TEST(LoadTestCommandTest, PlaysEveryRoomToTheEndWithNothingLost) {
  test_support::TempFolder data;
  // The server as the README sets it up for a load run: no limits per client.
  test_support::ServerProcess server(data.path(), {"--per-address", "0", "--message-rate", "0"});
  const test_support::LudoResult r = test_support::RunLudo(
      {"loadtest", "--server", "ws://127.0.0.1:" + std::to_string(server.port()), "--rooms", "3"});
  ASSERT_EQ(r.status, 0) << r.err;
  const nlohmann::json j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["rooms"], 3);
  EXPECT_EQ(j["connections"], 12);
  EXPECT_EQ(j["matchesFinished"], 3);
  EXPECT_GT(j["events"].get<int>(), 3 * 20);
  for (const char* zero : {"lost", "repeated", "reordered", "mismatches", "refused", "errors"})
    EXPECT_EQ(j[zero], 0) << zero;
  EXPECT_GT(j["latencyMs"]["p99"].get<double>(), 0);
  EXPECT_GE(j["latencyMs"]["p99"].get<double>(), j["latencyMs"]["p50"].get<double>());
}

TEST(LoadTestCommandTest, TheSameBotsPlayMatchAfterMatchInTheirRooms) {
  test_support::TempFolder data;
  test_support::ServerProcess server(data.path(), {"--per-address", "0", "--message-rate", "0"});
  const test_support::LudoResult r = test_support::RunLudo(
      {"loadtest", "--server", "ws://127.0.0.1:" + std::to_string(server.port()), "--rooms", "2",
       "--matches", "2"});
  ASSERT_EQ(r.status, 0) << r.err;
  const nlohmann::json j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["connections"], 8) << "a rematch keeps its bots' connections";
  EXPECT_EQ(j["matchesFinished"], 4);
  for (const char* zero : {"lost", "repeated", "reordered", "mismatches", "refused", "errors"})
    EXPECT_EQ(j[zero], 0) << zero;
  const auto [status, metrics] = test_support::HttpGet(server.port(), "/metrics");
  EXPECT_NE(metrics.find("\nludo_rooms 2\n"), std::string::npos) << metrics;
}

TEST(LoadTestCommandTest, ARunOfSomeSecondsStopsWhenTheyAreUp) {
  test_support::TempFolder data;
  test_support::ServerProcess server(data.path(), {"--per-address", "0", "--message-rate", "0"});
  const std::string url = "ws://127.0.0.1:" + std::to_string(server.port());
  const test_support::LudoResult r =
      test_support::RunLudo({"loadtest", "--server", url, "--rooms", "2", "--seconds", "1"});
  ASSERT_EQ(r.status, 0) << r.err;
  const nlohmann::json j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["connections"], 8);
  EXPECT_GE(j["seconds"].get<double>(), 1);
  for (const char* zero : {"lost", "repeated", "reordered", "mismatches", "refused", "errors"})
    EXPECT_EQ(j[zero], 0) << zero;
  // A run is either timed or counted in matches.
  EXPECT_EQ(test_support::RunLudo(
                {"loadtest", "--server", url, "--rooms", "1", "--seconds", "1", "--matches", "2"})
                .status,
            2);
}

TEST(LoadTestCommandTest, BotsThatThinkBeforeActingPlayTheirMatchesToo) {
  test_support::TempFolder data;
  test_support::ServerProcess server(data.path(), {"--per-address", "0", "--message-rate", "0"});
  const test_support::LudoResult r = test_support::RunLudo(
      {"loadtest", "--server", "ws://127.0.0.1:" + std::to_string(server.port()), "--rooms", "2",
       "--think", "0.005"});
  ASSERT_EQ(r.status, 0) << r.err;
  const nlohmann::json j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["matchesFinished"], 2);
  // Each room's intents follow one another, each after its wait.
  EXPECT_GE(j["seconds"].get<double>(), 0.005 * (j["events"].get<double>() / 2 - 1));
  for (const char* zero : {"lost", "repeated", "reordered", "mismatches", "refused", "errors"})
    EXPECT_EQ(j[zero], 0) << zero;
  EXPECT_GT(j["latencyMs"]["p99"].get<double>(), 0);
}

TEST(LoadTestCommandTest, RefusesAddressesItCannotUse) {
  const struct {
    const char* url;
    const char* message;
  } cases[] = {
      {"http://127.0.0.1:8091", "expected ws://ADDR:PORT"},
      {"ws://127.0.0.1", "expected ws://ADDR:PORT"},
      {"ws://example.org:80", "'example.org' is not an IP address"},
      {"ws://127.0.0.1:0", "'0' is not a port (1 to 65535)"},
  };
  for (const auto& c : cases) {
    const auto r = test_support::RunLudo({"loadtest", "--server", c.url, "--rooms", "1"});
    EXPECT_EQ(r.status, 2) << c.url;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
  // No server there: the run fails and says why.
  const auto r =
      test_support::RunLudo({"loadtest", "--server", "ws://127.0.0.1:1", "--rooms", "1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("cannot connect to the server"), std::string::npos) << r.err;
}

}  // namespace
