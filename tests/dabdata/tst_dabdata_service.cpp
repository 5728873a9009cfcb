// The whole road of a DAB service's programme-associated data: the virtual driver service
// plays the default scenario, the worker (real device library, own thread) is tuned to a
// service, and its slideshow picture lands in the picture folder of the run byte for byte as
// the service sent it,
// while its label text arrives through getDLS().
#include "support/driverservice.h"
#include "worker/syncannotations.h"
#include "worker/worker.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <QtTest>

#include <sys/stat.h>

namespace {

constexpr int TimeoutMs = 60000;

// Sportwelle on 8B (197648 kHz), with slides and label texts.
constexpr int EnsembleFrequency = 197648;
constexpr int ServiceId = 0xE304;
constexpr const char* ServiceLabel = "Sportwelle";

struct ScenarioService {
    QStringList labels;
    QStringList slides;  // paths of the picture files the service sends
};

ScenarioService readService(const QString& scenarioPath, const QString& label)
{
    ScenarioService result;
    QFile file(scenarioPath);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    const QString base = QFileInfo(scenarioPath).path();
    for (const QJsonValue& ensemble : root.value("ensembles").toArray()) {
        for (const QJsonValue& service : ensemble.toObject().value("services").toArray()) {
            const QJsonObject s = service.toObject();
            if (s.value("label").toString() != label)
                continue;
            for (const QJsonValue& text : s.value("labels").toArray())
                result.labels << text.toString();
            for (const QJsonValue& slide : s.value("slides").toArray())
                result.slides << base + '/' + slide.toString();
        }
    }
    return result;
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class DabDataServiceTest : public QObject
{
    Q_OBJECT

private slots:
    void slideshowAndLabelFromTheService()
    {
        const QString scenario = DriverService::scenario("default.json");
        const ScenarioService expected = readService(scenario, ServiceLabel);
        QVERIFY(!expected.labels.isEmpty() && !expected.slides.isEmpty());
        QTemporaryDir runtime;  // the picture folder goes under it, not into the real one
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));

        DriverService service(scenario);
        QVERIFY2(service.isRunning(), qPrintable(service.output()));

        auto* worker = new Worker;
        QThread thread;
        worker->moveToThread(&thread);
        connect(&thread, &QThread::started, worker, &Worker::process);

        // Read at the moment each signal arrives, as the window does.
        QString device;
        QStringList pictures;
        QByteArray firstPicture;
        QStringList labels;
        connect(worker, &Worker::deviceConnected, this, [&](const QString& name) { device = name; });
        connect(worker, &Worker::finished, this, [&]() {
            const QString path = worker->getFinishedContentName();
            if (pictures.isEmpty())
                firstPicture = contents(path);
            pictures << path;
        });
        connect(worker, &Worker::dlsUpdated, this, [&]() {
            const QString text = worker->getDLS();
            if (!text.isEmpty())
                labels << text;
        });

        thread.start();
        QTRY_VERIFY_WITH_TIMEOUT(!device.isEmpty() && device != "No device connected", TimeoutMs);
        worker->tuneDabChannel(EnsembleFrequency, 4, true, ServiceId, true);

        QTRY_VERIFY_WITH_TIMEOUT(!pictures.isEmpty() && !labels.isEmpty(), TimeoutMs);

        worker->requestStop();
        thread.quit();
        QVERIFY(thread.wait(10000));
        announceJoined(worker);
        delete worker;

        // The picture: a slide of the service, under its file name in a private folder under
        // $XDG_RUNTIME_DIR, byte for byte.
        const QString picture = pictures.first();
        QString slide;
        for (const QString& candidate : expected.slides) {
            if (QFileInfo(candidate).fileName() == QFileInfo(picture).fileName())
                slide = candidate;
        }
        QVERIFY2(!slide.isEmpty(), qPrintable(picture));
        QCOMPARE(QFileInfo(picture).fileName(), QFileInfo(slide).fileName());
        QCOMPARE(QFileInfo(QFileInfo(picture).path()).path(), runtime.path());
        struct stat folder {};
        QCOMPARE(::stat(QFile::encodeName(QFileInfo(picture).path()).constData(), &folder), 0);
        QCOMPARE(folder.st_mode & 0777, mode_t(0700));
        const QByteArray sent = contents(slide);
        QCOMPARE(firstPicture.size(), sent.size());
        QVERIFY(firstPicture == sent);

        // The label: one of the service's texts, converted from EBU Latin.
        QVERIFY2(expected.labels.contains(labels.first()), qPrintable(labels.first()));
    }
};

QTEST_GUILESS_MAIN(DabDataServiceTest)
#include "tst_dabdata_service.moc"
