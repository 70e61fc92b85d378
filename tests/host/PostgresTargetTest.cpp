// PostgreSQL targets read without libpq: which texts are targets, the table
// taken out of them, and the passwords that must refuse a target.
#include "host/PostgresTarget.h"
#include "host/TableSource.h"

#include <gtest/gtest.h>

namespace {

struct PasswordCase {
    const char* id;
    const char* target;
    bool holds;
};

TEST(PostgresTargetTest, APasswordAnywhereInTheTargetIsFound)
{
    const PasswordCase cases[] = {
        {"uri-user", "postgresql://ann:secret@db/shop?table=t", true},
        {"uri-scheme-case", "POSTGRES://ann:secret@db/shop", true},
        {"uri-query", "postgresql://db/shop?table=t&password=secret", true},
        {"uri-user-only", "postgresql://ann@db/shop?table=t", false},
        {"uri-empty-password", "postgresql://ann:@db/shop", false},
        {"uri-empty-query-password", "postgresql://db/shop?password=", false},
        {"uri-at-in-path", "postgresql://db/a:b@c", false},
        {"uri-no-user", "postgresql://db:5433/shop?table=t", false},
        {"words", "host=db dbname=shop password=secret table=t", true},
        {"words-quoted-spaced", "host=db password = 'a b' table=t", true},
        {"words-empty", "host=db password='' table=t", false},
        {"words-value-only", "host=db dbname=password table=t", false},
        {"words-none", "host=db dbname=shop table=t", false},
    };
    for (const PasswordCase& c : cases)
        EXPECT_EQ(host::postgresql_target_holds_password(c.target), c.holds) << c.id;
}

TEST(PostgresTargetTest, ARefusalSaysWhereThePasswordBelongs)
{
    std::string error;
    EXPECT_TRUE(host::refuse_postgresql_password("postgresql://a:b@h/d", error));
    EXPECT_NE(error.find("PGPASSWORD"), std::string::npos) << error;
    error.clear();
    EXPECT_FALSE(host::refuse_postgresql_password("postgresql://a@h/d", error));
    EXPECT_EQ(error, "");
}

TEST(PostgresTargetTest, TargetsAreToldFromFiles)
{
    const std::pair<const char*, bool> cases[] = {
        {"postgresql://h/d?table=t", true}, {"postgres://h", true},       {"dbname=d table=t", true},
        {"table=", true},                   {"customer.db", false},       {"data/t.sqlite#customer", false},
        {"a=b", false},                     {"people.csv", false},
    };
    for (const auto& [text, target] : cases)
        EXPECT_EQ(host::is_postgresql_target(text), target) << text;
}

// What postgresql_table_target builds, take_postgresql_table takes apart:
// names that need quoting or encoding in either form come back as given,
// and the rest is the connection as it was.
TEST(PostgresTargetTest, TheTableNameRoundTripsThroughEitherForm)
{
    for (const std::string connection : {"host=h dbname=d", "postgresql://h/d", "postgresql://h/d?sslmode=disable"})
        for (const std::string name : {"plain", "with space", "it's", "back\\slash", "a&b=c", "caf\xe9"}) {
            std::string target = host::postgresql_table_target(connection, name), table;
            ASSERT_TRUE(host::is_postgresql_target(target)) << target;
            ASSERT_TRUE(host::take_postgresql_table(target, table)) << connection << " " << name;
            EXPECT_EQ(table, name) << connection;
            while (!target.empty() && target.back() == ' ')
                target.pop_back();
            EXPECT_EQ(target, connection) << name;
        }
}

TEST(PostgresTargetTest, ATargetWithoutATableIsLeftAsItWas)
{
    for (const std::string given : {"postgresql://h/d?sslmode=disable&&", "host=h dbname=d", "postgresql://h/d"}) {
        std::string target = given, table = "untouched";
        EXPECT_FALSE(host::take_postgresql_table(target, table)) << given;
        EXPECT_EQ(target, given);
    }
}

// The host refuses these before it loads the database client; the message
// is the one the client's side would give.
TEST(PostgresTargetTest, OpeningARefusedTargetFailsWithItsReason)
{
    const std::pair<const char*, const char*> cases[] = {
        {"host=h dbname=d password=s table=t", "holds a password"},
        {"postgresql://u:s@h/d?table=t", "holds a password"},
        {"postgresql://h/d?table=", "names no table"},
    };
    for (const auto& [target, reason] : cases) {
        std::string error;
        EXPECT_FALSE(host::open_table(target, error)) << target;
        EXPECT_NE(error.find(reason), std::string::npos) << target << ": " << error;
    }
}

} // namespace
