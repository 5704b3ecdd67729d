// The server's start, its listener and its stop.
#include "server/Server.h"

#include <sched.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>
#include <vector>

#include "server/FileLimit.h"
#include "server/HttpSession.h"
#include "server/ServerContext.h"
#include "server/SqliteStore.h"

namespace server {

namespace asio = boost::asio;
using asio::ip::tcp;

namespace {

// Accepts connections, each on a strand of its own, until closed.
class Listener : public std::enable_shared_from_this<Listener> {
 public:
  // These calls throw on failure, and Serve reports that as being unable to listen. The address
  // reuse option must be set before the bind to have effect.
  Listener(asio::io_context& io, const tcp::endpoint& endpoint, ServerContext& context)
      : io_(io), acceptor_(io), retry_(io), context_(context) {
    acceptor_.open(endpoint.protocol());
    acceptor_.set_option(asio::socket_base::reuse_address(true));
    acceptor_.bind(endpoint);
    acceptor_.listen(asio::socket_base::max_listen_connections);
  }
  // Asks the socket rather than the options, so that port 0 shows the port the system picked.
  tcp::endpoint endpoint() const { return acceptor_.local_endpoint(); }
  // Needs the listener to be held by a shared_ptr, since the handler keeps it alive through
  // shared_from_this. Each handler starts the next accept, or the retry timer, as its last act, so
  // one accept is pending at a time.
  void Accept() {
    acceptor_.async_accept(
        asio::make_strand(io_),
        [self = shared_from_this()](boost::system::error_code error, tcp::socket socket) {
          // Once the acceptor is closed the chain ends here, and the handler's hold on the
          // listener goes with it.
          if (error == asio::error::operation_aborted || !self->acceptor_.is_open()) return;
          if (error) {
            self->RetrySoon(error);
            return;
          }
          std::make_shared<HttpSession>(std::move(socket), self->context_)->Start();
          self->AcceptWaiting();
          self->Accept();
        });
  }
  // Takes every connection already waiting: with the threads busy with rooms, a burst of
  // connections taken one per turn of the queue would wait for seconds.
  void AcceptWaiting() {
    boost::system::error_code error;
    // Makes the plain accept below return an error at once when nobody is waiting, instead of
    // blocking this thread.
    acceptor_.non_blocking(true, error);
    // The loop normally ends on that "would block" error. Any other error ends it as well and is
    // not reported here; if it persists, the accept that follows meets it and goes through
    // RetrySoon.
    while (!error) {
      tcp::socket socket(asio::make_strand(io_));
      acceptor_.accept(socket, error);
      if (!error) std::make_shared<HttpSession>(std::move(socket), context_)->Start();
    }
  }
  // Out of file descriptors, say: tries again a little later rather than at once.
  void RetrySoon(const boost::system::error_code& error) {
    context_.log.Line("cannot accept a connection: " + error.message());
    retry_.expires_after(std::chrono::milliseconds(100));
    // Close cancels the timer, which arrives here as an error and starts no further accept.
    retry_.async_wait([self = shared_from_this()](boost::system::error_code e) {
      if (!e) self->Accept();
    });
  }
  // Ends both ways the chain can be waiting: on a connection or on the retry timer.
  void Close() {
    boost::system::error_code ignored;
    acceptor_.close(ignored);
    retry_.cancel();
  }

 private:
  asio::io_context& io_;
  tcp::acceptor acceptor_;
  asio::steady_timer retry_;
  ServerContext& context_;
};

std::string Shown(const tcp::endpoint& endpoint) {
  const std::string address = endpoint.address().to_string();
  // An IPv6 address contains colons itself, so brackets set it apart from the port, the same form
  // ParseListen reads.
  return (endpoint.address().is_v6() ? "[" + address + "]" : address) + ":" +
         std::to_string(endpoint.port());
}

// The cores this process may run on (fewer than the machine's when it is pinned to some): as
// many threads as that, so that they do not take turns on a core.
unsigned UsableCores() {
  cpu_set_t set;
  // Should the affinity call fail, the machine's count is used. That may be reported as 0 when
  // unknown, hence the minimum of one.
  if (sched_getaffinity(0, sizeof(set), &set) == 0) return std::max(1, CPU_COUNT(&set));
  return std::max(1u, std::thread::hardware_concurrency());
}

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

}  // namespace

std::string ParseListen(const std::string& text, ServeOptions& options) {
  // The last colon splits the text, because an IPv6 address has colons of its own.
  const size_t colon = text.rfind(':');
  if (colon == std::string::npos) return "expected ADDR:PORT, not '" + text + "'";
  std::string host = text.substr(0, colon);
  const std::string port = text.substr(colon + 1);
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
    host = host.substr(1, host.size() - 2);
  boost::system::error_code error;
  // Only the error matters here; the text is stored, and Serve turns it into an address again.
  asio::ip::make_address(host, error);
  if (error) return "'" + host + "' is not an IP address";
  // The length is tested before the conversion, so std::stoul never sees a number it cannot hold.
  // "70000" passes as five digits and then fails the range.
  if (port.empty() || port.size() > 5 ||
      port.find_first_not_of("0123456789") != std::string::npos || std::stoul(port) > 65535)
    return "'" + port + "' is not a port (0 to 65535)";
  // Written only after both parts have passed, so a refused text leaves the options unchanged.
  options.address = host;
  options.port = static_cast<uint16_t>(std::stoul(port));
  return {};
}

std::string DefaultDataDir() {
  // A variable that is set but empty counts as unset. With neither variable the directory is
  // relative to where the server was started.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
    return std::string(data) + "/ludo/server";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::string(home) + "/.local/share/ludo/server";
  return "ludo-server-data";
}

// Blocks until a stop signal and returns the process's exit code: 0 after a stop, 1 when the store
// or the listening socket fails. The locals are declared in order of dependence, since they are
// destroyed in reverse.
int Serve(const ServeOptions& options) {
  ServerLog log;
  if (const std::string low = RaiseFileLimit(0); !low.empty()) log.Line(low);
  // Before the io_context: the connections it still holds when it goes count themselves out.
  ServerMetrics metrics;
  AddressLimits limits(options.perAddress);
  const auto start = std::chrono::steady_clock::now();
  try {
    std::optional<std::filesystem::path> web;
    if (!options.webDir.empty()) web = options.webDir;
    SqliteStore store(options.dataDir.empty() ? DefaultDataDir() : options.dataDir);
    asio::io_context io;
    // After the io_context: what it keeps at the stop is kept before the rooms' strands go.
    StoreWriter writer(store, log);
    RoomDirectory rooms(store, writer, io.get_executor(), log, metrics,
                        {.idle = std::chrono::seconds(options.roomIdleSeconds),
                         .awayAfter = std::chrono::seconds(options.awayAfterSeconds)});
    // All rooms are rebuilt before the listener exists, so no client can reach a room that is
    // still being replayed.
    const size_t rebuilt = rooms.RebuildAll();
    metrics.replaySeconds = MillisecondsSince(start) / 1000;
    log.Line("rebuilt " + std::to_string(rebuilt) + " rooms from " + store.path() + " in " +
             std::to_string(static_cast<int>(MillisecondsSince(start))) + " ms");

    ServerContext context{rooms, web, log, metrics, limits, options.messageRate};
    const tcp::endpoint endpoint(asio::ip::make_address(options.address), options.port);
    auto listener = std::make_shared<Listener>(io, endpoint, context);
    // Only queues the first accept; its handler runs once a thread enters io.run below.
    listener->Accept();

    asio::signal_set signals(io, SIGINT, SIGTERM);
    // Capturing the locals by reference works because handlers run only inside io.run, and every
    // thread has left it before these locals go. A wait that was cancelled arrives as an error and
    // stops nothing.
    signals.async_wait([&](boost::system::error_code error, int signal) {
      if (error) return;
      log.Line(std::string("stopping on ") + (signal == SIGINT ? "SIGINT" : "SIGTERM"));
      listener->Close();
      // Makes io.run return in every thread without waiting for open connections; handlers still
      // queued are not run.
      io.stop();
    });
    log.Line("listening on " + Shown(listener->endpoint()));

    const unsigned cores = UsableCores();
    std::vector<std::thread> threads;
    // Counts from 1 because this thread runs the loop too: with 4 cores and no thread count given,
    // three threads are started. A count of 0 means one per usable core.
    for (unsigned i = 1; i < (options.threads ? options.threads : cores); ++i)
      threads.emplace_back([&io] { io.run(); });
    io.run();
    // The threads use `io` and the rooms, so they must all have finished before this block's
    // locals are destroyed.
    for (std::thread& t : threads) t.join();
    log.Line("stopped with " + std::to_string(rooms.size()) + " rooms kept");
  } catch (const StoreFailure& failure) {
    std::cerr << "ludo serve: " << failure.what() << "\n";
    return 1;
  } catch (const boost::system::system_error& error) {
    std::cerr << "ludo serve: cannot listen on " << options.address << ":" << options.port << ": "
              << error.code().message() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace server
