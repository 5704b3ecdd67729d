// Opening links and leaving the page through ludo-page.js.
#include "platform/web/WebSystem.h"

#include "platform/web/PageBridge.h"

namespace platform::web {

void WebSystem::OpenUrl(const std::string& url) { ludo_open_url(url.c_str()); }

void WebSystem::Vibrate(int ms) { ludo_vibrate(ms); }
void WebSystem::Quit() { ludo_page_quit(); }

}  // namespace platform::web
