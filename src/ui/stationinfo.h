// Radio > Station information…: what the station playing says about itself and what the
// tuner knows of it. DAB: the station, its ensemble, channel and frequency, service id and
// component; FM: the frequency, programme name, PI code, programme type, traffic, the
// alternate frequencies and the station's clock. Only what the tuner gives is shown: no
// empty rows.
#pragma once

#include <QWidget>

class QFormLayout;
class QLabel;
class RadioSession;

class StationInfoWindow : public QWidget
{
    Q_OBJECT

public:
    explicit StationInfoWindow(RadioSession* session, QWidget* parent = nullptr);

    // The rows shown now: what each says and its value, top to bottom.
    QList<QPair<QString, QString>> rows() const { return shown; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();

    RadioSession* session;
    QFormLayout* form;
    QLabel* nothing;
    QList<QPair<QString, QString>> shown;
};
