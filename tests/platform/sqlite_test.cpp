/*
 * Runs a table of notes through platform::Database and checks rollback, the replacement of a
 * damaged file and a write that finds no room. Open creates the table only if it is missing, so
 * Stored can open the same file a second time and see just what was committed.
 */
#include "platform/sqlite.h"

#include <gtest/gtest.h>

#include "support/sandbox.h"

namespace {

using platform::Database;

class Sqlite : public testing::Test, public test::Sandbox {
protected:
    Database Open() {
        return Database(Folder() / "notes.sqlite", "CREATE TABLE IF NOT EXISTS notes (text TEXT);");
    }

    static void Add(Database& database, std::string_view text) {
        // The text is bound to the ?, not joined into the statement, so a note full of SQL is
        // stored as plain text.
        database.Execute("INSERT INTO notes VALUES (?)", {text});
    }

    std::vector<std::string> Stored() {
        std::vector<std::string> notes;
        Database database = Open();
        for (auto row = database.Query("SELECT text FROM notes"); row.Next();) notes.push_back(row.Text(0));
        return notes;
    }
};

TEST_F(Sqlite, KeepsATransactionWholeOrNotAtAll) {
    Database database = Open();
    const auto failing = [&] {
        Add(database, "lost");
        throw std::runtime_error("refused");
    };
    EXPECT_THROW(database.Transaction(failing), std::runtime_error);
    database.Transaction([&] {
        Add(database, "'); DROP TABLE notes; --");
        // The inner failure is caught here, inside the outer transaction; if it escaped, the outer
        // note would be rolled back as well.
        EXPECT_THROW(database.Transaction(failing), std::runtime_error);
    });
    EXPECT_EQ(Stored(), std::vector<std::string>{"'); DROP TABLE notes; --"});
}

TEST_F(Sqlite, SetsADamagedFileAsideAndStartsEmpty) {
    const std::string rubbish(5000, 'x');
    platform::ReplaceFile(Folder() / "notes.sqlite", rubbish);
    EXPECT_TRUE(Stored().empty());
    EXPECT_EQ(platform::ReadFile(Folder() / "notes.damaged"), rubbish);
    EXPECT_TRUE(Logged("notes.damaged"));
}

TEST_F(Sqlite, AnnouncesAFullDeviceAndKeepsWhatItHad) {
    Database database = Open();
    Add(database, "kept");
    // Short notes still fit into two pages, 100,000 characters do not.
    database.Execute("PRAGMA max_page_count = 2");
    engine::Entity listener;
    int failures = 0;
    platform::onWriteFailed.Subscribe(listener, [&] { ++failures; });

    EXPECT_THROW(database.Transaction([&] { Add(database, std::string(100'000, 'x')); }), platform::IoError);
    EXPECT_EQ(failures, 1);
    Add(database, "later");
    EXPECT_EQ(Stored(), (std::vector<std::string>{"kept", "later"}));
}

}  // namespace
