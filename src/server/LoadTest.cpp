// The load client's bots, the rooms shared among a few threads (each with an io_context and
// rooms of its own, so that the client keeps up with a server of several cores): each room's
// first bot opens it, the others join its lobby once they know its code and say they are
// ready, and the first starts the match; every bot checks the order of the events it hears,
// the bot whose seat is to play sends the intent at once (or after the time a person is
// given to think), and every bot asks for another match at the end while the time lasts, or
// until its room has played the matches asked for.
#include "server/LoadTest.h"

#include <algorithm>
#include <atomic>
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/NearestRank.h"

namespace server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using nlohmann::json;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kSeats = 4;

struct Bot;

// What the bots of one room share: its code, whether its first match was started, and each
// event's hash (by code and version) until every bot has heard it.
struct LoadRoom {
  std::string code;
  bool started = false;
  bool playing = false;  // its first event has been heard
  std::vector<std::shared_ptr<Bot>> bots;
  std::map<std::pair<std::string, uint64_t>, std::pair<std::string, int>> hashes;
};

// One thread's share of the run: its rooms and what it measured.
struct LoadRun {
  asio::io_context io;
  tcp::endpoint server;
  LoadOptions options;
  LoadReport report;
  std::vector<double> latenciesMs;
  // Rooms of every thread whose first match has begun: latencies count once all have, so
  // that the storm of connections at the start is not taken for the rooms' play.
  std::atomic<uint64_t>* playing = nullptr;
  bool stopping = false;
  Clock::time_point deadline = Clock::time_point::max();
  std::vector<std::shared_ptr<LoadRoom>> rooms;

  void Stop() {
    stopping = true;
    io.stop();
  }
  void MatchFinished() {
    ++report.matchesFinished;
    if (options.seconds == 0 && report.matchesFinished >= rooms.size() * options.matches) Stop();
  }

  // Connections being opened at once: more would overrun the server's queue of connections
  // not yet accepted, and those it drops are reset.
  static constexpr int kOpeningAtOnce = 256;
  int opening = 0;
  std::deque<std::shared_ptr<Bot>> waiting;
  // Opens the bot's connection now, or once fewer are being opened.
  void Open(std::shared_ptr<Bot> bot);
  // A connection is open: the next waiting one may be opened.
  void Opened();
};

struct Bot : std::enable_shared_from_this<Bot> {
  Bot(LoadRun& r, LoadRoom& m, int index)
      : run(r), room(m), index(index), ws(r.io), thinking(r.io) {}

  LoadRun& run;
  LoadRoom& room;
  const int index;  // 0 opens the room and starts its first match
  websocket::stream<beast::tcp_stream> ws;
  beast::flat_buffer buffer;
  std::deque<std::string> out;
  int seat = -1;
  uint64_t version = 0;    // the last event heard
  uint64_t seq = 0;        // the last intent sent
  uint64_t matches = 0;    // heard to their end
  Clock::time_point sent;  // when it was sent
  asio::steady_timer thinking;

  void Start() { run.Open(shared_from_this()); }
  void Connect() {
    ws.next_layer().async_connect(run.server, [self = shared_from_this()](beast::error_code e) {
      if (e) throw std::runtime_error("cannot connect to the server: " + e.message());
      ++self->run.report.connections;
      beast::get_lowest_layer(self->ws).socket().set_option(tcp::no_delay(true));
      self->ws.async_handshake(self->run.options.host, self->run.options.path,
                               [self](beast::error_code h) {
                                 if (h) throw std::runtime_error("no WebSocket: " + h.message());
                                 self->run.Opened();
                                 self->SitDown();
                                 self->Read();
                               });
    });
  }
  void SitDown() {
    if (index == 0)
      Send(json{{"type", "create"},
                {"game", "Quick4"},
                {"seats", std::vector<std::string>(kSeats, "person")}});
    else
      Send(json{{"type", "join"}, {"room", room.code}});
  }
  void Send(const json& message) {
    out.push_back(message.dump());
    if (out.size() == 1) Write();
  }
  void Write() {
    ws.async_write(asio::buffer(out.front()),
                   [self = shared_from_this()](beast::error_code e, size_t) {
                     if (e) return;
                     self->out.pop_front();
                     if (!self->out.empty()) self->Write();
                   });
  }
  void Read() {
    ws.async_read(buffer, [self = shared_from_this()](beast::error_code e, size_t) {
      if (e) {
        if (!self->run.stopping) ++self->run.report.errors;
        return;
      }
      const json message =
          json::parse(beast::buffers_to_string(self->buffer.data()), nullptr, false);
      self->buffer.consume(self->buffer.size());
      self->Hear(message);
      self->Read();
    });
  }
  void Hear(const json& m) {
    const std::string type = m.value("type", "");
    if (type == "welcome") {
      HearWelcome(m);
    } else if (type == "seats") {
      if (index == 0) StartWhenReady(m);
    } else if (type == "event") {
      HearEvent(m);
    } else if (type == "refused") {
      ++run.report.refused;
    } else if (type == "error" || type == "repeat") {
      ++run.report.errors;
    }
  }
  // The room's first bot tells the others where to sit; each of them says it is ready.
  void HearWelcome(const json& m) {
    seat = m["seat"];
    if (index != 0) {
      Send(json{{"type", "ready"}, {"ready", true}});
      return;
    }
    room.code = m["room"];
    for (size_t k = 1; k < room.bots.size(); ++k) room.bots[k]->Start();
  }
  // The host starts the match once every seat is taken and ready.
  void StartWhenReady(const json& m) {
    if (room.started || m["phase"] != "lobby") return;
    const json& seats = m["seats"];
    for (int k = 0; k < kSeats; ++k)
      if (seats[k]["taken"] != true || (k != seat && seats[k]["ready"] != true)) return;
    room.started = true;
    Send(json{{"type", "start"}});
  }
  void HearEvent(const json& e) {
    const uint64_t v = e["version"];
    if (v <= version)
      ++(v == version ? run.report.repeated : run.report.reordered);
    else if (v > version + 1)
      run.report.lost += v - version - 1;
    version = std::max(version, v);
    const auto key = std::make_pair(e["room"].get<std::string>(), v);
    auto& [hash, heard] = room.hashes[key];
    if (heard == 0) hash = e["hash"];
    if (hash != e["hash"]) ++run.report.mismatches;
    if (++heard == kSeats) room.hashes.erase(key);
    if (index == 0) ++run.report.events;
    if (index == 0 && !room.playing) {
      room.playing = true;
      ++*run.playing;
    }
    const json& cause = e["cause"];
    if (cause.value("seat", -1) == seat && cause.value("seq", uint64_t{0}) == seq && seq > 0 &&
        *run.playing == run.options.rooms)
      run.latenciesMs.push_back(
          std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
    const json& next = e["next"];
    if (next.is_null()) return MatchOver();
    if (next["seat"] != seat || run.stopping) return;
    json intent = {{"type", "intent"}, {"seq", ++seq}, {"action", next["action"]}};
    if (next["action"] == "move") intent["piece"] = next["pieces"][0];
    if (run.options.think <= 0) return SendIntent(intent);
    thinking.expires_after(std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(run.options.think)));
    thinking.async_wait([self = shared_from_this(), intent](beast::error_code e) {
      if (!e && !self->run.stopping) self->SendIntent(intent);
    });
  }
  void SendIntent(const json& intent) {
    sent = Clock::now();
    Send(intent);
  }
  // Every bot asks for another match while the time lasts, or until the matches asked for.
  void MatchOver() {
    if (index == 0) run.MatchFinished();
    ++matches;
    const bool more =
        run.options.seconds > 0 ? Clock::now() < run.deadline : matches < run.options.matches;
    if (!run.stopping && more) Send(json{{"type", "rematch"}});
  }
};

void LoadRun::Open(std::shared_ptr<Bot> bot) {
  if (opening == kOpeningAtOnce) return waiting.push_back(std::move(bot));
  ++opening;
  bot->Connect();
}

void LoadRun::Opened() {
  --opening;
  if (waiting.empty()) return;
  std::shared_ptr<Bot> next = std::move(waiting.front());
  waiting.pop_front();
  Open(std::move(next));
}

}  // namespace

std::string ParseServerUrl(const std::string& url, LoadOptions& options) {
  const std::string scheme = "ws://";
  if (!url.starts_with(scheme)) return "expected ws://ADDR:PORT, not '" + url + "'";
  const std::string rest = url.substr(scheme.size());
  const size_t slash = rest.find('/');
  const std::string hostPort = rest.substr(0, slash);
  const size_t colon = hostPort.rfind(':');
  if (colon == std::string::npos) return "expected ws://ADDR:PORT, not '" + url + "'";
  boost::system::error_code error;
  asio::ip::make_address(hostPort.substr(0, colon), error);
  const std::string port = hostPort.substr(colon + 1);
  if (error) return "'" + hostPort.substr(0, colon) + "' is not an IP address";
  if (port.empty() || port.size() > 5 ||
      port.find_first_not_of("0123456789") != std::string::npos || std::stoul(port) == 0 ||
      std::stoul(port) > 65535)
    return "'" + port + "' is not a port (1 to 65535)";
  options.host = hostPort.substr(0, colon);
  options.port = static_cast<uint16_t>(std::stoul(port));
  options.path = slash == std::string::npos ? "/ws" : rest.substr(slash);
  return {};
}

namespace {

// At most this many threads: each carries thousands of connections.
constexpr uint64_t kMostThreads = 4;

// Plays `run`'s rooms until the end; a failure is kept for the caller, and stops the rest.
void Play(LoadRun& run, Clock::time_point start, std::exception_ptr& failure,
          const std::function<void()>& stopAll) {
  asio::steady_timer timer(run.io);
  if (run.options.seconds > 0) {
    run.deadline = start + std::chrono::duration_cast<Clock::duration>(
                               std::chrono::duration<double>(run.options.seconds));
    timer.expires_at(run.deadline);
    timer.async_wait([&run](beast::error_code e) {
      if (!e) run.Stop();
    });
  }
  for (const auto& room : run.rooms) room->bots.front()->Start();
  try {
    run.io.run();
  } catch (...) {
    failure = std::current_exception();
    stopAll();
  }
  // The bots hold their room, which holds them: let go of both.
  run.waiting.clear();
  for (const auto& room : run.rooms) room->bots.clear();
}

void Add(LoadReport& total, const LoadReport& part) {
  total.connections += part.connections;
  total.events += part.events;
  total.lost += part.lost;
  total.repeated += part.repeated;
  total.reordered += part.reordered;
  total.mismatches += part.mismatches;
  total.refused += part.refused;
  total.errors += part.errors;
  total.matchesFinished += part.matchesFinished;
}

}  // namespace

LoadReport RunLoadTest(const LoadOptions& options) {
  const uint64_t cores = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::unique_ptr<LoadRun>> runs(std::min({options.rooms, kMostThreads, cores}));
  std::atomic<uint64_t> playing = 0;
  for (auto& run : runs) {
    run = std::make_unique<LoadRun>();
    run->playing = &playing;
    run->options = options;
    run->server = tcp::endpoint(asio::ip::make_address(options.host), options.port);
  }
  for (uint64_t r = 0; r < options.rooms; ++r) {
    LoadRun& run = *runs[r % runs.size()];
    auto room = std::make_shared<LoadRoom>();
    for (int k = 0; k < kSeats; ++k) room->bots.push_back(std::make_shared<Bot>(run, *room, k));
    run.rooms.push_back(room);
  }
  const Clock::time_point start = Clock::now();
  std::vector<std::exception_ptr> failures(runs.size());
  const std::function<void()> stopAll = [&runs] {
    for (auto& run : runs) asio::post(run->io, [&run = *run] { run.Stop(); });
  };
  std::vector<std::thread> threads;
  for (size_t i = 0; i < runs.size(); ++i)
    threads.emplace_back([&, i] { Play(*runs[i], start, failures[i], stopAll); });
  for (std::thread& t : threads) t.join();
  for (const std::exception_ptr& failure : failures)
    if (failure) std::rethrow_exception(failure);

  LoadReport report;
  report.rooms = options.rooms;
  report.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  std::vector<double> latenciesMs;
  for (const auto& run : runs) {
    Add(report, run->report);
    latenciesMs.insert(latenciesMs.end(), run->latenciesMs.begin(), run->latenciesMs.end());
  }
  report.p50Ms = platform::NearestRank(latenciesMs, 0.5);
  report.p99Ms = platform::NearestRank(latenciesMs, 0.99);
  return report;
}

}  // namespace server
