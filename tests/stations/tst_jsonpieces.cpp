// Reading a JSON object a piece at a time, from the whole text or from a text that comes a
// part at a time, takes exactly the texts that QJsonDocument takes as an object, and gives
// the same members.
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
    QTest::newRow("escape at the end") << QByteArray(R"({"r":[["\)");
    QTest::newRow("number at the end") << QByteArray(R"({"x":12)");
}

void JsonPiecesTest::sameAsWholeDocument()
{
    QFETCH(QByteArray, text);
    const QJsonDocument whole = QJsonDocument::fromJson(text);

    // The text whole, and a part at a time: parts of one byte split every token and every
    // piece, parts of a few bytes split them in different places.
    for (int partSize : {0, 1, 3, 7}) {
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
        int given = 0;
        const JsonPieces::Source parts = [&](QByteArray &buffer) {
            if (given >= text.size())
                return false;
            buffer.append(text.mid(given, partSize));
            given += partSize;
            return true;
        };
        const bool read = partSize == 0 ? JsonPieces::readObject(text, handlers)
                                        : JsonPieces::readObject(parts, handlers);

        QVERIFY2(read == whole.isObject(), qPrintable(QString("parts of %1 bytes").arg(partSize)));
        if (read)
            QVERIFY2(pieces == whole.object(), qPrintable(QString("parts of %1 bytes").arg(partSize)));
    }
}

QTEST_GUILESS_MAIN(JsonPiecesTest)
#include "tst_jsonpieces.moc"
