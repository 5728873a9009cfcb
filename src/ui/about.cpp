#include "ui/about.h"

#include "ui_about.h"

about::about(QWidget* parent) : QDialog(parent), ui(new Ui::about)
{
    ui->setupUi(this);
}

about::~about()
{
    delete ui;
}

void about::on_closeAbout_clicked()
{
    // close() rather than hide(): a box opened with WA_DeleteOnClose is released here.
    close();
}
