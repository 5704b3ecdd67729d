// The network link's hand-over to the engine's thread, the dropping of what a closed link still
// sends, and the reading of server addresses and room codes.
#include "platform/NetLink.h"

#include <algorithm>

namespace platform {

namespace {

constexpr std::string_view kRoomCodeLetters = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
constexpr size_t kRoomCodeLength = 6;

bool IsPlainText(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b > 0x20 && b < 0x7f;
  });
}

bool IsHostName(std::string_view host) {
  return !host.empty() && std::all_of(host.begin(), host.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.';
  });
}

bool IsIpv6(std::string_view host) {
  return !host.empty() && host.find(':') != std::string_view::npos &&
         std::all_of(host.begin(), host.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') ||
                  c == ':' || c == '.';
         });
}

bool IsPort(std::string_view port) {
  if (port.empty() || port.size() > 5) return false;
  int value = 0;
  for (char c : port) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return value >= 1 && value <= 65535;
}

// Fills the host and port of `address` from the authority "HOST[:PORT]" or "[V6][:PORT]".
bool ReadAuthority(std::string_view authority, NetAddress& address) {
  std::string_view host = authority;
  std::string_view port;
  if (authority.starts_with('[')) {
    const size_t close = authority.find(']');
    if (close == std::string_view::npos) return false;
    host = authority.substr(1, close - 1);
    const std::string_view rest = authority.substr(close + 1);
    if (!rest.empty() && !rest.starts_with(':')) return false;
    if (!rest.empty()) port = rest.substr(1);
    if (!IsIpv6(host) || (!rest.empty() && !IsPort(port))) return false;
  } else {
    const size_t colon = authority.find(':');
    if (colon != std::string_view::npos) {
      host = authority.substr(0, colon);
      port = authority.substr(colon + 1);
      if (!IsPort(port)) return false;
    }
    if (!IsHostName(host)) return false;
  }
  address.host = host;
  address.port = port.empty() ? (address.secure ? "443" : "80") : std::string(port);
  return true;
}

}  // namespace

std::optional<NetAddress> ParseNetAddress(std::string_view url) {
  NetAddress address;
  if (url.starts_with("wss://")) {
    address.secure = true;
    url.remove_prefix(6);
  } else if (url.starts_with("ws://")) {
    url.remove_prefix(5);
  } else {
    return std::nullopt;
  }
  if (!IsPlainText(url) || url.find_first_of("#@") != std::string_view::npos) return std::nullopt;
  const size_t end = std::min(url.find('/'), url.find('?'));
  const std::string_view authority = url.substr(0, end);
  if (!ReadAuthority(authority, address)) return std::nullopt;
  address.target = end == std::string_view::npos ? "" : url.substr(end);
  if (!address.target.starts_with('/')) address.target.insert(0, 1, '/');
  return address;
}

std::string ServerOfPage(std::string_view pageAddress) {
  const bool secure = pageAddress.starts_with("https://");
  if (!secure && !pageAddress.starts_with("http://")) return {};
  const std::string_view rest = pageAddress.substr(secure ? 8 : 7);
  const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
  if (host.empty()) return {};
  return (secure ? "wss://" : "ws://") + std::string(host) + "/ws";
}

bool IsRoomCode(std::string_view code) {
  return code.size() == kRoomCodeLength && std::all_of(code.begin(), code.end(), [](char c) {
           return kRoomCodeLetters.find(c) != std::string_view::npos;
         });
}

// The back end goes first, while what its last deliveries read still exists.
Net::~Net() { backend_.reset(); }

void Net::SetBackend(std::unique_ptr<NetBackend> backend) {
  EndLink();
  backend_ = std::move(backend);
}

void Net::SetInvitedRoom(std::string_view code) {
  if (IsRoomCode(code)) invitedRoom_ = code;
}

void Net::Open(const std::string& url) {
  EndLink();
  if (backend_)
    backend_->Open(url);
  else
    Deliver({NetEvent::Kind::Closed, "no network link in this build"});
}

void Net::Send(const std::string& text) {
  if (open_ && backend_) backend_->Send(text);
}

void Net::Close() { EndLink(); }

void Net::EndLink() {
  // The back end first: once its Close has returned it delivers nothing more of the link, so
  // all that the link delivered carries the number it had, which changes only now. What was
  // handed over and not taken yet goes too.
  if (backend_) backend_->Close();
  link_.fetch_add(1, std::memory_order_acq_rel);
  open_ = false;
  arrived_.clear();
}

std::vector<NetEvent> Net::Take() { return std::exchange(arrived_, {}); }

void Net::Deliver(NetEvent event) {
  const uint64_t link = link_.load(std::memory_order_acquire);
  mainThread_.Post([this, link, event = std::move(event)]() mutable {
    if (link != link_.load(std::memory_order_relaxed)) return;
    if (event.kind == NetEvent::Kind::Opened) open_ = true;
    if (event.kind == NetEvent::Kind::Closed) open_ = false;
    if (watch_) watch_(event);
    arrived_.push_back(std::move(event));
  });
}

}  // namespace platform
