/*
 * Keeps a plain pointer to the current host, never deleting it.
 */
#include "platform/host.h"

namespace plat {

namespace {
HostActivity* g_host = nullptr;
}

HostActivity* CurrentHost() { return g_host; }
void SetCurrentHost(HostActivity* host) { g_host = host; }

}  // namespace plat
