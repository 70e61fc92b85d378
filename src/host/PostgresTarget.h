// PostgreSQL targets as the table host takes them:
//
//   postgresql://[user@]host[:port]/db?table=NAME     (a URI)
//   host=... dbname=... table=NAME                    (a connection string)
//
// read here without libpq, so that a command refuses a target it cannot use
// before it loads the database client. "table" is the host's own word; what
// is left of the target once it is taken out is libpq's.
#pragma once

#include <string>

namespace host {

// Takes "table=NAME" out of the target and sets table to NAME (decoded as
// the form quotes it); false, and the target as it was, when it names none.
bool take_postgresql_table(std::string& target, std::string& table);

// The target without "table=NAME" in connection and NAME in table; false,
// with the message in error, when it names no table.
bool split_postgresql_target(const std::string& target, std::string& connection, std::string& table,
                             std::string& error);

// Whether the target carries a password: in the URI's user ("user:secret@")
// or its query ("password=secret"), or a connection string's "password"
// word. An empty password does not count. A target is a command-line
// argument, so a password belongs in PGPASSWORD or ~/.pgpass instead.
bool postgresql_target_holds_password(const std::string& target);

// True, with the message in error, when the target holds a password.
bool refuse_postgresql_password(const std::string& target, std::string& error);

} // namespace host
