/*
 * Answers the identity and desktop entry of the root interface with fixed strings, and passes
 * Raise and Quit on as service signals for the window and application.
 */
#include "desktop/mprisrootadaptor.h"

#include "desktop/mprisservice.h"

MprisRootAdaptor::MprisRootAdaptor(MprisService* service)
    : QDBusAbstractAdaptor(service), service(service)
{
}

QString MprisRootAdaptor::identity() const
{
    return QStringLiteral("Velmora Digital Radio");
}

QString MprisRootAdaptor::desktopEntry() const
{
    return QStringLiteral("velmora-radio");
}

void MprisRootAdaptor::Raise()
{
    emit service->raiseRequested();
}

void MprisRootAdaptor::Quit()
{
    emit service->quitRequested();
}
