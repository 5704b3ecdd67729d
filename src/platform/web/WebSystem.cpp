// Opening links and leaving the page through ludo-page.js.
#include "platform/web/WebSystem.h"

#include "platform/web/PageBridge.h"

namespace platform::web {

bool WebSystem::OpenUrl(const std::string& url) { return ludo_open_url(url.c_str()) != 0; }

void WebSystem::Vibrate(int ms) { ludo_vibrate(ms); }
void WebSystem::Quit() { ludo_page_quit(); }

}  // namespace platform::web
