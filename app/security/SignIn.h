#pragma once
// Signing the program user in at start-up and after a database switch.
//
// Credentials for scripts: "-user:<name>" with "-password_file:<path>" (a
// file readable only by its owner, holding the password on its first
// line), or "-password:<text>", which still works but is visible to every
// user of the machine; the program says so in its log.

#include "core/Logger.h"
#include "core/Outcome.h"

#include <QString>

class TFbDatabase;

struct TLoginCredentials {
    QString UserName;
    QString Password;
};

// Reads the switches "user", "password" and "password_file". Raises
// ESecurityError when the password file is missing, unreadable, not owned
// by the current user or readable by others.
TLoginCredentials ReadLoginCredentials(ILog* log);
// The first line of a password file (see above).
QString ReadPasswordFile(const QString& path);

// Creates the security data module for the connection (TSecDM::Init) and
// signs in: with `checkLogin` not 0 through Login with the credentials (the
// sign-in dialog when both are empty), otherwise the administrator.
// Succeeded when a user is signed in; a refused sign-in carries
// "Неверное имя пользователя или пароль." for the caller to show. Errors
// of the database (missing security tables) pass on; SecDM is then null.
TOutcome SignInProgramUser(TFbDatabase* mainDatabase, int checkLogin, const TLoginCredentials& credentials);
