/*
 * Creates one host on the first call and returns that same object afterwards.
 */
#include "recipes/editors/forms/RcpArchiveHost.h"

TRcpArchiveHost& RcpArchiveHost()
{
    static TRcpArchiveHost host;
    return host;
}
