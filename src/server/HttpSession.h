// One HTTP connection: GET and HEAD of the page's files (when the server has a web folder)
// and of /metrics, and the WebSocket upgrade at /ws, which hands the connection over to a
// room Connection.
#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <filesystem>
#include <memory>
#include <optional>

#include "server/ServerContext.h"

namespace server {

inline constexpr const char* kWebSocketPath = "/ws";
inline constexpr const char* kMetricsPath = "/metrics";

class HttpSession : public std::enable_shared_from_this<HttpSession> {
 public:
  HttpSession(boost::asio::ip::tcp::socket&& socket, ServerContext& context);
  void Start() { Read(); }

 private:
  void Read();
  void OnRead(boost::beast::error_code error);
  boost::beast::http::response<boost::beast::http::string_body> Respond(
      const boost::beast::http::request<boost::beast::http::empty_body>& request) const;

  boost::beast::tcp_stream stream_;
  boost::beast::flat_buffer buffer_;
  std::optional<boost::beast::http::request_parser<boost::beast::http::empty_body>> parser_;
  ServerContext& context_;
};

}  // namespace server
