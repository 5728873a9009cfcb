// What the window and dialog tests need beyond the real widgets: the worker's published
// values set directly (as its loop would set them), the commands the window queued for it,
// the window's scroll state, and a private home directory for the station list file.
#pragma once

#include "ui/orbino.h"
#include "ui/scrollingtext.h"
#include "ui/slidingstackedwidget.h"
#include "worker/annotatedmutexlocker.h"
#include "worker/worker.h"

#include <QByteArray>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <QVector>
#include <QtGlobal>

#include <cstring>

class WorkerTestAccess
{
public:
    static void setDabStatus(Worker& w, quint8 lock, quint8 quality)
    {
        w.dabLock = lock;
        w.ficQuality = quality;
    }
    static void setDynamicLabel(Worker& w, const QString& text)
    {
        AnnotatedMutexLocker lock(&w.dataMutex);
        w.nowPlaying.dynamicLabel = text;
    }
    static void setNowPlaying(Worker& w, const NowPlaying& decoded)
    {
        AnnotatedMutexLocker lock(&w.dataMutex);
        w.nowPlaying = decoded;
    }
    static void setFinishedPath(Worker& w, const QString& path)
    {
        AnnotatedMutexLocker lock(&w.dataMutex);
        w.finishedPath = path.toUtf8();
    }
    static void setDabTime(Worker& w, int year, int month, int day, int hour, int minute)
    {
        AnnotatedMutexLocker lock(&w.dataMutex);
        w.dabTimeYear = year;
        w.dabTimeMonth = char(month);
        w.dabTimeDay = char(day);
        w.dabTimeHour = char(hour);
        w.dabTimeMinute = char(minute);
    }
    static void setFm(Worker& w, qint8 rssi, qint8 snr, const QString& name, const QString& text)
    {
        AnnotatedMutexLocker lock(&w.dataMutex);
        w.fmStats[0] = quint8(rssi);
        w.fmStats[1] = quint8(snr);
        w.nowPlaying.programmeServiceName = name;
        w.nowPlaying.radioText = text;
        w.nowPlaying.completeRadioText = text.trimmed();
    }
    static void addScanResult(Worker& w, dabtransponder* ensemble)
    {
        AnnotatedMutexLocker lock(&w.dataMutex);
        w.dabResults.append(ensemble);
    }
    static void addScanResult(Worker& w, fmfrequency* station)
    {
        AnnotatedMutexLocker lock(&w.dataMutex);
        w.fmResults.append(station);
    }
    static bool stopScanRequested(const Worker& w) { return w.stopScanRequested.load() != 0; }
    // The commands queued so far, oldest first; the queue is emptied.
    static QVector<workercmd> takeQueued(Worker& w)
    {
        AnnotatedMutexLocker lock(&w.queueMutex);
        QVector<workercmd> copies;
        for (workercmd* command : qAsConst(w.commandQueue)) {
            copies.append(*command);
            delete command;
        }
        w.commandQueue.clear();
        return copies;
    }
};

class OrbinoTestAccess
{
public:
    static ScrollingText* labelText(const orbino& w) { return w.labelText; }
    static ScrollingText* radioText(const orbino& w) { return w.radioText; }
    static bool dlsScrolling(const orbino& w) { return w.labelText->isScrolling(); }
    static SlidingStackedWidget* slider(const orbino& w) { return w.slidingWidget; }
    static scanwindow* channelList(const orbino& w) { return w.scanWindow; }
    static int tunedMode(const orbino& w) { return int(w.nowPlaying.band()); }
    static const NowPlayingState& nowPlaying(const orbino& w) { return w.nowPlaying; }
    static Worker* worker(const orbino& w) { return w.worker; }
    static QString dlsText(const orbino& w) { return w.labelText->text(); }
};

// A double-click as the window system delivers it: press, release, double-click, release.
inline void doubleClick(QWidget* widget, QPoint position)
{
    QTest::mousePress(widget, Qt::LeftButton, {}, position);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, position);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, position);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, position);
}

// A service record as request 111 delivers it.
inline dab_service* makeService(const char* label, quint32 serviceId, QVector<quint16> components)
{
    auto* service = new dab_service;
    std::memset(service, 0, sizeof(*service));
    std::strncpy(service->label, label, 16);
    service->serviceId = serviceId;
    for (int i = 0; i < components.size() && i < 10; ++i)
        service->componentIds[i] = components[i];
    service->componentCount = qint8(components.size());
    return service;
}
