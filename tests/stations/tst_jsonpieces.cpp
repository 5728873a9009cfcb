// Reading a JSON object a piece at a time takes exactly the texts that QJsonDocument takes
// as an object, and gives the same members.
#include "stations/jsonpieces.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

class JsonPiecesTest : public QObject
{
    Q_OBJECT

private slots:
    void sameAsWholeDocument_data();
    void sameAsWholeDocument();
};

void JsonPiecesTest::sameAsWholeDocument_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty object") << QByteArray(" { } \n");
    QTest::newRow("lists and others") << QByteArray(R"({"d":[{"E":"M","F":1,"L":[[0,"a"]]}],"x":{"y":[1,{}]},"r":[[1,""],[2,"b"]]})");
    QTest::newRow("white space everywhere") << QByteArray("\n{ \"r\" :\t[ [ 1 , \"a\" ] ,\r\n[2] ] }\n");
    QTest::newRow("brackets and quotes in strings") << QByteArray(R"({"r":[[1,"a]\"},{["],[2,"\\"]],"d":[{"E":"}]"}]})");
    QTest::newRow("escapes in a key") << QByteArray(R"({"\u0072":[[5,"x"]]})");
    QTest::newRow("key given twice") << QByteArray(R"({"r":[[1,"a"]],"r":[[2,"b"]],"d":"x","d":[]})");
    QTest::newRow("list that is no array") << QByteArray(R"({"r":7,"d":{"a":1}})");
    QTest::newRow("empty lists") << QByteArray(R"({"r":[],"d":[ ]})");
    QTest::newRow("numbers") << QByteArray(R"({"r":[[1.5e3,-0],[true,null]]})");
    // Texts that are not JSON objects.
    QTest::newRow("array") << QByteArray("[1]");
    QTest::newRow("trailing comma") << QByteArray(R"({"r":[[1,""],]})");
    QTest::newRow("comma after the last member") << QByteArray(R"({"r":[],})");
    QTest::newRow("garbage after") << QByteArray(R"({"r":[]} x)");
    QTest::newRow("truncated") << QByteArray(R"({"r":[[1,"a"])");
    QTest::newRow("unterminated string") << QByteArray(R"({"r":[[1,"a]]})");
    QTest::newRow("bad element") << QByteArray(R"({"r":[[1,"a"],[tru]]})");
    QTest::newRow("bad member") << QByteArray(R"({"x":nul,"r":[]})");
    QTest::newRow("missing colon") << QByteArray(R"({"r" []})");
    QTest::newRow("key not a string") << QByteArray(R"({r:[]})");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("bad escape") << QByteArray(R"({"r":[["\q"]]})");
}

void JsonPiecesTest::sameAsWholeDocument()
{
    QFETCH(QByteArray, text);
    QJsonObject pieces;
    JsonPieces::Handlers handlers;
    handlers.split = QStringList{"d", "r"};
    handlers.member = [&](const QString &key, const QJsonValue &value) { pieces.insert(key, value); };
    handlers.arrayStarts = [&](const QString &key) { pieces.insert(key, QJsonArray()); };
    handlers.element = [&](const QString &key, const QJsonValue &value) {
        QJsonArray list = pieces.value(key).toArray();
        list.append(value);
        pieces.insert(key, list);
    };
    const bool read = JsonPieces::readObject(text, handlers);

    const QJsonDocument whole = QJsonDocument::fromJson(text);
    QCOMPARE(read, whole.isObject());
    if (read)
        QCOMPARE(pieces, whole.object());
}

QTEST_GUILESS_MAIN(JsonPiecesTest)
#include "tst_jsonpieces.moc"
