#pragma once
// The application's answers to the list windows: the signed-in user's
// privileges and folder access lists from the security module, the
// sign-in and external-key settings. Installed for the life of the
// application object.

struct TBrowserHost;

const TBrowserHost& AppBrowserHost();
