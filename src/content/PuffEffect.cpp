// Self-removing capture effect.
#include "content/PuffEffect.h"

#include "platform/Engine.h"

namespace content {

void PuffEffect::Finish() { platform::Engine::Current().scenes().Destroy(gameObject()); }

}  // namespace content
