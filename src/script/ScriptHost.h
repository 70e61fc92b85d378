// The host statements of scripts and the expectation that reads what the
// host window saw:
//
//   host requests                    the host window records every table lookup request (its
//                                    "Operation" and the exchange variables as they stood) and
//                                    answers none
//   host table "PATH" [KEYFIELD] [columns "DEFINITIONS"] [generate N [seed S]]
//                                    the reference table host answers from the table at PATH (a
//                                    host path, or a DOS path such as "C:\\CUST.DB"); requests are
//                                    recorded as well. columns: the definitions QBTABLELOOKUP is
//                                    given (default: every field, labelled with its name);
//                                    generate: first write the sample customer table of N records
//                                    there (seed S, default 1)
//
//                                    With QUILLBOX_TABLE_COPY set, the host answers from a copy
//                                    of that table in a database instead: "sqlite" copies it to
//                                    PATH.sqlite; "postgresql" to the server libpq's environment
//                                    names (PGHOST, PGPORT, ...), or a URI or connection string
//                                    (without table=) to that one, as the table named as PATH's
//                                    file. The same script then checks that each engine gives
//                                    the same pages, record numbers and chosen record.
//   expect requests "Op" ["Name=value" ...] ...
//                                    the requests since the last such check, in order (each
//                                    "Name=value" word checks a variable of the request before
//                                    it); clears the record. With no names: no request came.
#pragma once

#include "script/ScriptContext.h"

#include <string>
#include <vector>

namespace host {
class HostWindow;
}

namespace script {

// words: the statement's words, "host" first.
bool run_host_statement(ScriptContext& context, host::HostWindow& window, const std::vector<std::string>& words,
                        std::string& error);

// words: after "expect", "requests" first.
bool check_requests(ScriptContext& context, const std::vector<std::string>& words, std::string& error);

} // namespace script
