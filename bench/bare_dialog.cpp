// The yardstick for bench/startup.sh: the least a Qt Widgets program does to
// show a dialog, a label and a button in a modal dialog. With
// VEXANOMI_START_MAALING set it ends as soon as the dialog has been painted,
// as the program does with its About box.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdlib>

namespace {

class BareDialog : public QDialog {
  public:
    BareDialog() {
        setWindowTitle(QStringLiteral("Bare dialog"));
        auto* lag = new QVBoxLayout(this);
        lag->addWidget(new QLabel(QStringLiteral("A label"), this));
        auto* knap = new QPushButton(QStringLiteral("OK"), this);
        knap->setDefault(true);
        connect(knap, &QPushButton::clicked, this, &QDialog::accept);
        lag->addWidget(knap);
    }

  protected:
    void paintEvent(QPaintEvent* e) override {
        QDialog::paintEvent(e);
        if (!malet_ && std::getenv("VEXANOMI_START_MAALING") != nullptr) {
            malet_ = true;
            // After this round of painting has reached the screen.
            QMetaObject::invokeMethod(
                this, [] { std::_Exit(0); }, Qt::QueuedConnection);
        }
    }

  private:
    bool malet_ = false;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    BareDialog dialog;
    return dialog.exec();
}
