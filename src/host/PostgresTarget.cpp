#include "host/PostgresTarget.h"

#include "host/TableSource.h"

#include <cctype>
#include <cstdio>
#include <vector>

namespace host {
namespace {

bool starts_with_ignoring_case(const std::string& text, const char* prefix)
{
    for (size_t i = 0; prefix[i]; ++i)
        if (i >= text.size() || std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}

bool is_uri(const std::string& text)
{
    return starts_with_ignoring_case(text, "postgresql://") || starts_with_ignoring_case(text, "postgres://");
}

int hex_digit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

std::string percent_decoded(const std::string& text)
{
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hex_digit(text[i + 1]) >= 0 && hex_digit(text[i + 2]) >= 0) {
            decoded += static_cast<char>(hex_digit(text[i + 1]) * 16 + hex_digit(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

// Splits "table=NAME" off a URI's query; false when there is none.
bool take_uri_table(std::string& uri, std::string& table)
{
    const size_t question = uri.find('?');
    if (question == std::string::npos)
        return false;
    std::string rest;
    bool found = false;
    for (size_t start = question + 1; start <= uri.size();) {
        size_t end = uri.find('&', start);
        if (end == std::string::npos)
            end = uri.size();
        const std::string pair = uri.substr(start, end - start);
        if (pair.starts_with("table=")) {
            table = percent_decoded(pair.substr(6));
            found = true;
        } else if (!pair.empty()) {
            rest += (rest.empty() ? "" : "&") + pair;
        }
        start = end + 1;
    }
    uri = uri.substr(0, question) + (rest.empty() ? "" : "?" + rest);
    return found;
}

// One "key = value" of a connection string, value quoted or not.
struct ConnectionWord {
    std::string key;
    std::string value;
    size_t begin, end; // where it stands in the string
};

std::vector<ConnectionWord> connection_words(const std::string& text)
{
    std::vector<ConnectionWord> words;
    size_t i = 0;
    auto blanks = [&] { while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i; };
    for (blanks(); i < text.size(); blanks()) {
        ConnectionWord word {"", "", i, i};
        while (i < text.size() && text[i] != '=' && !std::isspace(static_cast<unsigned char>(text[i])))
            word.key += text[i++];
        blanks();
        if (i >= text.size() || text[i] != '=')
            return {};
        ++i;
        blanks();
        if (i < text.size() && text[i] == '\'') {
            for (++i; i < text.size() && text[i] != '\''; ++i)
                word.value += text[i] == '\\' && i + 1 < text.size() ? text[++i] : text[i];
            if (i >= text.size())
                return {};
            ++i;
        } else {
            for (; i < text.size() && !std::isspace(static_cast<unsigned char>(text[i])); ++i)
                word.value += text[i] == '\\' && i + 1 < text.size() ? text[++i] : text[i];
        }
        word.end = i;
        words.push_back(word);
    }
    return words;
}

bool take_connection_table(std::string& text, std::string& table)
{
    for (const ConnectionWord& word : connection_words(text))
        if (word.key == "table") {
            table = word.value;
            text.erase(word.begin, word.end - word.begin);
            return true;
        }
    return false;
}

// The user part of a URI's authority ("user:secret" of "user:secret@host"),
// "" when there is none. As libpq reads it: up to the first '@' before any '/'.
std::string uri_user(const std::string& uri)
{
    const size_t start = uri.find("://") + 3;
    const size_t end = uri.find_first_of("@/", start);
    return end != std::string::npos && uri[end] == '@' ? uri.substr(start, end - start) : std::string();
}

// Whether a URI's query holds a non-empty "password=".
bool uri_query_holds_password(const std::string& uri)
{
    const size_t question = uri.find('?');
    for (size_t start = question; start != std::string::npos && start < uri.size();) {
        size_t end = uri.find('&', start + 1);
        const std::string pair = uri.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
        if (pair.starts_with("password=") && pair.size() > 9)
            return true;
        start = end;
    }
    return false;
}

} // namespace

bool take_postgresql_table(std::string& target, std::string& table)
{
    std::string rest = target;
    if (!(is_uri(rest) ? take_uri_table(rest, table) : take_connection_table(rest, table)))
        return false;
    target = rest;
    return true;
}

bool postgresql_target_holds_password(const std::string& target)
{
    if (is_uri(target)) {
        const std::string user = uri_user(target);
        const size_t colon = user.find(':');
        return (colon != std::string::npos && colon + 1 < user.size()) || uri_query_holds_password(target);
    }
    for (const ConnectionWord& word : connection_words(target))
        if (word.key == "password" && !word.value.empty())
            return true;
    return false;
}

bool refuse_postgresql_password(const std::string& target, std::string& error)
{
    if (!postgresql_target_holds_password(target))
        return false;
    error = "the PostgreSQL target holds a password; give it in PGPASSWORD or ~/.pgpass instead";
    return true;
}

std::string postgresql_table_target(const std::string& connection, const std::string& table)
{
    if (!is_uri(connection)) {
        std::string quoted;
        for (char c : table)
            quoted += c == '\'' || c == '\\' ? std::string("\\") + c : std::string(1, c);
        return connection + " table='" + quoted + "'";
    }
    std::string encoded;
    for (unsigned char c : table) {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%%%02X", c);
        encoded += std::isalnum(c) ? std::string(1, static_cast<char>(c)) : std::string(hex);
    }
    return connection + (connection.find('?') == std::string::npos ? "?" : "&") + "table=" + encoded;
}

bool is_postgresql_target(const std::string& text)
{
    if (is_uri(text))
        return true;
    for (const ConnectionWord& word : connection_words(text))
        if (word.key == "table")
            return true;
    return false;
}

bool split_postgresql_target(const std::string& target, std::string& connection, std::string& table,
                             std::string& error)
{
    connection = target;
    if (take_postgresql_table(connection, table) && !table.empty())
        return true;
    error = "the PostgreSQL target names no table (table=NAME)";
    return false;
}

} // namespace host
