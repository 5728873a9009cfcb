// A one-line label that shows as much of its text as fits, with "…" where it is cut, and
// the whole text as its tooltip. Its smallest width is a few characters, so that a long
// station name never makes the window wider than the screen.
#pragma once

#include <QLabel>
#include <QString>

class ElidingLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidingLabel(QWidget* parent = nullptr);

    // The whole text; what shows is it, cut to the label's width.
    void setFullText(const QString& text);
    QString fullText() const { return full; }

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void elide();

    QString full;
};
