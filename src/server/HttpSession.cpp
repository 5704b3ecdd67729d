// Requests read with a header limit and a timeout, answered from the web folder or upgraded.
#include "server/HttpSession.h"

#include <boost/beast/websocket.hpp>
#include <chrono>
#include <fstream>
#include <sstream>

#include "server/Connection.h"
#include "server/StaticFiles.h"

namespace server {

namespace beast = boost::beast;
namespace http = beast::http;

namespace {

constexpr size_t kHeaderLimit = 8 * 1024;
constexpr auto kRequestTimeout = std::chrono::seconds(30);

http::response<http::string_body> Plain(http::status status, unsigned version, std::string text) {
  http::response<http::string_body> response{status, version};
  response.set(http::field::content_type, "text/plain; charset=utf-8");
  response.body() = std::move(text);
  return response;
}

}  // namespace

HttpSession::HttpSession(boost::asio::ip::tcp::socket&& socket, ServerContext& context)
    : stream_(std::move(socket)), context_(context) {}

// Reads one request with a fresh parser, as a parser serves a single message. buffer_ is kept
// between requests, since it may already hold the start of the next one.
void HttpSession::Read() {
  parser_.emplace();
  parser_->header_limit(kHeaderLimit);
  parser_->body_limit(0);
  // The deadline holds for the answer's write too, and is set anew for each request.
  stream_.expires_after(kRequestTimeout);
  http::async_read(
      stream_, buffer_, *parser_,
      [self = shared_from_this()](beast::error_code error, size_t) { self->OnRead(error); });
}

void HttpSession::OnRead(beast::error_code error) {
  if (error) {
    stream_.socket().shutdown(boost::asio::ip::tcp::socket::shutdown_send, error);
    return;
  }
  http::request<http::empty_body> request = parser_->release();
  const std::string_view target(request.target().data(), request.target().size());
  // The query is cut off before the comparison, so /ws?a=1 matches as /ws. An upgrade asked for on
  // another path is answered as a plain request.
  if (beast::websocket::is_upgrade(request) &&
      target.substr(0, target.find('?')) == kWebSocketPath) {
    // The socket leaves stream_ here, and with no further handler started the session ends while
    // the Connection carries on.
    std::make_shared<Connection>(stream_.release_socket(), context_)->Start(std::move(request));
    return;
  }
  // Shared, because the response must outlive this call until async_write is done; the handler
  // holds it.
  auto response = std::make_shared<http::response<http::string_body>>(Respond(request));
  response->set(http::field::server, "ludo");
  response->keep_alive(request.keep_alive());
  // Content-Length is worked out from the full body before HEAD drops it; in the other order a
  // HEAD would report 0.
  response->prepare_payload();
  if (request.method() == http::verb::head) response->body().clear();
  http::async_write(stream_, *response,
                    [self = shared_from_this(), response](beast::error_code e, size_t) {
                      if (!e && response->keep_alive()) self->Read();
                    });
}

http::response<http::string_body> HttpSession::Respond(
    const http::request<http::empty_body>& request) const {
  const unsigned version = request.version();
  if (request.method() != http::verb::get && request.method() != http::verb::head)
    return Plain(http::status::method_not_allowed, version, "GET or HEAD only\n");
  const std::string_view target(request.target().data(), request.target().size());
  // Tested before the web folder, so metrics are served with or without one.
  if (target == kMetricsPath) {
    auto metrics = Plain(http::status::ok, version, MetricsText(context_));
    metrics.set(http::field::content_type, "text/plain; version=0.0.4; charset=utf-8");
    return metrics;
  }
  const std::optional<std::filesystem::path>& web = context_.web;
  if (!web)
    return target == "/" ? Plain(http::status::ok, version, "ludo game server\n")
                         : Plain(http::status::not_found, version, "not found\n");
  const std::optional<std::filesystem::path> file = WebFile(*web, target);
  if (!file) return Plain(http::status::not_found, version, "not found\n");
  std::ifstream in(*file, std::ios::binary);
  if (!in) return Plain(http::status::not_found, version, "not found\n");
  std::ostringstream bytes;
  // The whole file is read into memory. An empty file sets a failure flag on `bytes`, which is not
  // looked at, and gives an empty body.
  bytes << in.rdbuf();
  http::response<http::string_body> response{http::status::ok, version};
  response.set(http::field::content_type, ContentType(*file));
  response.body() = bytes.str();
  return response;
}

}  // namespace server
