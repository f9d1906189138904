#include "recipes/editors/RcpArchiveHost.h"

TRcpArchiveHost& RcpArchiveHost()
{
    static TRcpArchiveHost host;
    return host;
}
