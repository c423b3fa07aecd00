/*
 * Checks the helpers that turn typed text into pieces of SQL by letting the database itself read
 * the result. The fixture's readBack selects an expression and returns its value, so a case can
 * compare the helper's answer with the database's own. Quoting, prefix searches, character counts
 * and key literals are covered, mostly with texts that would break a plain concatenation.
 */
#include <gtest/gtest.h>

#include "ado/connection.h"
#include "ado/recordset.h"
#include "core/sql_text.h"
#include "testsupport/temp_database.h"

namespace {

struct QuoteCase {
    QString typed;
    QString literal;
    QString stored;  // what the database reads back from the literal
};

class SqlText : public ::testing::Test {
  protected:
    SqlText() {
        connection.setConnectionString(database.connectionString());
        connection.Open();
    }
    // The database's reading of a query text holding the literal.
    QString readBack(const QString& literal) {
        // The text goes into the query as it stands, so callers can pass an expression such as
        // length('abc') as well as a literal.
        ado::Recordset rs;
        rs.Open(QStringLiteral("select ") + literal + QStringLiteral(" as v"), &connection);
        return rs.Fields().Item(0).Value().toString();
    }

    testsupport::TempDatabase database;
    ado::Connection connection;
};

TEST_F(SqlText, QuotedTextReadsBackAsTyped) {
    // 8 characters repeated 5000 times: 40,000 characters with 5,000 apostrophes to double.
    const QString longText = QStringLiteral("O'Brien ").repeated(5000);
    // Apostrophes are doubled and the whole is enclosed, so two typed apostrophes become six. A
    // NUL character is dropped, which is why that row reads back as "ab" and not as typed.
    const QuoteCase cases[] = {
        {QString(), QStringLiteral("''"), QString()},
        {QStringLiteral("Kitchen"), QStringLiteral("'Kitchen'"), QStringLiteral("Kitchen")},
        {QStringLiteral("O'Brien"), QStringLiteral("'O''Brien'"), QStringLiteral("O'Brien")},
        {QStringLiteral("'; drop table tblDepartment; --"),
         QStringLiteral("'''; drop table tblDepartment; --'"),
         QStringLiteral("'; drop table tblDepartment; --")},
        {QStringLiteral("''"), QStringLiteral("''''''"), QStringLiteral("''")},
        {QStringLiteral("a") + QChar(0) + QStringLiteral("b"), QStringLiteral("'ab'"),
         QStringLiteral("ab")},
        {QStringLiteral("Zürich \"quoted\""), QStringLiteral("'Zürich \"quoted\"'"),
         QStringLiteral("Zürich \"quoted\"")},
        {longText, QString(), longText},
    };
    for (const QuoteCase& c : cases) {
        const QString literal = core::SqlQuote(c.typed);
        // A null literal, as in the long row, means that only the value read back is compared.
        if (!c.literal.isNull()) {
            EXPECT_EQ(literal, c.literal) << c.typed.left(40).toStdString();
        }
        EXPECT_EQ(readBack(literal), c.stored) << c.typed.left(40).toStdString();
    }
}

TEST_F(SqlText, LikePrefixTakesWildcardsLiterally) {
    ado::Recordset rs;
    // Were % and _ wildcards here, '50x_off' would match too (% taking the x and _ the underscore)
    // and the count would be 3.
    rs.Open(QStringLiteral("select count(*) from (select '50%_off' as t union all select '50x_off' "
                           "union all select '50%_on') where t ") +
                core::SqlLikePrefix(QStringLiteral("50%_o")),
            &connection);
    EXPECT_EQ(rs.Fields().Item(0).Value().toInt(), 2);
    rs.Close();
    rs.Open(QStringLiteral("select count(*) from (select 'O''Brien' as t) where t ") +
                core::SqlLikePrefix(QStringLiteral("o'b")),
            &connection);
    EXPECT_EQ(rs.Fields().Item(0).Value().toInt(), 1);  // LIKE ignores case
}

// As the database's length() and substr(): a character beyond the Basic Multilingual Plane is
// one, though two UTF-16 units, and a line break (CR LF) two.
TEST_F(SqlText, LengthAndLeftCountCharactersAsTheDatabaseDoes) {
    // One character but two UTF-16 units: "Mr " with two of these and an x is 6 characters, while
    // QString::size() gives 8.
    const QString kanji = QStringLiteral("\U00020BB7");
    const QString texts[] = {QString(), QStringLiteral("Mr Obi"), "Mr " + kanji + kanji + "x",
                             kanji.repeated(5), QStringLiteral("12 Road\r\nLagos")};
    for (const QString& text : texts) {
        const std::string name = text.toStdString();
        EXPECT_EQ(core::SqlLength(text),
                  readBack("length(" + core::SqlQuote(text) + ")").toLongLong())
            << name;
        // 0 gives empty text and 100 runs past the end. In the mixed text 4 ends just after the
        // first kanji, where a cut by UTF-16 units would split it.
        for (const qsizetype count : {0, 1, 3, 4, 100})
            EXPECT_EQ(
                core::SqlLeft(text, count),
                readBack(QStringLiteral("substr(%1, 1, %2)").arg(core::SqlQuote(text)).arg(count)))
                << name << " " << count;
    }
}

TEST_F(SqlText, KeysAreNumbersOrQuotedText) {
    // Spaces around a number are dropped, and text that merely starts with a number is quoted
    // whole. The 19-digit key is quoted although it would fit in 64 bits.
    const std::pair<const char*, const char*> cases[] = {
        {" 12 ", "12"},
        {"-3", "-3"},
        {"Tavrin/1/01/26", "'Tavrin/1/01/26'"},
        {"1 or 1=1", "'1 or 1=1'"},
        {"", "''"},
        {"1234567890123456789", "'1234567890123456789'"},
    };
    for (const auto& [key, literal] : cases)
        EXPECT_EQ(core::SqlKeyLiteral(QString::fromUtf8(key)), QString::fromUtf8(literal)) << key;
}

}  // namespace
