// The about box: the program's name and version and a short description.
#pragma once

#include <QDialog>

namespace Ui {
class about;
}

class about : public QDialog
{
    Q_OBJECT

public:
    explicit about(QWidget* parent = nullptr);
    ~about() override;

private slots:
    void on_closeAbout_clicked();

private:
    Ui::about* ui;
};
